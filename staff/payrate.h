#pragma once

#include <QString>

// The employee screen shows the hourly pay rate as money text. A rate that two decimals do
// not hold exactly is shown with as many as it needs, so reading the text back gives the
// same rate and an employee stored again unchanged keeps it.
QString payRateText(double rate);

// The pay rate in a box's text: the screen's own form (currency sign, grouping, the
// negative style of the workstation's currency format) or a number as typed; otherwise the
// number at the start of the text, 0 when there is none. An empty text is 0.
double payRateFromText(const QString& text);
