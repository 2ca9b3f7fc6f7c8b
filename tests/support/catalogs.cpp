/*
 * Describes the columns of the schema's tables as text lines that can be compared between SQLite
 * and PostgreSQL. columnCatalog picks a reader by the engine of the database; both readers walk
 * schemaTableNames in the same order, query the engine's own catalog, reduce what they find to
 * shared words and let line() do the formatting. What the engines report differently, such as key
 * columns, casts in defaults and column numbers, is evened out in the readers before that call.
 */
#include "tests/support/catalogs.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "data/columns.h"
#include "data/database.h"

namespace {

QString line(const QString& table, const QString& column, int ordinal, const QString& cls,
             bool notNull, QString dflt, const QString& key, bool nocase, int checks)
{
    // Each arg call fills the lowest-numbered places still open, so the calls have to stay in the
    // order %1 to %9.
    return QStringLiteral("%1.%2 #%3 %4 %5 default=%6 %7 %8 checks=%9")
        .arg(table.toLower(), column.toLower())
        .arg(ordinal)
        .arg(cls, notNull ? QStringLiteral("notnull") : QStringLiteral("null"), dflt, key,
             nocase ? QStringLiteral("nocase") : QStringLiteral("exact"))
        .arg(checks);
}

// The definition of one column in a CREATE TABLE text written one column a line.
QString columnDefinition(const QString& createSql, const QString& column)
{
    for (const QString& l : createSql.split(u'\n')) {
        QString t = l.trimmed();
        if (t.startsWith(u'"'))
            t = t.mid(1);
        // The character after the name must be a blank or a closing quote, so looking for phone
        // passes over a line that defines phone2. A name that ends its line gives a null character
        // and does not match either.
        if (t.startsWith(column, Qt::CaseInsensitive)) {
            const QChar after = column.size() < t.size() ? t[column.size()] : QChar();
            if (after == u' ' || after == u'"')
                return l;
        }
    }
    return QString();
}

QStringList fileCatalog(Database& db)
{
    QStringList out;
    for (const QString& table : schemaTableNames()) {
        QSqlQuery create = db.read(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"),
            {table});
        const QString createSql = create.next() ? create.value(0).toString() : QString();
        QStringList unique;
        // Origin 'u' keeps the indexes SQLite made for UNIQUE constraints and leaves out those of
        // primary keys and of CREATE INDEX.
        QSqlQuery indexes = db.read(QStringLiteral(
            "SELECT ii.name FROM pragma_index_list(?) il, pragma_index_info(il.name) ii "
            "WHERE il.\"unique\" = 1 AND il.origin = 'u'"), {table});
        while (indexes.next())
            unique << indexes.value(0).toString().toLower();
        QSqlQuery info = db.read(QStringLiteral(
            "SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"),
            {table});
        while (info.next()) {
            const QString name = info.value(1).toString();
            const QString def = columnDefinition(createSql, name);
            const QString type = info.value(2).toString().toUpper();
            const QString cls = type == u"TEXT" ? QStringLiteral("text")
                                : type == u"REAL" ? QStringLiteral("real")
                                                  : QStringLiteral("integer");
            QString key = QStringLiteral("-");
            // The pk value is the column's place in the primary key counted from 1, and 0 outside
            // it, so every column of a key over several columns passes this test.
            if (info.value(5).toInt() > 0)
                key = def.contains(QLatin1String("AUTOINCREMENT")) ? QStringLiteral("auto")
                                                                   : QStringLiteral("pk");
            else if (unique.contains(name.toLower()))
                key = QStringLiteral("unique");
            // SQLite can report a key column as nullable when NOT NULL is not written out, while
            // PostgreSQL makes key columns not null; counting pk as notnull makes the lines agree.
            const bool pk = info.value(5).toInt() > 0;
            out << line(table, name, info.value(0).toInt(), cls,
                        info.value(3).toInt() != 0 || pk,
                        info.value(4).isNull() ? QStringLiteral("none") : info.value(4).toString(),
                        key, def.contains(QLatin1String("COLLATE NOCASE")),
                        static_cast<int>(def.count(QLatin1String("CHECK"))));
        }
    }
    return out;
}

QStringList serverCatalog(Database& db)
{
    QStringList out;
    for (const QString& table : schemaTableNames()) {
        const QString t = table.toLower();
        // The key letters in column 6 come only from constraints on this single column, so column
        // 8 looks separately for membership in a primary key of any width. The lower-case table
        // name is bound three times: twice for the CHECK names and once for to_regclass, which
        // gives null for an unknown table and so no rows.
        QSqlQuery info = db.read(QStringLiteral(
            "SELECT a.attnum, a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, "
            "pg_get_expr(d.adbin, d.adrelid), a.attidentity <> '', "
            "(SELECT string_agg(c.contype::text, '') FROM pg_constraint c "
            " WHERE c.conrelid = a.attrelid AND c.contype IN ('p', 'u') "
            " AND c.conkey = ARRAY[a.attnum]), "
            // A column's own CHECK is named after it; one that reads other columns too is
            // named after the table, and belongs to the last column it reads.
            "(SELECT count(*) FROM pg_constraint c WHERE c.conrelid = a.attrelid "
            " AND c.contype = 'c' AND (c.conname LIKE ? || '_' || a.attname || '_check%' "
            " OR (c.conname ~ ('^' || ? || '_check[0-9]*$') "
            "     AND a.attnum = (SELECT max(k) FROM unnest(c.conkey) AS k)))), "
            "(SELECT count(*) FROM pg_constraint c WHERE c.conrelid = a.attrelid "
            " AND c.contype = 'p' AND a.attnum = ANY (c.conkey)) "
            "FROM pg_attribute a LEFT JOIN pg_attrdef d "
            " ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
            "WHERE a.attrelid = to_regclass(?) AND a.attnum > 0 AND NOT a.attisdropped "
            "AND a.attname <> 'rowid' ORDER BY a.attnum"), {t, t, t});
        // Counted here because attnum starts at 1 and keeps gaps for dropped columns, whereas
        // SQLite's cid starts at 0 and has none.
        int ordinal = 0;
        while (info.next()) {
            const QString type = info.value(2).toString();
            const QString cls = type == u"citext" || type == u"text" ? QStringLiteral("text")
                                : type == u"double precision"        ? QStringLiteral("real")
                                                                     : QStringLiteral("integer");
            QString dflt = info.value(4).isNull() ? QStringLiteral("none")
                                                  : info.value(4).toString();
            // '-1'::citext is the file's '-1'.
            static const QRegularExpression cast(QStringLiteral("::[a-z ]+$"));
            // Only a cast at the very end goes. The blank in the pattern lets a two-word type
            // match, so '0'::double precision becomes '0'.
            dflt.remove(cast);
            const QString keys = info.value(6).toString();
            const bool inPrimaryKey = info.value(8).toInt() > 0;
            QString key = QStringLiteral("-");
            // Identity is tested first, since an auto-numbered key column is also in the primary
            // key and the file reader calls it auto as well.
            if (info.value(5).toBool())
                key = QStringLiteral("auto");
            else if (inPrimaryKey)
                key = QStringLiteral("pk");
            else if (keys.contains(u'u'))
                key = QStringLiteral("unique");
            out << line(table, info.value(1).toString(), ordinal++, cls, info.value(3).toBool(),
                        dflt, key, type == u"citext", info.value(7).toInt());
        }
    }
    return out;
}

} // namespace

QStringList columnCatalog(Database& db)
{
    return db.engine() == Database::Engine::File ? fileCatalog(db) : serverCatalog(db);
}
