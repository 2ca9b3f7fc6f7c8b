#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Which backup copies are kept: every copy of today, then the last copy of each of the last
// `days` days before today, of each of the last `weeks` weeks (Monday to Sunday, this week
// counted as the first) and of each of the last `months` calendar months (this month the
// first). The newest copy is always kept, however old. A copy whose name is dated after now
// (written while the computer's clock was ahead) belongs to no day and is never kept.
struct BackupRetention
{
    int days = 7;
    int weeks = 4;
    int months = 12;
    // The copies together take at most this share of (the free space + their own size); the
    // oldest go first. The newest is kept even when it alone is larger.
    int diskSharePercent = 25;

    bool operator==(const BackupRetention&) const = default;
};

struct BackupCopy
{
    QString path;
    QDateTime moment; // from its name
    qint64 size = 0;
};

struct RetentionOutcome
{
    QList<BackupCopy> kept;    // oldest first
    QList<BackupCopy> removed; // those past the rule by age or by share, oldest first
    QList<BackupCopy> ahead;   // dated after now; also in removed
};

// Applies the rule to copies (any order) at the moment now. incoming is the size of a copy
// about to be written (0 when none): the share then leaves room for it. freeSpace is what
// the disk has free now.
RetentionOutcome applyRetention(const QList<BackupCopy>& copies, const QDateTime& now,
                                const BackupRetention& rule, qint64 freeSpace,
                                qint64 incoming = 0);
