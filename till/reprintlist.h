#pragma once

#include <memory>
#include <optional>

#include <QStringList>
#include <QVariantList>

#include "data/keysetpager.h"

class Clock;
class Database;

// Which closed-till records the reprint panel lists.
enum class ReprintRange {
    Recent, // closed today or on one of the 15 calendar days before today
    All,
};

inline constexpr int kReprintDays = 15;

// The closed-till records of the range in ascending report number, read a page at a time.
std::unique_ptr<KeysetPager> reprintListPager(Database& db, const Clock& clock,
                                              ReprintRange range);
// One record's list line, from the values the pager reads:
// "RN = 12    Till Number = A1    Closed Date=12/22/2026 6:30:05 PM".
QString reprintListLine(const QVariantList& values);

// Every line of the range (the panel reads pages). Throws DbError.
QStringList reprintListLines(Database& db, const Clock& clock, ReprintRange range);

// The report number typed into the reprint panel's field: the whole number its digits
// spell, prompt characters dropped. Nothing when no digit was typed or the number is beyond
// 32 bits; such a number is never on file.
std::optional<qint32> reprintNumberFromMaskText(const QString& maskText);
