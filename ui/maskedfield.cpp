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
    if (event->text().contains(kShownBlank)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
