#include "settings/hallformatinput.h"

#include <QCoreApplication>

HallFormatCheck checkHallFormat(const HallFormatInput& in)
{
    HallFormatCheck check;
    const QString code = in.currencyCode.trimmed().toUpper();
    bool letters = code.size() == 3;
    for (const QChar c : code)
        letters = letters && c >= u'A' && c <= u'Z';
    if (!letters) {
        check.problem = QCoreApplication::translate(
            "HallFormatInput",
            "Please enter the currency's three-letter code, for example USD, EUR or GBP.");
        check.field = QStringLiteral("txtCurrencyCode");
        return check;
    }
    const QString symbol = in.currencySymbol.trimmed();
    bool plain = !symbol.isEmpty() && symbol.size() <= 5;
    for (const QChar c : symbol)
        plain = plain && !c.isDigit() && !c.isSpace() && c != u'.' && c != u',' && c != u'-'
                && c != u'(' && c != u')';
    if (!plain) {
        check.problem = QCoreApplication::translate(
            "HallFormatInput", "Please enter the currency symbol as receipts show it, 1 to 5 "
                               "characters without digits, blanks or separators.");
        check.field = QStringLiteral("txtCurrencySymbol");
        return check;
    }
    if (in.chosen.groupSeparator == QString(in.chosen.decimalSeparator)) {
        check.problem = QCoreApplication::translate(
            "HallFormatInput", "The thousands separator cannot be the decimal separator.");
        check.field = QStringLiteral("cboGroupSeparator");
        return check;
    }
    HallFormat f = in.chosen;
    f.currencyCode = code;
    f.currencySymbol = symbol;
    check.format = f;
    return check;
}
