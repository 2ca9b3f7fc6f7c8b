/*
 * Asks in two steps where players shall move: first the table number, then a Y/N question. open()
 * resets the box to the first step, Enter in the number field leads through ask() to the question,
 * and answered() either emits confirmed or goes back to the number. Just one of the two fields is
 * enabled at a time, which keeps the steps apart. The box moves nobody itself; that is left to
 * whoever receives confirmed.
 */
#include "floor/moveplayerbox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/keys.h"
#include "ui/panelcolors.h"
#include "ui/placedcontrols.h"
#include "ui/twips.h"

namespace {

constexpr int kWidth = 5000;

} // namespace

MovePlayerBox::MovePlayerBox(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("picMovePlayer"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    usePanelColors(this);
    m_title = placedLabel(QStringLiteral("lblMoveTitle"), QString(), this, 100, 80, kWidth - 200);
    m_title->setAlignment(Qt::AlignCenter);
    QLabel* tableLabel = placedLabel(QString(), tr("To Table Number :"), this, 200, 500, 2400);
    m_txtMoveTable = placedField(QStringLiteral("txtMoveTable"), this, 2, 2700, 500, 500);
    tableLabel->setBuddy(m_txtMoveTable);
    m_lblMoveQuestion =
        placedLabel(QStringLiteral("lblMoveQuestion"), QString(), this, 200, 900, 4000);
    m_txtMoveAnswer = placedField(QStringLiteral("txtMoveAnswer"), this, 1, 4300, 900, 400);
    m_txtMoveAnswer->setAccessibleName(tr("Move? (Y/N)"));
    for (QLineEdit* f : {m_txtMoveTable, m_txtMoveAnswer})
        f->installEventFilter(this);
    // The answer acts as soon as it is typed, without Enter. textChanged also fires when code
    // changes the text, hence the signal blockers around the clear() calls on this field.
    connect(m_txtMoveAnswer, &QLineEdit::textChanged, this, &MovePlayerBox::answered);
    resize(twipsToPixels(kWidth), twipsToPixels(1400));
    hide();
}

void MovePlayerBox::open(int tableNo, int playerNo)
{
    m_tableNo = tableNo;
    m_playerNo = playerNo;
    m_title->setText(playerNo == 0 ? tr("Move Table %1").arg(tableNo)
                                   : tr("Move Player %1").arg(playerNo));
    m_txtMoveTable->setEnabled(true);
    m_txtMoveTable->clear();
    m_lblMoveQuestion->clear();
    {
        const QSignalBlocker quiet(m_txtMoveAnswer);
        m_txtMoveAnswer->clear();
    }
    m_txtMoveAnswer->setEnabled(false);
    show();
    raise();
    m_txtMoveTable->setFocus();
}

// Hides QWidget::close(), which is not virtual: a call through a QWidget pointer would not hand
// the focus back to the parent.
void MovePlayerBox::close()
{
    hide();
    if (parentWidget())
        parentWidget()->setFocus();
}

void MovePlayerBox::ask()
{
    bool ok = false;
    const int to = m_txtMoveTable->text().toInt(&ok);
    // An empty field fails the conversion too, and the box goes on waiting for a number. Whether
    // such a table exists is not tested here.
    if (!ok)
        return;
    // The last arg(to) serves both texts. For player 3 and table 12 the inner arg has already
    // replaced %1 by 3, so 12 goes into %2; in the whole-table text it goes into %1.
    m_lblMoveQuestion->setText((m_playerNo == 0
                                    ? tr("Move the whole table to table %1? (Y/N)")
                                    : tr("Move player %1 to table %2? (Y/N)").arg(m_playerNo))
                                   .arg(to));
    // Locked while the question stands, so the number read after Y is the one the question named.
    m_txtMoveTable->setEnabled(false);
    m_txtMoveAnswer->setEnabled(true);
    m_txtMoveAnswer->setFocus();
}

void MovePlayerBox::answered(const QString& text)
{
    if (text.isEmpty())
        return;
    if (text.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0) {
        // ask() has already accepted this text as a number, so the conversion is not tested again.
        // The box closes before the signal, so receivers run with it hidden and may move the focus
        // themselves.
        const int to = m_txtMoveTable->text().toInt();
        close();
        emit confirmed(m_playerNo, to);
        return;
    }
    // Any other answer: type the number again.
    {
        const QSignalBlocker quiet(m_txtMoveAnswer);
        m_txtMoveAnswer->clear();
    }
    m_txtMoveAnswer->setEnabled(false);
    m_lblMoveQuestion->clear();
    m_txtMoveTable->setEnabled(true);
    m_txtMoveTable->selectAll();
    m_txtMoveTable->setFocus();
}

bool MovePlayerBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Keys without printable text, such as Backspace or the arrows, pass on to the field; a
    // printable character other than a digit is swallowed.
    if (watched == m_txtMoveTable) {
        if (isEnterKey(key->key())) {
            ask();
            return true;
        }
        // Digits only.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()
            && !key->text().at(0).isDigit())
            return true;
    }
    return false;
}
