#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;
struct Services;
class FloorShell;

// The table status panel picTableStatus over the whole floor, with its player actions and
// the sign-out hand-off.
class StatusPanel : public QObject
{
    Q_OBJECT
public:
    StatusPanel(Services& services, FloorShell& shell, QWidget* floor);

    bool isShown() const; // statusShown
    int tableNo() const;  // statusTableNo, 0 when closed
    void showTableStatus(int tableNo);
    void closeTableStatus();
    // Every key while the panel is shown; true when the key is used up.
    bool statusKeys(QKeyEvent* key);

private:
    Services& m_services;
    FloorShell& m_shell;
};
