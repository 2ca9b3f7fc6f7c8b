#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QString>

#include "tabletime/rateperiods.h"

// What the Rate Periods screen's fields hold, as typed.
struct RatePeriodInput
{
    QString name;
    std::array<bool, 8> days{}; // [1] Monday .. [7] Sunday
    QString start;
    QString end;
    QString firstDate; // empty: none
    QString lastDate;
    bool allTables = true;
    QString tables; // "1, 3, 5-7"
    bool membersOnly = false;
    bool usePercent = false;
    QString percent;
    std::array<QString, RatePeriod::kMaxPlayers + 1> rates{}; // [1..9]
};

struct RatePeriodRefusal
{
    QString message;
    RatePeriodField field;
    int rate = 0; // the rate field (1..9) for RatePeriodField::Rate
    int character = -1; // the first character a rate may not hold
};

// The rule the fields describe (id 0; the screen sets the id of the rule being changed), or
// why it cannot be stored. tablesOnFloor: the tables that exist.
struct RatePeriodReading
{
    std::optional<RatePeriod> period;
    std::optional<RatePeriodRefusal> refusal;
};
RatePeriodReading readRatePeriodInput(const RatePeriodInput& input,
                                      const QList<int>& tablesOnFloor);

// A rate as its field shows it: "8.00", "7.50", "0.0667".
QString rateFieldText(Currency rate);

// A rule back into the fields, for changing it.
RatePeriodInput ratePeriodInputOf(const RatePeriod& period);

// "1, 3, 5-7" as table numbers, ascending; none when the text is not such a list.
std::optional<QList<int>> readTableList(const QString& text);
QString tableListText(const QList<int>& tables);
