/*
 * Locks rows of tblPoolTable by reading them with the clause forUpdate supplies; both public
 * functions go through hold, which fixes the table order.
 */
#include "tabletime/tablehold.h"

#include <algorithm>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

#include "data/database.h"
#include "data/dberror.h"
#include "data/enginesql.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tablehold)
};

void hold(Database& db, const QString& where, const QVariantList& values)
{
    // Checked before the lock clause, so a call outside a transaction fails even where there is
    // nothing to lock. A row lock lasts only as long as its transaction.
    if (!db.inTransaction())
        throw DbError(Texts::tr("Tables can only be held inside a transaction."));
    const QString lock = forUpdate(db);
    if (lock.isEmpty())
        return;
    QSqlQuery q = db.read(QStringLiteral("SELECT tableNo FROM tblPoolTable") + where
                              + QStringLiteral(" ORDER BY tableNo") + lock,
                          values);
    // Every row is held once the last one has been read.
    while (q.next()) {
    }
}

} // namespace

void holdTables(Database& db, QList<int> tableNos)
{
    std::sort(tableNos.begin(), tableNos.end());
    // std::unique drops only neighbouring duplicates, hence the sort first.
    tableNos.erase(std::unique(tableNos.begin(), tableNos.end()), tableNos.end());
    if (tableNos.isEmpty())
        return;
    QStringList marks;
    QVariantList values;
    for (int n : std::as_const(tableNos)) {
        marks << QStringLiteral("?");
        values << n;
    }
    hold(db, QStringLiteral(" WHERE tableNo IN (%1)").arg(marks.join(u',')), values);
}

void holdAllTables(Database& db)
{
    hold(db, QString(), {});
}
