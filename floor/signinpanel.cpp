/*
 * Signs a party in at a table in two steps on the floor. A small entry takes the table number and
 * the number of players; its text changes look the table up and open the second panel, where key
 * commands fill in members and names and Y stores the sign-in. The entry's two fields stay filled
 * but disabled during the second step, because the store reads both numbers back from them. Keys
 * arrive through the event filter for the fields and through signInKeys for the panel. The closing
 * methods undo what the opening ones changed on the floor and the shell.
 */
#include "floor/signinpanel.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "core/services.h"
#include "core/tablechanges.h"
#include "data/database.h"
#include "data/dberror.h"
#include "staff/memberlookup.h"
#include "floor/floorplan.h"
#include "floor/floorshell.h"
#include "floor/signin.h"
#include "ui/controlarray.h"
#include "ui/dialogs.h"
#include "ui/focuscolors.h"
#include "ui/keys.h"
#include "ui/panelcolors.h"
#include "ui/placedcontrols.h"
#include "ui/twips.h"

namespace {

// Panel sizes and places, in twips.
constexpr int kEntryWidth = 3300;
constexpr int kEntryHeight = 1350;
constexpr int kPlayerPanelWidth = 6550;
// Row i of the player panel starts at kRowsTop + (i - 1) * kRowHeight, so row 3 is at 420 + 2 *
// 315 = 1050 twips.
constexpr int kRowHeight = 315;
constexpr int kRowsTop = 420;

// "0".."99" without a leading zero, or "00".."09": one or two digits.
bool isValidTableNoText(const QString& text)
{
    // Static, so the pattern is compiled once and not at each keystroke.
    static const QRegularExpression valid(QStringLiteral("^[0-9]{1,2}$"));
    return valid.match(text).hasMatch();
}

} // namespace

// The floor is the QObject parent of this object and the parent widget of both frames, so Qt
// deletes them all with it.
SignInPanel::SignInPanel(Services& services, FloorShell& shell, FloorPlan* floor)
    : QObject(floor), m_services(services), m_shell(shell), m_floor(floor)
{
    buildTableEntry();
    buildPlayerSignIn();
}

void SignInPanel::buildTableEntry()
{
    m_picSignTable = new QFrame(m_floor);
    m_picSignTable->setObjectName(QStringLiteral("picSignTable"));
    m_picSignTable->setFrameShape(QFrame::Panel);
    m_picSignTable->setFrameShadow(QFrame::Raised);
    m_picSignTable->setAutoFillBackground(true);
    usePanelColors(m_picSignTable);
    auto* title = placedLabel(QStringLiteral("Label3"), tr("Sign Table in/out"), m_picSignTable,
                              100, 80, kEntryWidth - 200);
    title->setAlignment(Qt::AlignCenter);
    QLabel* label1 =
        placedLabel(QStringLiteral("Label1"), tr("Table Number"), m_picSignTable, 200, 480, 1800);
    m_txtTableNo = placedField(QStringLiteral("txtTableNo"), m_picSignTable, 2, 2200, 480, 700);
    label1->setBuddy(m_txtTableNo);
    QLabel* label2 = placedLabel(QStringLiteral("Label2"), tr("Number of Players"), m_picSignTable,
                                 200, 880, 1800);
    m_txtNumPlayers = placedField(QStringLiteral("txtNumPlayers"), m_picSignTable, 1, 2200, 880, 700);
    label2->setBuddy(m_txtNumPlayers);
    // As event filter this object sees the keys before the field does, and can swallow them or act
    // on focus changes.
    m_txtTableNo->installEventFilter(this);
    m_txtNumPlayers->installEventFilter(this);
    // textChanged also fires for setText and clear, so a number put in by the program takes the
    // same path as a typed one.
    connect(m_txtTableNo, &QLineEdit::textChanged, this, &SignInPanel::onTableNoChanged);
    connect(m_txtNumPlayers, &QLineEdit::textChanged, this, &SignInPanel::onNumPlayersChanged);
    m_picSignTable->resize(twipsToPixels(kEntryWidth), twipsToPixels(kEntryHeight));
    // Hidden explicitly, since Qt would otherwise show the child together with the floor.
    m_picSignTable->hide();
}

// Builds the rows for the largest party once; openPlayerSignIn later shows as many as it needs.
// The arrays are used from index 1, so that the index is the player's number, and element 0 stays
// null.
void SignInPanel::buildPlayerSignIn()
{
    m_picPlayerSignIn = new QFrame(m_floor);
    m_picPlayerSignIn->setObjectName(QStringLiteral("picPlayerSignIn"));
    m_picPlayerSignIn->setFrameShape(QFrame::Panel);
    m_picPlayerSignIn->setFrameShadow(QFrame::Raised);
    m_picPlayerSignIn->setAutoFillBackground(true);
    usePanelColors(m_picPlayerSignIn);
    // The panel holds the focus between edits, so the keys reach the sign-in commands.
    m_picPlayerSignIn->setFocusPolicy(Qt::ClickFocus);
    m_lblSignInTableNo = placedLabel(QStringLiteral("lblSignInTableNo"), QString(), m_picPlayerSignIn,
                               100, 80, kPlayerPanelWidth - 200);
    m_lblSignInTableNo->setAlignment(Qt::AlignCenter);
    for (int i = 1; i <= kMaxPlayersAtTable; ++i) {
        const int top = kRowsTop + (i - 1) * kRowHeight;
        m_lblPlayerNo[i] =
            placedLabel(indexedName(QStringLiteral("lblPlayerNo"), i),
                        tr("Player ") + QString::number(i), m_picPlayerSignIn, 100, top, 900);
        m_txtMemberNo[i] = placedField(indexedName(QStringLiteral("txtMemberNo"), i),
                                 m_picPlayerSignIn, 7, 1050, top, 1200);
        m_lblMemberCheck[i] = placedLabel(indexedName(QStringLiteral("lblMemberCheck"), i),
                                          QString(), m_picPlayerSignIn, 2300, top, 1100);
        m_txtPlayerName[i] = placedField(indexedName(QStringLiteral("txtPlayerName"), i),
                                   m_picPlayerSignIn, kPlayerNameLength, 3450, top, 2900);
        m_memberMarks[i] = MemberMark(m_lblMemberCheck[i], m_txtPlayerName[i]);
        m_txtMemberNo[i]->setAccessibleName(tr("Player %1 member number").arg(i));
        m_txtPlayerName[i]->setAccessibleName(tr("Player %1 name").arg(i));
        // Each control is hidden on its own, so showing the panel does not bring up rows beyond
        // the party's size.
        for (QWidget* w : {static_cast<QWidget*>(m_lblPlayerNo[i]),
                           static_cast<QWidget*>(m_txtMemberNo[i]),
                           static_cast<QWidget*>(m_lblMemberCheck[i]),
                           static_cast<QWidget*>(m_txtPlayerName[i])})
            w->hide();
        // Disabled is the resting state of the boxes: editInProgress reads it, and a disabled box
        // cannot take the focus away from the command keys.
        m_txtMemberNo[i]->setEnabled(false);
        m_txtPlayerName[i]->setEnabled(false);
        m_txtMemberNo[i]->installEventFilter(this);
        m_txtPlayerName[i]->installEventFilter(this);
    }
    // The height for no rows at all; openPlayerSignIn adds the rows to it.
    m_picPlayerSignIn->resize(twipsToPixels(kPlayerPanelWidth), twipsToPixels(500));
    m_picPlayerSignIn->hide();
}

// Works from the sizes the floor and the panels have now, so it is called at each opening and
// after the player panel has changed its height.
void SignInPanel::placePanels()
{
    // The entry at the bottom centre, 100 twips above the floor's bottom edge; the player
    // panel at the top right, 100 twips from the top and right edges.
    const int margin = twipsToPixels(100);
    m_picSignTable->move((m_floor->width() - m_picSignTable->width()) / 2,
                         m_floor->height() - margin - m_picSignTable->height());
    m_picPlayerSignIn->move(m_floor->width() - margin - m_picPlayerSignIn->width(), margin);
}

// isHidden looks at the frame's own flag. isVisible would also turn false while a parent is
// hidden, though the entry is still open.
bool SignInPanel::entryVisible() const
{
    return !m_picSignTable->isHidden();
}

bool SignInPanel::playerPanelVisible() const
{
    return !m_picPlayerSignIn->isHidden();
}

// Looking at row 1 is enough, because whole columns are enabled and disabled together.
bool SignInPanel::editInProgress() const
{
    return m_txtMemberNo[1]->isEnabled() || m_txtPlayerName[1]->isEnabled();
}

// An empty field gives 0, and a leading zero is dropped: "07" is table 7.
int SignInPanel::tableNoValue() const
{
    return m_txtTableNo->text().toInt();
}

int SignInPanel::playerCount() const
{
    return m_txtNumPlayers->text().toInt();
}

// Opens the entry with the first digit already typed. One digit does not decide yet: 7 may become
// 72, so the lookup waits for a second digit or Enter. closeTableEntry reverses the changes made
// to the floor here.
void SignInPanel::beginTableEntry(int digit)
{
    m_floor->enableTableButtons(false);
    placePanels();
    m_picSignTable->show();
    m_picSignTable->raise();
    m_txtTableNo->setText(digit >= 0 ? QString::number(digit) : QString());
    // The cursor stands after the digit with nothing selected, so the next key is added to it and
    // does not replace it.
    m_txtTableNo->end(false);
    m_txtTableNo->setFocus();
    m_floor->setInTabOrder(false);
}

// The text is set last because a two-digit number runs onTableNoChanged and tableDecision inside
// setText, and these may already close the entry. It has to be fully open by then.
void SignInPanel::beginTableEntryForTable(int tableNo)
{
    m_floor->enableTableButtons(false);
    placePanels();
    m_picSignTable->show();
    m_picSignTable->raise();
    m_txtTableNo->setFocus();
    m_floor->setInTabOrder(false);
    // Two digits decide at once; the focus then is on the number of players already.
    m_txtTableNo->setText(QString::number(tableNo));
    m_txtTableNo->end(false);
    // For table 12 the decision has been made and may have closed the entry, hence the test. For
    // table 7 none has been made, and moving the focus here starts the lookup through
    // onNumPlayersFocused.
    if (entryVisible() && m_txtNumPlayers->isEnabled())
        m_txtNumPlayers->setFocus();
}

// Two digits decide at once, one digit waits. Clearing a wrong text calls this method again with
// an empty one, which the first test ends.
void SignInPanel::onTableNoChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    if (!isValidTableNoText(text)) {
        m_txtTableNo->clear();
        return;
    }
    if (text.size() == 2)
        tableDecision();
}

// Looks the table up and either closes the entry, goes on to the number of players or shows the
// status of a table in use. After a database error the entry stays open with its number.
void SignInPanel::tableDecision()
{
    const int tableNo = tableNoValue();
    TableState state;
    try {
        state = tableState(m_services.db, tableNo);
    } catch (const DbError& e) {
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
        return;
    }
    switch (state) {
    case TableState::Missing:
        closeTableEntry();
        break;
    case TableState::Free:
        // Giving this field the focus runs onNumPlayersFocused, which reads the state a second
        // time and leaves a free table alone.
        m_txtNumPlayers->setEnabled(true);
        m_txtNumPlayers->setFocus();
        break;
    case TableState::Occupied:
        // Closing clears the number field, so the status call below uses the number read at the
        // start.
        closeTableEntry();
        m_shell.showTableStatus(tableNo);
        break;
    }
}

void SignInPanel::onNumPlayersFocused()
{
    // Focus can also reach the field when there is nothing to decide; then no lookup is made.
    if (!entryVisible() || !m_txtNumPlayers->isEnabled())
        return;
    // Reached without the decision (a click into the field): a table not on file closes
    // the entry, an occupied one shows its status rather than being signed in twice.
    const int tableNo = tableNoValue();
    TableState state;
    try {
        state = tableState(m_services.db, tableNo);
    } catch (const DbError& e) {
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
        return;
    }
    if (state == TableState::Missing) {
        closeTableEntry();
    } else if (state == TableState::Occupied) {
        closeTableEntry();
        m_shell.showTableStatus(tableNo);
    }
}

// One digit from 1 to 9 opens the player panel without Enter. A 0 or a letter is cleared, which
// calls this again with an empty text and ends there.
void SignInPanel::onNumPlayersChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    if (text.size() == 1 && text[0] >= u'1' && text[0] <= u'9')
        openPlayerSignIn();
    else
        m_txtNumPlayers->clear();
}

// Turns the entry into the player panel: shows one row per player, sizes the panel and gives it
// the focus, so letters act as commands from here on.
void SignInPanel::openPlayerSignIn()
{
    const int players = playerCount();
    m_shell.setFileAndUtilitiesEnabled(false);
    m_shell.showHelpFrame(HelpFrame::SignPlayersToTable);
    m_lblSignInTableNo->setText(tr("Table ") + QString::number(tableNoValue()));
    // Disabled and not cleared: Y reads the table and the number of players from these two fields.
    m_txtTableNo->setEnabled(false);
    m_txtNumPlayers->setEnabled(false);
    // rowKey needs this number to know which row is the last.
    m_rowsShown = players;
    for (int i = 1; i <= kMaxPlayersAtTable; ++i) {
        m_lblPlayerNo[i]->setVisible(i <= players);
        m_txtMemberNo[i]->setVisible(i <= players);
        m_lblMemberCheck[i]->setVisible(i <= players);
        m_txtPlayerName[i]->setVisible(i <= players);
    }
    // Four players give 4 * 315 + 500 = 1760 twips.
    m_picPlayerSignIn->resize(m_picPlayerSignIn->width(),
                              twipsToPixels(players * kRowHeight + 500));
    placePanels();
    m_picPlayerSignIn->show();
    m_picPlayerSignIn->raise();
    m_picPlayerSignIn->setFocus();
}

// The order of the tests is the order of precedence: an open alarm panel gets the key first, then
// keys with modifiers are passed on, then Esc is handled, and letters count as commands when no
// box is being edited.
bool SignInPanel::signInKeys(QKeyEvent* key)
{
    if (m_shell.alarmPanelVisible())
        return m_shell.alarmKeys(key);
    if (!isPlainKey(key->modifiers()))
        return false;
    const bool editing = editInProgress();
    const int code = key->key();
    if (code == Qt::Key_Escape) {
        // Esc goes back one step at a time. During an edit it ends the edit and keeps what was
        // typed; the next Esc drops the sign-in.
        if (editing)
            endEdit();
        else
            cancelSignIn();
        return true;
    }
    // Not used up, so that an M or a Y typed into a name stays text.
    if (editing)
        return false;
    switch (code) {
    case Qt::Key_M:
        assignMemberNumber();
        return true;
    case Qt::Key_C:
        changePlayerName();
        return true;
    case Qt::Key_A:
        m_shell.setAlarm();
        return true;
    case Qt::Key_Y:
        signInTable(tableNoValue(), playerCount());
        return true;
    case Qt::Key_N:
        m_shell.trace(QStringLiteral("infoNotCorrect()"));
        return true;
    default:
        return false;
    }
}

// Enables the whole column and starts in row 1. The boxes must be enabled before setFocus, as Qt
// gives no keyboard focus to a disabled widget. From here on editInProgress is true.
void SignInPanel::assignMemberNumber()
{
    m_shell.trace(QStringLiteral("assignMemberNumber()"));
    for (int i = 1; i <= kMaxPlayersAtTable; ++i)
        m_txtMemberNo[i]->setEnabled(true);
    m_txtMemberNo[1]->setFocus();
}

void SignInPanel::changePlayerName()
{
    m_shell.trace(QStringLiteral("changePlayerName()"));
    for (int i = 1; i <= kMaxPlayersAtTable; ++i)
        m_txtPlayerName[i]->setEnabled(true);
    m_txtPlayerName[1]->setFocus();
}

// The panel takes the focus first. If a box were disabled while it held the focus, Qt would pass
// the focus on to another widget, and the next command letter could miss the panel.
void SignInPanel::endColumnEdit(const std::array<QLineEdit*, kMaxPlayersAtTable + 1>& column)
{
    m_picPlayerSignIn->setFocus();
    for (int i = 1; i <= kMaxPlayersAtTable; ++i) {
        column[i]->setEnabled(false);
        setFieldBackground(column[i], kWhite);
    }
}

// Ends both columns without asking which one is open; for the closed one it changes nothing.
void SignInPanel::endEdit()
{
    endColumnEdit(m_txtMemberNo);
    endColumnEdit(m_txtPlayerName);
}

// Finds the watched box in either column and moves the focus within that column. With three rows
// shown, Enter goes from 1 to 2 to 3 and then ends the edit. Other keys return false and reach the
// box.
bool SignInPanel::rowKey(QObject* watched, QKeyEvent* key)
{
    for (const auto* column : {&m_txtMemberNo, &m_txtPlayerName}) {
        for (int i = 1; i <= kMaxPlayersAtTable; ++i) {
            if ((*column)[i] != watched)
                continue;
            const int code = key->key();
            if (isEnterOrDownKey(code)) {
                if (i >= m_rowsShown)
                    endColumnEdit(*column);
                else
                    (*column)[i + 1]->setFocus();
                return true;
            }
            // Up in row 1 is used up as well, so the focus stays in the box.
            if (code == Qt::Key_Up) {
                if (i > 1)
                    (*column)[i - 1]->setFocus();
                return true;
            }
            return false;
        }
    }
    return false;
}

// Takes focus changes first and keys second. Focus events return false, because the fields still
// need them for their own cursor and drawing.
bool SignInPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (int i = 1; i <= kMaxPlayersAtTable; ++i) {
            // Leaving a member number box checks the number and marks that row; it is skipped when
            // the panel is not on screen.
            if (watched == m_txtMemberNo[i] && m_picPlayerSignIn->isVisible())
                m_memberMarks[i].check(m_services, m_floor, m_txtMemberNo[i]->text());
        }
        return false;
    }
    if (watched == m_txtNumPlayers && event->type() == QEvent::FocusIn) {
        onNumPlayersFocused();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = key->key();
    if (watched == m_txtTableNo) {
        // Enter is the way to choose a one-digit table number.
        if (isEnterOrDownKey(code)) {
            tableDecision();
            return true;
        }
        if (code == Qt::Key_Escape) {
            cancelSignIn();
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            return false;
        // True swallows the key, false lets the digit through. Tab and Ctrl+V are swallowed too,
        // so neither leaves the field nor pastes into it.
        default:
            // Any other key leaves the text as it was.
            return digitOfKey(code) < 0 || !isPlainKey(key->modifiers());
        }
    }
    // Enter needs no case here, since a valid digit has already opened the player panel through
    // textChanged.
    if (watched == m_txtNumPlayers) {
        if (code == Qt::Key_Up) {
            m_txtTableNo->setFocus();
            return true;
        }
        if (code == Qt::Key_Escape) {
            closeTableEntry();
            return true;
        }
        return false;
    }
    return rowKey(watched, key);
}

// Asks about a reservation, stores the sign-in and acts on the outcome. The pending alarm is
// stored with it, so the alarm may be cleared, by cancelSignIn, after the store and not before.
void SignInPanel::signInTable(int tableNo, int players)
{
    m_shell.trace(QStringLiteral("signInTable(") + QString::number(tableNo) + u','
                  + QString::number(players) + u')');
    const PendingAlarm& alarm = m_shell.pendingAlarm();
    const QString reserved =
        m_shell.reservationQuestion(tableNo, alarm.set ? int(alarm.minutes) : 0);
    if (!reserved.isEmpty()
        && m_services.dialogs.message(m_floor, reserved, MessageKind::QuestionDefaultNo)
               != DialogButton::Yes)
        return; // the panel stays as typed: another table, or Esc
    QList<PlayerEntry> entries;
    // The list counts from 0 and the boxes from 1, so entries[0] is player 1. Empty boxes go in as
    // empty texts and keep the places of the players after them.
    for (int i = 1; i <= players && i <= kMaxPlayersAtTable; ++i)
        entries.append({m_txtMemberNo[i]->text(), m_txtPlayerName[i]->text()});
    SignInOutcome outcome;
    try {
        // The leading :: picks the free function, which the member of the same name would
        // otherwise hide.
        outcome = ::signInTable(m_services.db, m_services.clock, tableNo, entries,
                                m_shell.pendingAlarm(), m_services.db.workstation());
    } catch (const DbError& e) {
        // Nothing was stored; the panel stays as it was for another try or Esc.
        m_services.dialogs.critical(m_floor, e.text(), tr("Database Error"));
        return;
    }
    if (outcome == SignInOutcome::TableMissing) {
        m_services.dialogs.warn(m_floor,
                                QString::number(tableNo) + tr(" is not a valid table number."),
                                tr("Invalid Table Number"));
        cancelSignIn();
        return;
    }
    if (outcome == SignInOutcome::TableOccupied) {
        // Another desk of a shared hall signed it in while this one was typing.
        cancelSignIn();
        QString where;
        // The place is extra information: if it cannot be read, where stays empty and the message
        // says "another workstation".
        try {
            where = signedInAt(m_services.db, tableNo);
        } catch (const DbError&) {
        }
        m_services.dialogs.inform(m_floor,
                                  tr("Table %1 was signed in at %2")
                                      .arg(tableNo)
                                      .arg(where.isEmpty() ? tr("another workstation") : where),
                                  tr("Table Signed In"));
        announceTablesChanged(m_services, {tableNo}, Repricing::None);
        // Comes after cancelSignIn, which puts the general help frame back and would replace the
        // one the status panel shows.
        m_shell.showTableStatus(tableNo);
        return;
    }
    // The end after a successful store too: everything is on file, and this closes the panels and
    // clears the alarm before the change is announced.
    cancelSignIn();
    announceTablesChanged(m_services, {tableNo}, Repricing::Now);
}

// Brings floor and shell back to idle from either step. The two tests let it run with just the
// entry open or with the player panel as well.
void SignInPanel::cancelSignIn()
{
    m_shell.pendingAlarm().clear();
    if (playerPanelVisible())
        closePlayerSignIn();
    if (entryVisible())
        closeTableEntry();
    m_shell.showHelpFrame(HelpFrame::General);
    m_shell.setFileAndUtilitiesEnabled(true);
}

// Undoes beginTableEntry. Both fields are enabled again, since openPlayerSignIn may have disabled
// them; the handlers ignore the empty texts that clearing sends.
void SignInPanel::closeTableEntry()
{
    m_floor->setInTabOrder(true);
    m_txtNumPlayers->setEnabled(true);
    m_txtNumPlayers->clear();
    m_txtTableNo->setEnabled(true);
    m_txtTableNo->clear();
    m_picSignTable->hide();
    m_floor->enableTableButtons(true);
}

// Empties all the rows, not just those shown, so no name or member number of this party is left
// for the next one.
void SignInPanel::closePlayerSignIn()
{
    for (int i = 1; i <= kMaxPlayersAtTable; ++i) {
        m_lblPlayerNo[i]->hide();
        m_memberMarks[i].clear();
        m_lblMemberCheck[i]->hide();
        for (QLineEdit* box : {m_txtMemberNo[i], m_txtPlayerName[i]}) {
            box->clear();
            box->setEnabled(false);
            box->hide();
            setFieldBackground(box, kWhite);
        }
    }
    m_rowsShown = 0;
    m_picPlayerSignIn->hide();
}
