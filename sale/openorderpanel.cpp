/*
 * Asks for the table and player an order is left open for. Each field is checked on two paths: by
 * key through fieldKey(), and by focus through the event filter when the operator leaves with Tab
 * or the mouse. Both end in the same accept methods, which empty a field with unusable text and
 * take the focus back to it. The panel stores no result; the screen reads the numbers from the
 * fields.
 */
#include "sale/openorderpanel.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "data/typedtext.h"
#include "sale/openorders.h"
#include "ui/focuscolors.h"
#include "ui/keys.h"

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The operator leaving a field by Tab or the mouse; the panel's own moves do not count.
bool operatorMove(const QFocusEvent* event)
{
    // setFocus() without an argument gives Qt::OtherFocusReason, so the moves made in this class
    // never match here and do not set off a second check.
    const Qt::FocusReason r = event->reason();
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason;
}

qint16 fieldNumber(const QLineEdit* field)
{
    // Text without a leading number reads as 0. The fields hold two characters at most, so the
    // narrowing to 16 bits loses nothing.
    return static_cast<qint16>(leadingInt32(field->text()).value_or(0));
}

} // namespace

OpenOrderPanel::OpenOrderPanel(QWidget* screen) : QFrame(screen)
{
    setObjectName(QStringLiteral("picOpenOrder"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(boldLabel(tr("Leave order opened for this player:"), this), 0, 0, 1, 2);
    m_txtTableNo = new QLineEdit(this);
    m_txtTableNo->setObjectName(QStringLiteral("txtTableNo"));
    m_txtTableNo->setMaxLength(2);
    m_txtPlayerNo = new QLineEdit(this);
    m_txtPlayerNo->setObjectName(QStringLiteral("txtPlayerNo"));
    m_txtPlayerNo->setMaxLength(1);
    auto* tableLabel = new QLabel(tr("Table"), this);
    tableLabel->setBuddy(m_txtTableNo);
    grid->addWidget(tableLabel, 1, 0);
    grid->addWidget(m_txtTableNo, 1, 1);
    auto* playerLabel = new QLabel(tr("Player"), this);
    playerLabel->setBuddy(m_txtPlayerNo);
    grid->addWidget(playerLabel, 2, 0);
    grid->addWidget(m_txtPlayerNo, 2, 1);
    m_lblOpenCorrect = boldLabel(tr("Is this information correct? (Y/N)"), this);
    m_lblOpenCorrect->setObjectName(QStringLiteral("lblOpenCorrect"));
    m_lblOpenCorrect->hide();
    grid->addWidget(m_lblOpenCorrect, 3, 0, 1, 2);
    for (QLineEdit* field : {m_txtTableNo, m_txtPlayerNo}) {
        installFocusColors(field);
        field->installEventFilter(this);
    }
    hide();
}

void OpenOrderPanel::begin()
{
    // The question may still be showing from the last use of the panel.
    m_lblOpenCorrect->hide();
    m_txtTableNo->clear();
    m_txtPlayerNo->clear();
    show();
    raise();
    m_txtTableNo->setFocus();
}

void OpenOrderPanel::askAgain()
{
    m_txtTableNo->clear();
    m_txtPlayerNo->clear();
    m_txtTableNo->setFocus();
}

qint16 OpenOrderPanel::tableNo() const
{
    return fieldNumber(m_txtTableNo);
}

qint16 OpenOrderPanel::playerNo() const
{
    return fieldNumber(m_txtPlayerNo);
}

bool OpenOrderPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The check waits for the event loop, because it may call setFocus(), which has to come after
    // the focus change now under way. With this as the timer's context, the call is dropped if the
    // panel is destroyed first.
    if (event->type() == QEvent::FocusOut && operatorMove(static_cast<QFocusEvent*>(event))) {
        if (watched == m_txtTableNo)
            QTimer::singleShot(0, this, [this] { acceptTableNo(); });
        else if (watched == m_txtPlayerNo)
            QTimer::singleShot(0, this, [this] { acceptPlayerNo(); });
    }
    // The field still has to handle its own focus event, so nothing is filtered out.
    return false;
}

bool OpenOrderPanel::acceptTableNo()
{
    const QString text = m_txtTableNo->text();
    // An empty field may be left, so the operator can move about freely; it then reads as 0. "7"
    // and "07" stay, "7a" is cleared.
    if (text.isEmpty() || isOpenOrderTableText(text))
        return true;
    m_txtTableNo->clear();
    m_txtTableNo->setFocus();
    return false;
}

bool OpenOrderPanel::acceptPlayerNo()
{
    const QString text = m_txtPlayerNo->text();
    if (text.isEmpty() || isOpenOrderPlayerText(text))
        return true;
    // The question referred to the number that is now being cleared.
    m_lblOpenCorrect->hide();
    m_txtPlayerNo->clear();
    m_txtPlayerNo->setFocus();
    return false;
}

bool OpenOrderPanel::fieldKey(QWidget* field, QKeyEvent* key)
{
    if (field == m_txtPlayerNo)
        return playerNoKey(key);
    if (field != m_txtTableNo)
        return false;
    const int code = key->key();
    // The key is used up even when the text is refused; the focus then stays in the table field.
    if (isEnterOrDownKey(code)) {
        if (acceptTableNo())
            m_txtPlayerNo->setFocus();
        return true;
    }
    if (code == Qt::Key_Escape) {
        emit cancelled();
        return true;
    }
    return false;
}

bool OpenOrderPanel::playerNoKey(QKeyEvent* key)
{
    const int code = key->key();
    // Returning false leaves the key to the line edit, which types the digit or moves the cursor.
    if (digitOfKey(code) >= 0 || key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
        return false;
    if (code == Qt::Key_Up) {
        if (acceptPlayerNo()) {
            m_txtTableNo->setFocus();
            // Three is more than the field can hold, so the whole number is selected and the next
            // digit typed replaces it.
            m_txtTableNo->setSelection(0, 3);
        }
        return true;
    }
    // Shows the question whatever the field holds, even nothing, and leaves the focus here.
    if (isEnterOrDownKey(code)) {
        m_lblOpenCorrect->show();
        return true;
    }
    if (code == Qt::Key_Escape) {
        emit cancelled();
        return true;
    }
    // Backspace and Delete are not named here, so they empty the field as well. So would Y or N,
    // which is why the screen has to take those before it passes keys on.
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false; // moving on, or a modifier on its way to a key
    default:
        m_txtPlayerNo->clear(); // any other key empties the field
        return true;
    }
}
