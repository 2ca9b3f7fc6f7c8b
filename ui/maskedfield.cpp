#include "ui/maskedfield.h"

#include <QKeyEvent>

MaskedField::MaskedField(int digits, QWidget* parent)
    : QLineEdit(parent)
{
    setDigitCount(digits);
}

void MaskedField::setDigitCount(int digits)
{
    m_digits = qMax(1, digits);
    // "0" is an optional digit; after ";" comes the character shown in blank positions: a
    // space on screen, so "5" reads "5" and not "5___"; maskText() still names them "_".
    setInputMask(QString(m_digits, QLatin1Char('0')) + QLatin1Char(';') + kShownBlank);
}

QString MaskedField::maskText() const
{
    QString text = displayText();
    text.replace(kShownBlank, kPrompt);
    return text;
}

QString MaskedField::digitsOnly() const
{
    QString digits;
    for (const QChar c : displayText()) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}

void MaskedField::keyPressEvent(QKeyEvent* event)
{
    // The blanks are drawn as spaces, but the keys keep their meaning: "_" blanks the position
    // at the caret, as the prompt character always did, and a space is refused like any other
    // character that is not a digit (typed over a selection it still takes the selection).
    const QString text = event->text();
    if (text == QString(kPrompt) || text == QString(kShownBlank)) {
        const bool blank = text == QString(kPrompt);
        QKeyEvent mapped(event->type(), blank ? Qt::Key_Space : Qt::Key_X, event->modifiers(),
                         blank ? QString(kShownBlank) : QStringLiteral("x"));
        QLineEdit::keyPressEvent(&mapped);
        event->setAccepted(mapped.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}
