#pragma once

#include <optional>

#include <QStringList>

class Clock;
class Database;

// Which closed-till records the reprint panel lists.
enum class ReprintRange {
    Recent, // closed today or on one of the 15 calendar days before today
    All,
};

inline constexpr int kReprintDays = 15;

// One list line per closed-till record, in ascending report number:
// "RN = 12    Till Number = A1    Closed Date=12/22/2026 6:30:05 PM". Throws DbError.
QStringList reprintListLines(Database& db, const Clock& clock, ReprintRange range);

// The report number typed into the reprint panel's field: the whole number its digits
// spell, prompt characters dropped. Nothing when no digit was typed or the number is beyond
// 32 bits; such a number is never on file.
std::optional<qint32> reprintNumberFromMaskText(const QString& maskText);
