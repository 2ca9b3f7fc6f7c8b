/*
 * Lays the status of one table over the floor and runs its key commands: sign out, pause, add,
 * move, history and light. display() fills the panel from a TableStatus and keeps it in m_status,
 * which the commands consult to see who is there. A command that has stored a change announces it,
 * and followChange then reads the table again and redraws. Signing out stores no sale here: it
 * leaves a hand-off in the globals, closes the panel and starts the transaction. m_tableNo is
 * reset on closing, so what is needed later must be copied first.
 */
#include "floor/statuspanel.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/handoff.h"
#include "core/services.h"
#include "core/tablechanges.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "lights/manualswitch.h"
#include "staff/memberlookup.h"
#include "floor/floorplan.h"
#include "floor/floorshell.h"
#include "floor/moveplayers.h"
#include "tabletime/accrual.h"
#include "floor/signout.h"
#include "ui/controlarray.h"
#include "ui/dialogs.h"
#include "ui/focuscolors.h"
#include "ui/keys.h"
#include "ui/moneytext.h"
#include "ui/panelcolors.h"
#include "ui/placedcontrols.h"
#include "ui/twips.h"

namespace {

// Sizes and places in twips.
constexpr int kListEmptyHeight = 555;
// The list is kListEmptyHeight plus this for each row: four players give 555 + 4 * 320 = 1835
// twips.
constexpr int kListRowHeight = 320;
constexpr int kListTop = 600;
constexpr int kRowsTop = 475;
constexpr int kListWidth = 11250;
constexpr int kBoxWidth = 5000;

// Left edge and width of one column of the player list, in twips from the list's left edge.
struct Column
{
    int left;
    int width;
};
// Each column starts at least 50 twips after the end of the one before, and the last ends at 9850
// + 1300 = 11150, inside kListWidth. Widening one means moving those to its right.
constexpr Column kLabelColumn{100, 900};
constexpr Column kActInactColumn{1050, 350};
constexpr Column kMemNoColumn{1450, 1100};
constexpr Column kNameColumn{2600, 2600};
constexpr Column kTimeInColumn{5250, 2300};
constexpr Column kAwardColumn{7600, 1000};
constexpr Column kTakeAwardColumn{8650, 1100};
constexpr Column kAmountColumn{9850, 1300};

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// A read-only box of the player list: it shows, never takes the focus.
QLineEdit* shownBox(const QString& base, int row, QWidget* parent, Column column, int top)
{
    auto* f = new QLineEdit(parent);
    f->setObjectName(indexedName(base, row));
    f->setReadOnly(true);
    f->setFocusPolicy(Qt::NoFocus);
    f->setGeometry(twipsRect(column.left, top, column.width, kLineHeightTwips));
    return f;
}

QFrame* raisedPanel(const QString& name, QWidget* parent)
{
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAutoFillBackground(true);
    usePanelColors(p);
    return p;
}

// Not the opposite of isNo: an empty text or another letter is neither. The add box ignores such
// an answer, the activate box takes it as a no.
bool isYes(const QString& text)
{
    return text == QStringLiteral("Y") || text == QStringLiteral("y");
}

bool isNo(const QString& text)
{
    return text == QStringLiteral("N") || text == QStringLiteral("n");
}

} // namespace

// The panels are built before the signal is connected, as followChange works on their widgets. The
// filter on the floor is there for its resizing.
StatusPanel::StatusPanel(Services& services, FloorShell& shell, QWidget* floor)
    : QObject(floor), m_services(services), m_shell(shell), m_floor(floor)
{
    buildPanel();
    buildPlayerList();
    buildAddPlayer();
    buildActInact();
    m_floor->installEventFilter(this);
    connect(&m_services.changes, &TableChanges::tablesChanged, this,
            &StatusPanel::followChange);
}

// Redraws the open table after a change, whether made by a command here or elsewhere. Table 0
// stands for a change to any table: with table 4 open, 4 and 0 are followed and 5 is ignored.
void StatusPanel::followChange(int tableNo)
{
    if (!m_shown || (tableNo != 0 && tableNo != m_tableNo))
        return;
    // The question in this box may no longer fit the player's new state. Closing it before
    // display() also lets the focus return to the panel. An open add box is left as typed.
    closeActInact();
    try {
        display(readTableStatus(m_services.db, m_tableNo, m_services.clock.now()));
    } catch (const DbError& e) {
        reportAfterAnnouncement(m_services, m_floor, e.text());
    }
}

void StatusPanel::buildPanel()
{
    m_picTableStatus = raisedPanel(QStringLiteral("picTableStatus"), m_floor);
    // The panel holds the focus while it is open, so its keys never reach the tables below.
    m_picTableStatus->setFocusPolicy(Qt::StrongFocus);
    m_lblTableNoStatus =
        placedLabel(QStringLiteral("lblTableNoStatus"), QString(), m_picTableStatus, 0, 100, 3000);
    m_lblTableNoStatus->setAlignment(Qt::AlignCenter);
    QFont title = m_lblTableNoStatus->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.5);
    m_lblTableNoStatus->setFont(title);

    placedLabel(QStringLiteral("Label20"), tr("Current Rate"), m_picTableStatus, 200, 700, 3000);
    m_lblCurrentRate = placedLabel(QStringLiteral("lblCurrentRate"), QString(), m_picTableStatus,
                                   400, 1000, 2800);
    placedLabel(QStringLiteral("Label22"), tr("Alarm"), m_picTableStatus, 200, 1500, 3000);
    m_lblAlarmStatus = placedLabel(QStringLiteral("lblAlarmStatus"), tr("Alarm Status"),
                                   m_picTableStatus, 400, 1800, 2800);
    placedLabel(QStringLiteral("Label26"), tr("Current Table-Time Cost"), m_picTableStatus, 200,
                2300, 3000);
    m_lblTimeCost =
        placedLabel(QStringLiteral("lblTimeCost"), QString(), m_picTableStatus, 400, 2600, 2800);
    placedLabel(QStringLiteral("Label24"), tr("Current Open Order Cost"), m_picTableStatus, 200,
                3100, 3000);
    m_lblOpenOrderCost = placedLabel(QStringLiteral("lblOpenOrderCost"), QString(),
                                     m_picTableStatus, 400, 3400, 2800);

    // Built at 0,0, because its place depends on the height of the list; placePanels sets it.
    m_lblTableTotal = placedLabel(QStringLiteral("lblTableTotal"), tr("Total Table Cost ="),
                                  m_picTableStatus, 0, 0, 2000);
    m_lblTableTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtTableTotal = new QLineEdit(m_picTableStatus);
    m_txtTableTotal->setObjectName(QStringLiteral("txtTableTotal"));
    m_txtTableTotal->setReadOnly(true);
    m_txtTableTotal->setFocusPolicy(Qt::NoFocus);
    m_txtTableTotal->setAlignment(Qt::AlignRight);
    m_lblTableTotal->setBuddy(m_txtTableTotal);
    // The history and the move box are children of the status panel, so they lie on top of it and
    // go out of sight with it.
    m_history = new PlayerHistoryBox(m_picTableStatus);
    usePanelColors(m_history);
    m_move = new MovePlayerBox(m_picTableStatus);
    connect(m_move, &MovePlayerBox::confirmed, this, &StatusPanel::movePlayers);
    m_picTableStatus->hide();
}

// Builds all kRows rows once, counted from 1 and hidden. fillRow and clearRow later switch them on
// and off, so a redraw creates no widgets.
void StatusPanel::buildPlayerList()
{
    m_picPlayerStatus = raisedPanel(QStringLiteral("picPlayerStatus"), m_picTableStatus);
    const int headTop = 150;
    placedLabel(QString(), tr("Mem. No."), m_picPlayerStatus, kMemNoColumn.left, headTop,
                kMemNoColumn.width);
    placedLabel(QString(), tr("Player Name"), m_picPlayerStatus, kNameColumn.left, headTop,
                kNameColumn.width);
    placedLabel(QString(), tr("Time In"), m_picPlayerStatus, kTimeInColumn.left, headTop,
                kTimeInColumn.width);
    placedLabel(QString(), tr("Award"), m_picPlayerStatus, kAwardColumn.left, headTop,
                kAwardColumn.width);
    placedLabel(QString(), tr("Take Award"), m_picPlayerStatus, kTakeAwardColumn.left, headTop,
                kTakeAwardColumn.width);
    placedLabel(QString(), tr("Player Amount"), m_picPlayerStatus, kAmountColumn.left, headTop,
                kAmountColumn.width);
    for (int i = 1; i <= kRows; ++i) {
        // Row 3 starts at 475 + 2 * 320 = 1115 twips.
        const int top = kRowsTop + (i - 1) * kListRowHeight;
        m_lblPlayerStatus[i] = placedLabel(indexedName(QStringLiteral("lblPlayerStatus"), i),
                                           tr("Player ") + QString::number(i), m_picPlayerStatus,
                                           kLabelColumn.left, top, kLabelColumn.width);
        m_txtActInact[i] =
            shownBox(QStringLiteral("txtActInact"), i, m_picPlayerStatus, kActInactColumn, top);
        m_txtActInact[i]->setAlignment(Qt::AlignCenter);
        m_txtMemNo[i] =
            shownBox(QStringLiteral("txtMemNo"), i, m_picPlayerStatus, kMemNoColumn, top);
        m_txtStatusPlayerName[i] = shownBox(QStringLiteral("txtStatusPlayerName"), i,
                                            m_picPlayerStatus, kNameColumn, top);
        m_txtPlayerTimeIn[i] =
            shownBox(QStringLiteral("txtPlayerTimeIn"), i, m_picPlayerStatus, kTimeInColumn, top);
        m_txtAward[i] =
            shownBox(QStringLiteral("txtAward"), i, m_picPlayerStatus, kAwardColumn, top);
        m_txtAward[i]->setAlignment(Qt::AlignRight);
        // Display only: nothing stores a change of it.
        m_chkTakeAward[i] = new QCheckBox(m_picPlayerStatus);
        m_chkTakeAward[i]->setObjectName(indexedName(QStringLiteral("chkTakeAward"), i));
        m_chkTakeAward[i]->setFocusPolicy(Qt::NoFocus);
        // Lets mouse clicks pass through; with no focus for the keyboard either, the user cannot
        // change the tick.
        m_chkTakeAward[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Moved in by 400 twips to stand further under its heading; the width gives up the same
        // amount, so the right edge stays within the column.
        m_chkTakeAward[i]->setGeometry(twipsRect(kTakeAwardColumn.left + 400, top,
                                                 kTakeAwardColumn.width - 400, kLineHeightTwips));
        m_txtPlayerAmount[i] = shownBox(QStringLiteral("txtPlayerAmount"), i, m_picPlayerStatus,
                                        kAmountColumn, top);
        m_txtPlayerAmount[i]->setAlignment(Qt::AlignRight);
        // Read aloud as "Player 2 Player Name": the row and the column's heading.
        const QString row = tr("Player %1").arg(i) + u' ';
        m_txtActInact[i]->setAccessibleName(row + tr("active (A) or paused (I)"));
        m_txtMemNo[i]->setAccessibleName(row + tr("Mem. No."));
        m_txtStatusPlayerName[i]->setAccessibleName(row + tr("Player Name"));
        m_txtPlayerTimeIn[i]->setAccessibleName(row + tr("Time In"));
        m_txtAward[i]->setAccessibleName(row + tr("Award"));
        m_chkTakeAward[i]->setAccessibleName(row + tr("Take Award"));
        m_txtPlayerAmount[i]->setAccessibleName(row + tr("Player Amount"));
        clearRow(i);
    }
    setListHeight(0);
}

// Builds the box for a new player. Its three fields pass their keys through the event filter,
// while the answer also acts on its text, so Y works without Enter.
void StatusPanel::buildAddPlayer()
{
    m_picAddPlayer = raisedPanel(QStringLiteral("picAddPlayer"), m_picTableStatus);
    auto* title =
        placedLabel(QString(), tr("Add Player"), m_picAddPlayer, 100, 80, kBoxWidth - 200);
    title->setAlignment(Qt::AlignCenter);
    QLabel* memberLabel =
        placedLabel(QString(), tr("Member Number"), m_picAddPlayer, 200, 500, 2000);
    m_txtNewMember =
        placedField(QStringLiteral("txtNewMember"), m_picAddPlayer, 7, 2300, 500, 1200);
    memberLabel->setBuddy(m_txtNewMember);
    QLabel* nameLabel = placedLabel(QString(), tr("Name"), m_picAddPlayer, 200, 900, 2000);
    m_txtNewName = placedField(QStringLiteral("txtNewName"), m_picAddPlayer, kPlayerNameLength,
                               2300, 900, 2500);
    nameLabel->setBuddy(m_txtNewName);
    m_newMemberMark = MemberMark(placedLabel(QStringLiteral("lblNewMemberCheck"), QString(),
                                             m_picAddPlayer, 3550, 500, 1350),
                                 m_txtNewName);
    QLabel* correctLabel =
        placedLabel(QString(), tr("Is this correct? (Y/N)"), m_picAddPlayer, 200, 1300, 3200);
    m_txtAddAnswer =
        placedField(QStringLiteral("txtAddAnswer"), m_picAddPlayer, 1, 3500, 1300, 400);
    correctLabel->setBuddy(m_txtAddAnswer);
    for (QLineEdit* f : {m_txtNewMember, m_txtNewName, m_txtAddAnswer})
        f->installEventFilter(this);
    connect(m_txtAddAnswer, &QLineEdit::textChanged, this, &StatusPanel::onAddAnswerChanged);
    m_picAddPlayer->resize(twipsToPixels(kBoxWidth), twipsToPixels(1800));
    m_picAddPlayer->hide();
}

// These two fields have no event filter: they act on their text alone, and Esc is handled in
// statusKeys.
void StatusPanel::buildActInact()
{
    m_picActInact = raisedPanel(QStringLiteral("picActInact"), m_picTableStatus);
    auto* title = placedLabel(QString(), tr("Activate/Inactivate Player"), m_picActInact, 100, 80,
                              kBoxWidth - 200);
    title->setAlignment(Qt::AlignCenter);
    QLabel* playerLabel =
        placedLabel(QString(), tr("Player Number :"), m_picActInact, 200, 500, 2000);
    m_txtPlayerToChange =
        placedField(QStringLiteral("txtPlayerToChange"), m_picActInact, 1, 2300, 500, 400);
    playerLabel->setBuddy(m_txtPlayerToChange);
    m_lblChangeThisPlayer = placedLabel(QStringLiteral("lblChangeThisPlayer"), QString(),
                                        m_picActInact, 200, 900, 3700);
    m_txtChangeAnswer =
        placedField(QStringLiteral("txtChangeAnswer"), m_picActInact, 1, 4000, 900, 400);
    // Stays disabled until a player shown on the panel has been chosen, so no answer can come
    // before its question.
    m_txtChangeAnswer->setEnabled(false);
    // The question above it changes with the player; the answer keeps one name.
    m_txtChangeAnswer->setAccessibleName(tr("Change this player? (Y/N)"));
    connect(m_txtPlayerToChange, &QLineEdit::textChanged, this,
            &StatusPanel::onPlayerToChangeChanged);
    connect(m_txtChangeAnswer, &QLineEdit::textChanged, this,
            &StatusPanel::onChangeAnswerChanged);
    m_picActInact->resize(twipsToPixels(kBoxWidth), twipsToPixels(1400));
    m_picActInact->hide();
}

// Lays everything out for the floor's present size. The total goes below the list, so
// setListHeight has to run before this whenever the number of rows changes.
void StatusPanel::placePanels()
{
    m_picTableStatus->setGeometry(m_floor->rect());
    const int width = m_picTableStatus->width();
    const int height = m_picTableStatus->height();
    const int margin = twipsToPixels(100);
    m_lblTableNoStatus->setGeometry(0, twipsToPixels(100), width, twipsToPixels(400));
    // The list sits at the right edge, but on a floor narrower than the list it starts at the left
    // margin and does not run off to the left.
    m_picPlayerStatus->move(std::max(margin, width - margin - twipsToPixels(kListWidth)),
                            twipsToPixels(kListTop));
    // QRect::bottom() and right() give the last pixel inside the rectangle, so 1 is added to get
    // the real edge.
    const int totalTop = m_picPlayerStatus->geometry().bottom() + 1 + twipsToPixels(50);
    const int totalRight = m_picPlayerStatus->geometry().right() + 1;
    m_txtTableTotal->setGeometry(totalRight - twipsToPixels(kAmountColumn.width), totalTop,
                                 twipsToPixels(kAmountColumn.width),
                                 twipsToPixels(kLineHeightTwips));
    // 2100 twips are the label's own 2000 and a gap of 100 before the box.
    m_lblTableTotal->move(m_txtTableTotal->x() - twipsToPixels(2100), totalTop);
    // The boxes share one place at the bottom centre. The cast gives the list a single pointer
    // type.
    for (QFrame* box : {m_picAddPlayer, m_picActInact, static_cast<QFrame*>(m_move)})
        box->move((width - box->width()) / 2, height - margin - box->height());
    // The history covers the middle half: on a panel 800 pixels high it starts at 200 and is 400
    // high.
    m_history->setGeometry(margin, height / 4, std::max(margin, width - 2 * margin), height / 2);
}

void StatusPanel::setListHeight(int rows)
{
    m_picPlayerStatus->resize(twipsToPixels(kListWidth),
                              twipsToPixels(kListEmptyHeight + kListRowHeight * rows));
}

// The row is a place in the list, not the player's number. If players 1 and 3 are left, 3 can
// stand in row 2 under the label "Player 3", which is why commands look a digit up in m_status and
// not by row.
void StatusPanel::fillRow(int row, const StatusPlayer& player)
{
    m_lblPlayerStatus[row]->setText(tr("Player ") + QString::number(player.playerNo));
    m_txtActInact[row]->setText(player.active ? QStringLiteral("A") : QStringLiteral("I"));
    m_txtMemNo[row]->setText(player.memberID);
    m_txtStatusPlayerName[row]->setText(player.name);
    m_txtPlayerTimeIn[row]->setText(player.timeIn.isValid() ? generalDateText(player.timeIn)
                                                            : QString());
    m_txtAward[row]->setText(moneyText(player.award));
    m_chkTakeAward[row]->setChecked(player.takeAward);
    m_txtPlayerAmount[row]->setText(moneyText(player.amount()));
    // clearRow may have hidden these at an earlier display, so they are shown each time.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_lblPlayerStatus[row], m_txtActInact[row], m_txtMemNo[row],
             m_txtStatusPlayerName[row], m_txtPlayerTimeIn[row], m_txtAward[row],
             m_chkTakeAward[row], m_txtPlayerAmount[row]})
        w->show();
}

// The label keeps its text: it is hidden, and fillRow writes it anew before showing it.
void StatusPanel::clearRow(int row)
{
    for (QLineEdit* f : {m_txtActInact[row], m_txtMemNo[row], m_txtStatusPlayerName[row],
                         m_txtPlayerTimeIn[row], m_txtAward[row], m_txtPlayerAmount[row]}) {
        f->clear();
        f->hide();
    }
    m_chkTakeAward[row]->setChecked(false);
    m_chkTakeAward[row]->hide();
    m_lblPlayerStatus[row]->hide();
}

// Reads first and displays second, so after a database error the panel stays as it was.
void StatusPanel::showTableStatus(int tableNo)
{
    try {
        display(readTableStatus(m_services.db, tableNo, m_services.clock.now()));
    } catch (const DbError& e) {
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
    }
}

// Fills and shows the panel, for a first opening and for a refresh alike. The status is taken by
// value because its list may be shortened here.
void StatusPanel::display(TableStatus status)
{
    const int tableNo = status.tableNo;
    m_shell.showHelpFrame(HelpFrame::StatusCommands);
    m_shell.trace(QStringLiteral("Entered showTableStatus(") + QString::number(tableNo)
                  + QStringLiteral(")."));
    m_shown = true;
    m_tableNo = tableNo;
    // Cuts the list to the rows there are before it is kept, so a digit command finds just the
    // players that can be seen.
    if (status.players.size() > kRows)
        status.players.resize(kRows);
    m_status = status;

    const int rows = static_cast<int>(status.players.size());
    // Goes over all rows, so one filled for a larger party before is emptied.
    for (int i = 1; i <= kRows; ++i) {
        if (i <= rows)
            fillRow(i, status.players[i - 1]);
        else
            clearRow(i);
    }
    // Before placePanels, which puts the total under the list's new height.
    setListHeight(rows);
    m_lblCurrentRate->setText(currentRateText(status));
    m_lblOpenOrderCost->setText(moneyText(status.openOrderTotal));
    m_lblTimeCost->setText(moneyText(status.timeTotal));
    m_txtTableTotal->setText(moneyText(status.total()));
    m_lblTableNoStatus->setText(tr("Table ") + QString::number(tableNo));
    placePanels();
    m_picTableStatus->show();
    m_picTableStatus->raise();
    // A refresh may arrive while someone types in one of the boxes; the focus then stays there.
    if (!addPlayerVisible() && !actInactVisible())
        focusPanel();
}

// Puts the panel back to its empty state. The boxes close first, while the panel still counts as
// shown. Afterwards m_tableNo is 0 and m_status is empty.
void StatusPanel::closeTableStatus()
{
    m_history->hide();
    m_move->hide();
    // A D or M still waiting for its second key must not act on the next table opened.
    m_prefix = 0;
    closeActInact();
    closeAddPlayer();
    for (int i = 1; i <= kRows; ++i)
        clearRow(i);
    setListHeight(0);
    m_picTableStatus->hide();
    m_shown = false;
    m_tableNo = 0;
    m_status = TableStatus();
    m_shell.showHelpFrame(HelpFrame::General);
}

bool StatusPanel::addPlayerVisible() const
{
    return !m_picAddPlayer->isHidden();
}

bool StatusPanel::actInactVisible() const
{
    return !m_picActInact->isHidden();
}

// Does nothing on a closed panel, so a late call does not draw the focus to a hidden widget.
void StatusPanel::focusPanel()
{
    if (m_shown)
        m_picTableStatus->setFocus();
}

// The tests run from the innermost box outwards: move box, the two entry boxes, history, a waiting
// first key, and then the commands. True means used up; a plain key without a command is used up
// too, so it does not reach the floor.
bool StatusPanel::statusKeys(QKeyEvent* key)
{
    const int code = key->key();
    if (m_move->isVisible())
        return false; // the move box's fields take their own keys, Esc among them
    if (actInactVisible() || addPlayerVisible()) {
        if (code == Qt::Key_Escape && actInactVisible()) {
            closeActInact();
            return true;
        }
        return false; // the boxes' fields take their own keys
    }
    // Stands before the modifier test, so a key with Ctrl or Alt closes the history as well.
    if (m_history->isVisible()) {
        m_history->hide(); // any key closes the history
        return true;
    }
    if (!isPlainKey(key->modifiers()))
        return false;
    // The first key is forgotten before the second is looked at. D followed by T is therefore
    // dropped and does not sign the table out.
    if (m_prefix != 0) {
        const int prefix = m_prefix;
        m_prefix = 0;
        return prefixKey(prefix, code);
    }
    // A 0 is no player's number; it falls through to the switch and does nothing.
    if (const int digit = digitOfKey(code); digit >= 1) {
        signOutPlayer(digit);
        return true;
    }
    switch (code) {
    case Qt::Key_Escape:
        closeTableStatus();
        break;
    case Qt::Key_P:
        openActInact();
        break;
    case Qt::Key_Q:
        // true pauses the active players; S below passes false and activates the paused ones.
        quickToggle(true);
        break;
    case Qt::Key_S:
        quickToggle(false);
        break;
    case Qt::Key_A:
        openAddPlayer();
        break;
    case Qt::Key_T:
        signOutTable();
        break;
    case Qt::Key_D:
        m_prefix = code; // D and a player's digit: his history
        break;
    case Qt::Key_M:
        m_prefix = code; // M and a player's digit, or M and T: move
        break;
    case Qt::Key_L:
        switchLightAt(m_services, m_floor->window(), m_tableNo);
        break;
    default:
        break; // any other key does nothing, and never reaches the floor below
    }
    return true;
}

// Handles the second key of a pair. D3 shows the history of player 3, M3 moves him, and MT moves
// the whole table, passed on as player 0. M with a digit that is not on the panel does nothing.
bool StatusPanel::prefixKey(int prefix, int code)
{
    const int digit = digitOfKey(code);
    if (prefix == Qt::Key_D && digit >= 1)
        showHistory(digit);
    if (prefix == Qt::Key_M && ((digit >= 1 && m_status.player(digit)) || code == Qt::Key_T)) {
        placePanels();
        const int playerNo = code == Qt::Key_T ? 0 : digit;
        try {
            // Who is moved is who is there now: a change at another desk before the move is
            // stored refuses it.
            m_movingPlayers = soldPlayersKey(m_services.db, m_tableNo, playerNo);
        } catch (const DbError&) {
            m_movingPlayers.clear();
        }
        m_move->open(m_tableNo, playerNo);
    }
    return true; // anything else after the first key drops it
}

// Brings the table up to now and reads the player's charge steps for the same moment, so the last
// step ends where the accrual did.
void StatusPanel::showHistory(int playerNo)
{
    if (!m_status.player(playerNo))
        return; // no row shows that number
    QList<ChargeStep> steps;
    try {
        // Up to the key, as the hand-off does, so the sum is his table time now.
        const QDateTime now = m_services.clock.now();
        accrueTable(m_services.db, m_tableNo, now);
        steps = chargeHistory(m_services.db, m_tableNo, playerNo, now);
    } catch (const DbError& e) {
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
        return;
    }
    // The accrual has moved the costs on, so the panel is drawn again to agree with the steps.
    display(readTableStatus(m_services.db, m_tableNo, m_services.clock.now()));
    placePanels();
    m_history->showSteps(m_tableNo, playerNo, steps);
}

// Runs when the move box is confirmed. The list of players taken when the box opened goes along,
// so the move can be refused if they have changed since.
void StatusPanel::movePlayers(int playerNo, int toTable)
{
    // Copied, because closeTableStatus sets m_tableNo to 0 before the announcement needs it.
    const int from = m_tableNo;
    MoveOutcome outcome;
    try {
        outcome = ::movePlayers(m_services.db, m_services.clock, from, playerNo, toTable,
                                m_movingPlayers);
    } catch (const DbError& e) {
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
        showTableStatus(from);
        return;
    }
    if (!outcome.moved) {
        m_services.dialogs.warn(m_floor, outcome.refusal, tr("Move Players"));
        focusPanel();
        return;
    }
    // After a whole move nobody is left to show. Closing before the announcement keeps
    // followChange from drawing the emptied table.
    if (playerNo == 0)
        closeTableStatus();
    // Both tables changed: one lost players and the other gained them.
    announceTablesChanged(m_services, {from, toTable}, Repricing::Now);
}

// Changes all players who are in one state. With 1 and 3 active and 2 paused, Q passes 1 and 3, S
// passes 2. The list comes from the panel as last drawn, so a player may have gone since.
void StatusPanel::quickToggle(bool pauseActive)
{
    const int tableNo = m_tableNo;
    QList<int> toChange;
    for (const StatusPlayer& p : m_status.players) {
        if (p.active == pauseActive)
            toChange << p.playerNo;
    }
    QuickToggleOutcome outcome;
    try {
        outcome = ::quickToggle(m_services.db, m_services.clock, tableNo, toChange);
    } catch (const DbError& e) {
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
        closeActInact();
        showTableStatus(tableNo);
        return;
    }
    // Tested apart from changed: one player may be missing while others were changed, and then
    // both the warning and the announcement follow.
    if (outcome.missingPlayer != 0)
        m_services.dialogs.warn(m_floor, playerNotOnFileText(tableNo, outcome.missingPlayer),
                                tr("Error"));
    // Nothing was stored, so there is nothing to announce; the panel is read again just for
    // itself.
    if (!outcome.changed) {
        showTableStatus(tableNo);
        return;
    }
    announceTablesChanged(m_services, {tableNo}, Repricing::Now);
}

// Switches one player between active and paused. After a success the redraw and the closing of the
// box come from followChange, in answer to the announcement.
bool StatusPanel::togglePlayer(int tableNo, int playerNo)
{
    ToggleOutcome outcome;
    try {
        outcome = ::togglePlayer(m_services.db, m_services.clock, tableNo, playerNo);
    } catch (const DbError& e) {
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
        closeActInact();
        showTableStatus(tableNo);
        return false;
    }
    if (!outcome.found) {
        m_services.dialogs.warn(m_floor, playerNotOnFileText(tableNo, playerNo), tr("Error"));
        closeActInact();
        return false;
    }
    announceTablesChanged(m_services, {tableNo}, Repricing::Now);
    return true;
}

// Prepares the sale of the whole table. The players stay signed in, so a transaction that is not
// completed takes nobody off the floor by this method.
void StatusPanel::signOutTable()
{
    HandOff handOff;
    try {
        handOff = wholeTableHandOff(m_services.db, m_services.clock.now(), m_tableNo);
    } catch (const DbError& e) {
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
        return;
    }
    // The hand-off has to be in the globals before the transaction starts, and it is made before
    // closing, which forgets the table number.
    setHandOff(m_services.globals, handOff);
    closeTableStatus();
    m_shell.startTransaction();
}

// The same for one player. A database error and a player no longer on file both end as an empty
// hand-off, so both show the same warning and leave the panel open.
void StatusPanel::signOutPlayer(int digit)
{
    if (!m_status.player(digit))
        return; // no row shows that number
    std::optional<HandOff> handOff;
    try {
        handOff = playerHandOff(m_services.db, m_services.clock.now(), m_tableNo, digit);
    } catch (const DbError&) {
        handOff.reset();
    }
    if (!handOff) {
        m_services.dialogs.warn(m_floor, tr("A database error has occurred."),
                                tr("Database Error"));
        return;
    }
    setHandOff(m_services.globals, *handOff);
    closeTableStatus();
    m_shell.startTransaction();
}

void StatusPanel::openActInact()
{
    placePanels();
    m_picActInact->show();
    m_picActInact->raise();
    {
        // The blockers keep emptying the fields from counting as typing; they end with this scope,
        // so the next key is heard again.
        const QSignalBlocker a(m_txtPlayerToChange);
        const QSignalBlocker b(m_txtChangeAnswer);
        m_txtPlayerToChange->setEnabled(true);
        m_txtPlayerToChange->clear();
        m_txtChangeAnswer->clear();
        m_txtChangeAnswer->setEnabled(false);
    }
    m_lblChangeThisPlayer->clear();
    m_txtPlayerToChange->setFocus();
}

// Can be called with the box already closed, as followChange and closeTableStatus do.
void StatusPanel::closeActInact()
{
    {
        const QSignalBlocker a(m_txtPlayerToChange);
        const QSignalBlocker b(m_txtChangeAnswer);
        m_txtPlayerToChange->clear();
        m_txtChangeAnswer->clear();
    }
    m_txtChangeAnswer->setEnabled(false);
    m_lblChangeThisPlayer->clear();
    // Taken before hiding. The focus goes to the panel if this box was really open; otherwise a
    // refresh would pull it out of the add box.
    const bool wasVisible = actInactVisible();
    m_picActInact->hide();
    if (wasVisible)
        focusPanel();
}

// One digit chooses the player without Enter. A letter or 0 becomes number 0, which is treated
// like a player not on the panel: the box closes.
void StatusPanel::onPlayerToChangeChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    const int playerNo = text.size() == 1 && text[0] >= u'1' && text[0] <= u'9'
                             ? text.toInt()
                             : 0;
    const StatusPlayer* player = m_status.player(playerNo);
    if (!player) {
        closeActInact();
        return;
    }
    m_lblChangeThisPlayer->setText(
        tr("Change player ") + QString::number(playerNo) + tr(" to ")
        + (player->active ? tr("inactive? (Y/N)") : tr("active? (Y/N)")));
    // Disabled but not cleared: the number is read from this field again when Y is typed.
    m_txtPlayerToChange->setEnabled(false);
    m_txtChangeAnswer->setEnabled(true);
    {
        const QSignalBlocker b(m_txtChangeAnswer);
        m_txtChangeAnswer->clear();
    }
    m_txtChangeAnswer->setFocus();
}

// Y switches the player; another character counts as no and closes the box.
void StatusPanel::onChangeAnswerChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    if (isYes(text))
        togglePlayer(m_tableNo, m_txtPlayerToChange->text().toInt());
    else
        closeActInact();
}

// Asks first whether a player can be added, so nobody types a name for nothing. addPlayer can
// still refuse later, since the table may have changed by then.
void StatusPanel::openAddPlayer()
{
    std::optional<QString> refusal;
    try {
        refusal = addPlayerRefusal(m_services.db, m_tableNo);
    } catch (const DbError& e) {
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
        return;
    }
    if (refusal) {
        m_services.dialogs.warn(m_floor, *refusal, tr("Add Player"));
        return;
    }
    {
        const QSignalBlocker b(m_txtAddAnswer);
        m_txtNewMember->clear();
        m_txtNewName->clear();
        m_txtAddAnswer->clear();
    }
    // Removes the mark left from the member number checked before.
    m_newMemberMark.clear();
    placePanels();
    m_picAddPlayer->show();
    m_picAddPlayer->raise();
    m_txtNewMember->setFocus();
}

// Empties the box and hides it. Like closeActInact it may run on a closed box, and it moves the
// focus just when the box was open.
void StatusPanel::closeAddPlayer()
{
    {
        const QSignalBlocker b(m_txtAddAnswer);
        m_txtNewMember->clear();
        m_txtNewName->clear();
        m_txtAddAnswer->clear();
    }
    m_newMemberMark.clear();
    const bool wasVisible = addPlayerVisible();
    m_picAddPlayer->hide();
    if (wasVisible)
        focusPanel();
}

// N goes back to the member number with the typed values kept for correction. Other letters do
// nothing, and an empty text matches neither test.
void StatusPanel::onAddAnswerChanged(const QString& text)
{
    if (isNo(text))
        m_txtNewMember->setFocus();
    else if (isYes(text))
        addThePlayer();
}

// Stores the player from the two typed fields. After a database error the box stays open with its
// values; after a refusal it is closed.
void StatusPanel::addThePlayer()
{
    AddPlayerOutcome outcome;
    try {
        outcome = addPlayer(m_services.db, m_services.clock, m_tableNo, m_txtNewMember->text(),
                            m_txtNewName->text());
    } catch (const DbError& e) {
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
        // Selected, so that the next answer replaces this one.
        m_txtAddAnswer->selectAll();
        return;
    }
    if (!outcome.added) {
        m_services.dialogs.warn(m_floor, outcome.refusal, tr("Add Player"));
        closeAddPlayer();
        return;
    }
    // Closed before the announcement, so the redraw finds no open box and leaves the focus on the
    // panel. m_tableNo is still valid, as the panel itself stays open.
    closeAddPlayer();
    announceTablesChanged(m_services, {m_tableNo}, Repricing::None);
}

// Leads through the box: Enter or Down goes from member number to name to answer, and Up goes
// back. Enter on the answer is not used up, because the answer acts through its text.
bool StatusPanel::addPlayerFieldKey(QObject* watched, QKeyEvent* key)
{
    const int code = key->key();
    if (code == Qt::Key_Escape) {
        closeAddPlayer();
        return true;
    }
    const bool next = isEnterOrDownKey(code);
    if (watched == m_txtNewMember && next) {
        m_txtNewName->setFocus();
        return true;
    }
    if (watched == m_txtNewName && next) {
        m_txtAddAnswer->setFocus();
        m_txtAddAnswer->selectAll(); // an answer left from "N" is typed over
        return true;
    }
    if (code == Qt::Key_Up && watched == m_txtNewName) {
        m_txtNewMember->setFocus();
        return true;
    }
    if (code == Qt::Key_Up && watched == m_txtAddAnswer) {
        m_txtNewName->setFocus();
        return true;
    }
    return false;
}

// Watches two things: the floor, for its size, and the fields of the add box, for focus and keys.
// Events of the floor are passed on untouched.
bool StatusPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_floor) {
        // A closed panel need not follow the floor's size, since display() lays it out again at
        // each opening.
        if (event->type() == QEvent::Resize && m_shown)
            placePanels();
        return false;
    }
    // Leaving the number field checks the member. The test for an open box keeps a focus change
    // caused by closing it from starting another check.
    if (event->type() == QEvent::FocusOut && watched == m_txtNewMember && addPlayerVisible()) {
        m_newMemberMark.check(m_services, m_floor, m_txtNewMember->text());
        return false;
    }
    if (event->type() == QEvent::KeyPress
        && (watched == m_txtNewMember || watched == m_txtNewName || watched == m_txtAddAnswer))
        return addPlayerFieldKey(watched, static_cast<QKeyEvent*>(event));
    return false;
}
