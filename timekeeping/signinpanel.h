#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;
struct Services;
class FloorShell;

// Table sign-in: the table-number entry picSignTable and the player sign-in picPlayerSignIn,
// both inside the floor.
class SignInPanel : public QObject
{
    Q_OBJECT
public:
    SignInPanel(Services& services, FloorShell& shell, QWidget* floor);

    bool entryVisible() const;       // picSignTable shown
    bool playerPanelVisible() const; // picPlayerSignIn shown

    // From the idle dispatch: a digit 0..9, or -1 for "S" (an empty table number).
    void beginTableEntry(int digit);
    // From a click on a free table: the entry holds the table number, focus on the players.
    void beginTableEntryForTable(int tableNo);
    // Every key while the player sign-in panel is visible; true when the key is used up.
    bool signInKeys(QKeyEvent* key);
    void cancelSignIn();

private:
    Services& m_services;
    FloorShell& m_shell;
};
