#pragma once

#include <QString>

// The weekdays in the operator's language, 1 = Monday .. 7 = Sunday: "Monday", and the short
// form the screens show and take, "Mon" ("Mo" in German, "lun" in Spanish and French).
QString weekdayName(int weekday);
QString weekdayAbbreviation(int weekday);

// A set of weekdays (Monday = 1, Tuesday = 2, .. Sunday = 64) in their short forms, "Mon Thu".
QString weekdaysText(int weekdays, const QString& separator = QStringLiteral(" "));

// One typed weekday, 1..7, else 0: the short form in the operator's language or in English, or
// a longer word that begins with it ("Thursday", "Donnerstag"), in any case, accents and a closing
// point left out ("mie", "Mo."). A word two days begin is no weekday.
int weekdayTyped(const QString& word);
// "Mon,Thu" or "Mo Do" as a set of weekdays; 0 when any word is not a weekday.
int weekdaysTyped(const QString& text);
