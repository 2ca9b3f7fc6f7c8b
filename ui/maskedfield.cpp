#include "ui/maskedfield.h"

MaskedField::MaskedField(int digits, QWidget* parent)
    : QLineEdit(parent)
{
    setDigitCount(digits);
}

void MaskedField::setDigitCount(int digits)
{
    m_digits = qMax(1, digits);
    // "0" is an optional digit; after ";" comes the character shown in blank positions.
    setInputMask(QString(m_digits, QLatin1Char('0')) + QLatin1Char(';') + kPrompt);
}

QString MaskedField::maskText() const
{
    return displayText();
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
