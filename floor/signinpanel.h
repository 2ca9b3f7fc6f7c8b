#pragma once

#include <array>

#include <QObject>

#include "floor/membermark.h"
#include "tabletime/players.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;
struct Services;
class FloorShell;
class FloorPlan;

// Table sign-in: the table-number entry picSignTable and the player sign-in picPlayerSignIn,
// both inside the floor.
class SignInPanel : public QObject
{
    Q_OBJECT
public:

    SignInPanel(Services& services, FloorShell& shell, FloorPlan* floor);

    bool entryVisible() const;       // picSignTable shown
    bool playerPanelVisible() const; // picPlayerSignIn shown
    // A member number or a name is being typed: letters are text, not commands.
    bool editInProgress() const;

    // From the idle dispatch: a digit 0..9, or -1 for "S" (an empty table number).
    void beginTableEntry(int digit);
    // From a click on a free table: the entry holds the table number, focus on the players.
    void beginTableEntryForTable(int tableNo);
    // Every key while the player sign-in panel is visible; true when the key is used up.
    bool signInKeys(QKeyEvent* key);
    void cancelSignIn();

    QLineEdit* tableNoField() const { return m_txtTableNo; }
    QLineEdit* numPlayersField() const { return m_txtNumPlayers; }
    QLineEdit* memberNoField(int i) const { return m_txtMemberNo[i]; }
    QLineEdit* playerNameField(int i) const { return m_txtPlayerName[i]; }
    QLabel* memberCheckMark(int i) const { return m_lblMemberCheck[i]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTableEntry();
    void buildPlayerSignIn();
    void placePanels();
    int tableNoValue() const;
    int playerCount() const;

    void onTableNoChanged(const QString& text);
    void tableDecision();
    void onNumPlayersFocused();
    void onNumPlayersChanged(const QString& text);
    void openPlayerSignIn();
    void assignMemberNumber();
    void changePlayerName();
    void endEdit();
    void endColumnEdit(const std::array<QLineEdit*, kMaxPlayersAtTable + 1>& column);
    bool rowKey(QObject* watched, QKeyEvent* key);
    void signInTable(int tableNo, int players);
    void closeTableEntry();
    void closePlayerSignIn();

    Services& m_services;
    FloorShell& m_shell;
    FloorPlan* m_floor;

    QFrame* m_picSignTable = nullptr;
    QLineEdit* m_txtTableNo = nullptr;
    QLineEdit* m_txtNumPlayers = nullptr;

    QFrame* m_picPlayerSignIn = nullptr;
    QLabel* m_lblSignInTableNo = nullptr;
    std::array<QLabel*, kMaxPlayersAtTable + 1> m_lblPlayerNo{};
    std::array<QLineEdit*, kMaxPlayersAtTable + 1> m_txtMemberNo{};
    std::array<QLineEdit*, kMaxPlayersAtTable + 1> m_txtPlayerName{};
    std::array<QLabel*, kMaxPlayersAtTable + 1> m_lblMemberCheck{};
    std::array<MemberMark, kMaxPlayersAtTable + 1> m_memberMarks{};
    int m_rowsShown = 0;
};
