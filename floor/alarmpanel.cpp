/*
 * Takes one limit, minutes or money, from the operator and puts it in the shell's pending alarm.
 * setAlarm() opens the panel with empty fields; Enter or Down leads from the minutes to the amount
 * and from there to the question, which disables both fields. While the question shows, keys come
 * in through alarmKeys() instead of the event filter: Y reads the fields in confirm(), N opens
 * them again. The pending alarm is written in confirm() alone, so leaving a field with Esc keeps
 * it as it was.
 */
#include "floor/alarmpanel.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "core/services.h"
#include "data/hallformat.h"
#include "data/typedtext.h"
#include "floor/floorshell.h"
#include "ui/dialogs.h"
#include "ui/keys.h"
#include "ui/panelcolors.h"
#include "ui/placedcontrols.h"
#include "ui/twips.h"

namespace {

constexpr int kPanelWidth = 4200;
constexpr int kPanelHeight = 1800;
// The largest value of the qint16 that holds the minutes in AlarmEntry.
constexpr qint64 kMostMinutes = 32767;

} // namespace

bool isAlarmMinutesText(const QString& text)
{
    // Empty text matches as well, so a field left blank is not treated as a mistake.
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    return digits.match(text).hasMatch();
}

bool isAlarmAmountText(const QString& text)
{
    return !firstDisallowedAmountCharacter(text).has_value();
}

// Sorts the two texts by which of them is filled before reading any number. Emptiness alone
// decides: "0" in one field and "5" in the other already count as both kinds. With both empty the
// outcome stays None.
AlarmEntry readAlarmEntry(const QString& minutesText, const QString& amountText)
{
    AlarmEntry entry;
    const bool minutes = !minutesText.isEmpty();
    const bool amount = !amountText.isEmpty();
    if (minutes && amount) {
        entry.outcome = AlarmEntry::Outcome::BothKinds;
    } else if (minutes) {
        const std::optional<qint32> value = leadingInt32(minutesText);
        // A text that gives no number is refused like one that is too large. 32767 passes and
        // 32768 does not, which keeps the cast below from wrapping to a negative limit.
        if (!value || *value > kMostMinutes) {
            entry.outcome = AlarmEntry::Outcome::TooManyMinutes;
        } else {
            entry.outcome = AlarmEntry::Outcome::TimeLimit;
            entry.minutes = static_cast<qint16>(*value);
        }
    } else if (amount) {
        entry.outcome = AlarmEntry::Outcome::CostLimit;
        entry.amount = leadingAmount(amountText);
    }
    return entry;
}

AlarmPanel::AlarmPanel(Services& services, FloorShell& shell, QWidget* floor)
    : QObject(floor), m_services(services), m_shell(shell), m_floor(floor)
{
    m_picAlarm = new QFrame(floor);
    m_picAlarm->setObjectName(QStringLiteral("picAlarm"));
    m_picAlarm->setFrameShape(QFrame::Panel);
    m_picAlarm->setFrameShadow(QFrame::Raised);
    m_picAlarm->setAutoFillBackground(true);
    usePanelColors(m_picAlarm);
    // Holds the focus while the question waits, so "Y" and "N" reach the sign-in keys.
    m_picAlarm->setFocusPolicy(Qt::ClickFocus);
    placedLabel(QStringLiteral("Label30"), tr("Set one of the alarm amounts:"), m_picAlarm, 100, 80,
                kPanelWidth - 200);
    QLabel* label31 =
        placedLabel(QStringLiteral("Label31"), tr("Number of Minutes"), m_picAlarm, 200, 480, 2000);
    m_txtAlarmMinutes = placedField(QStringLiteral("txtAlarmMinutes"), m_picAlarm, 5, 2600, 480, 1000);
    label31->setBuddy(m_txtAlarmMinutes);
    QLabel* label32 = placedLabel(QStringLiteral("Label32"),
                                  tr("Amount %1").arg(hallFormat().currencySymbol), m_picAlarm,
                                  200, 880, 2000);
    m_txtAlarmAmount = placedField(QStringLiteral("txtAlarmAmount"), m_picAlarm, 6, 2600, 880, 1000);
    label32->setBuddy(m_txtAlarmAmount);
    m_lblAlarmCorrect =
        placedLabel(QStringLiteral("lblAlarmCorrect"), tr("Is the information correct? (Y/N)"),
                    m_picAlarm, 200, 1320, kPanelWidth - 400);
    m_lblAlarmCorrect->hide();
    m_txtAlarmMinutes->installEventFilter(this);
    m_txtAlarmAmount->installEventFilter(this);
    // The amount is checked at each change, the minutes not until their field loses the focus, in
    // eventFilter().
    connect(m_txtAlarmAmount, &QLineEdit::textChanged, this, &AlarmPanel::onAmountChanged);
    m_picAlarm->resize(twipsToPixels(kPanelWidth), twipsToPixels(kPanelHeight));
    m_picAlarm->hide();
}

bool AlarmPanel::isVisible() const
{
    // Asks for the panel's own hidden flag, so the answer does not depend on whether the floor
    // around it is on screen.
    return !m_picAlarm->isHidden();
}

bool AlarmPanel::questionShown() const
{
    return isVisible() && !m_lblAlarmCorrect->isHidden();
}

void AlarmPanel::setAlarm()
{
    m_shell.trace(QStringLiteral("setAlarm()"));
    // An earlier question may have left the fields disabled, and a disabled field could not take
    // the focus below.
    m_txtAlarmMinutes->setEnabled(true);
    m_txtAlarmAmount->setEnabled(true);
    {
        const QSignalBlocker b(m_txtAlarmAmount);
        m_txtAlarmMinutes->clear();
        m_txtAlarmAmount->clear();
    }
    m_lblAlarmCorrect->hide();
    // Centred anew at each opening, because the floor may have changed its size since the last
    // one.
    m_picAlarm->move((m_floor->width() - m_picAlarm->width()) / 2,
                     (m_floor->height() - m_picAlarm->height()) / 2);
    m_picAlarm->show();
    m_picAlarm->raise();
    m_txtAlarmMinutes->setFocus();
}

void AlarmPanel::hidePanel()
{
    // Has to be noted before hiding, which takes the focus away from the panel. isAncestorOf()
    // does not count the panel itself, hence the second test. The floor gets the focus only if the
    // panel had it, so a control elsewhere keeps its own.
    const bool hadFocus = m_picAlarm->isAncestorOf(QApplication::focusWidget())
                          || m_picAlarm->hasFocus();
    m_lblAlarmCorrect->hide();
    m_picAlarm->hide();
    m_txtAlarmMinutes->setEnabled(true);
    m_txtAlarmAmount->setEnabled(true);
    if (hadFocus)
        m_floor->setFocus();
}

void AlarmPanel::onAmountChanged(const QString& text)
{
    // One refused character empties the whole field. Clearing signals a change once more, but
    // empty text has nothing to refuse, so this does not go on.
    if (!isAlarmAmountText(text))
        m_txtAlarmAmount->clear();
}

void AlarmPanel::askQuestion()
{
    // Disabled fields keep the texts fixed between the question and the answer, so confirm() reads
    // what the operator was asked about.
    m_txtAlarmMinutes->setEnabled(false);
    m_txtAlarmAmount->setEnabled(false);
    m_lblAlarmCorrect->show();
    m_picAlarm->setFocus();
}

// Takes the question back and starts again at the minutes. The texts are kept when the operator
// only wants to correct them and emptied when both kinds were filled in.
void AlarmPanel::backToFields(bool emptyThem)
{
    m_lblAlarmCorrect->hide();
    m_txtAlarmMinutes->setEnabled(true);
    m_txtAlarmAmount->setEnabled(true);
    if (emptyThem) {
        const QSignalBlocker b(m_txtAlarmAmount);
        m_txtAlarmMinutes->clear();
        m_txtAlarmAmount->clear();
    }
    // Comes after enabling, since a disabled field does not accept the focus.
    m_txtAlarmMinutes->setFocus();
}

void AlarmPanel::confirm()
{
    // The fields are read here for the first time as numbers. The two refusals return with the
    // panel still open; the other outcomes update the pending alarm and close it.
    const AlarmEntry entry = readAlarmEntry(m_txtAlarmMinutes->text(), m_txtAlarmAmount->text());
    PendingAlarm& pending = m_shell.pendingAlarm();
    switch (entry.outcome) {
    case AlarmEntry::Outcome::BothKinds:
        m_services.dialogs.inform(m_floor, tr("You can only set one type of alarm."),
                                  tr("Alarm Error"));
        backToFields(true);
        return;
    case AlarmEntry::Outcome::TooManyMinutes:
        m_services.dialogs.inform(m_floor, tr("The number of minutes can be at most 32767."),
                                  tr("Alarm Error"));
        backToFields(false);
        // Selected after backToFields() has set the focus, so the next digit typed replaces the
        // refused number.
        m_txtAlarmMinutes->selectAll();
        return;
    case AlarmEntry::Outcome::TimeLimit:
        pending.set = true;
        pending.minutes = entry.minutes;
        // The other kind is reset in both cases, so a limit from an earlier entry does not remain
        // beside the new one.
        pending.amount = Currency();
        break;
    case AlarmEntry::Outcome::CostLimit:
        pending.set = true;
        pending.minutes = 0;
        pending.amount = entry.amount;
        break;
    case AlarmEntry::Outcome::None:
        pending.set = false;
        break;
    }
    hidePanel();
}

bool AlarmPanel::alarmKeys(QKeyEvent* key)
{
    if (!questionShown())
        return false;
    // Keys with modifiers that isPlainKey() does not accept stay with the caller, even while the
    // question waits.
    if (!isPlainKey(key->modifiers()))
        return false;
    switch (key->key()) {
    case Qt::Key_Y:
        confirm();
        break;
    case Qt::Key_N:
        backToFields(false);
        break;
    default:
        break; // Esc included: the fields are disabled, and only Y or N answers
    }
    return true;
}

// Moves between the two fields; a key that is not handled here goes on to the field as ordinary
// typing.
bool AlarmPanel::fieldKey(QObject* watched, QKeyEvent* key)
{
    const int code = key->key();
    if (code == Qt::Key_Escape) {
        hidePanel();
        return true;
    }
    const bool next = isEnterOrDownKey(code);
    if (watched == m_txtAlarmMinutes && next) {
        m_txtAlarmAmount->setFocus();
        return true;
    }
    if (watched == m_txtAlarmAmount && next) {
        // Enter on two empty fields means no alarm is wanted, so there is nothing to confirm.
        if (m_txtAlarmMinutes->text().isEmpty() && m_txtAlarmAmount->text().isEmpty())
            hidePanel();
        else
            askQuestion();
        return true;
    }
    if (watched == m_txtAlarmAmount && code == Qt::Key_Up) {
        m_txtAlarmMinutes->setFocus();
        return true;
    }
    return false;
}

bool AlarmPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return fieldKey(watched, static_cast<QKeyEvent*>(event));
    // Typing is not checked in between: "12a" stays visible until the focus leaves and is then
    // cleared as a whole. The event itself still reaches the field.
    if (event->type() == QEvent::FocusOut && watched == m_txtAlarmMinutes
        && !isAlarmMinutesText(m_txtAlarmMinutes->text()))
        m_txtAlarmMinutes->clear();
    return false;
}
