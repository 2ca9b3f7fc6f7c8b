#pragma once

#include "floor/moveplayerbox.h"
#include "floor/playerhistorybox.h"

#include <array>

#include <QObject>

#include "floor/membermark.h"
#include "floor/playeractions.h"

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;
struct Services;
class FloorShell;

// The table status panel picTableStatus over the whole floor: the shown table's players
// with their amounts, the table's rate and costs, and the single-key player actions (pause
// and resume, quick pause and start, add a player) and sign-outs to the sale.
//
// Each row is labelled with its player's number, and the typed digit of the pause box and
// of the single sign-out means the player whose row shows it.
class StatusPanel : public QObject
{
    Q_OBJECT
public:
    StatusPanel(Services& services, FloorShell& shell, QWidget* floor);

    bool isShown() const { return m_shown; } // statusShown
    int tableNo() const { return m_tableNo; } // statusTableNo, 0 when closed
    // Opens the panel for a table, or refreshes it, from the amounts as stored.
    void showTableStatus(int tableNo);
    void closeTableStatus();
    // Every key while the panel is shown; true when the key is used up.
    bool statusKeys(QKeyEvent* key);

    // Pauses an active player or resumes a paused one and announces the change. False when
    // nothing changed.
    bool togglePlayer(int tableNo, int playerNo);

    void openAddPlayer();
    void closeAddPlayer();
    void openActInact();
    void closeActInact();
    bool addPlayerVisible() const;
    bool actInactVisible() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kRows = kMaxPlayersAtTable;

    void buildPanel();
    void buildPlayerList();
    void buildAddPlayer();
    void buildActInact();
    void placePanels();
    // Follows an announced change of the shown table: the pause box closes, the rows as stored.
    void followChange(int tableNo);
    void display(TableStatus status);
    void fillRow(int row, const StatusPlayer& player);
    void clearRow(int row);
    void setListHeight(int rows);

    void quickToggle(bool pauseActive);
    void signOutTable();
    void signOutPlayer(int digit);
    void onPlayerToChangeChanged(const QString& text);
    void onChangeAnswerChanged(const QString& text);
    void onAddAnswerChanged(const QString& text);
    bool addPlayerFieldKey(QObject* watched, QKeyEvent* key);
    void addThePlayer();
    void focusPanel();
    void showHistory(int playerNo);
    void movePlayers(int playerNo, int toTable);
    bool prefixKey(int prefix, int code);

    Services& m_services;
    FloorShell& m_shell;
    QWidget* m_floor;

    bool m_shown = false;
    int m_tableNo = 0;
    TableStatus m_status; // the rows as shown (datPlayerStatus)

    QFrame* m_picTableStatus = nullptr;
    PlayerHistoryBox* m_history = nullptr;
    MovePlayerBox* m_move = nullptr;
    QString m_movingPlayers; // who the move box was opened for (soldPlayersKey)
    int m_prefix = 0; // a first key of two: D (history) or M (move)
    QLabel* m_lblTableNoStatus = nullptr;
    QLabel* m_lblCurrentRate = nullptr;
    QLabel* m_lblAlarmStatus = nullptr;
    QLabel* m_lblTimeCost = nullptr;
    QLabel* m_lblOpenOrderCost = nullptr;
    QLabel* m_lblTableTotal = nullptr;
    QLineEdit* m_txtTableTotal = nullptr;

    QFrame* m_picPlayerStatus = nullptr;
    std::array<QLabel*, kRows + 1> m_lblPlayerStatus{};
    std::array<QLineEdit*, kRows + 1> m_txtActInact{};
    std::array<QLineEdit*, kRows + 1> m_txtMemNo{};
    std::array<QLineEdit*, kRows + 1> m_txtStatusPlayerName{};
    std::array<QLineEdit*, kRows + 1> m_txtPlayerTimeIn{};
    std::array<QLineEdit*, kRows + 1> m_txtAward{};
    std::array<QCheckBox*, kRows + 1> m_chkTakeAward{};
    std::array<QLineEdit*, kRows + 1> m_txtPlayerAmount{};

    QFrame* m_picAddPlayer = nullptr;
    QLineEdit* m_txtNewMember = nullptr;
    QLineEdit* m_txtNewName = nullptr;
    MemberMark m_newMemberMark;
    QLineEdit* m_txtAddAnswer = nullptr;

    QFrame* m_picActInact = nullptr;
    QLineEdit* m_txtPlayerToChange = nullptr;
    QLabel* m_lblChangeThisPlayer = nullptr;
    QLineEdit* m_txtChangeAnswer = nullptr;
};
