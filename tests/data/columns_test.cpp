/*
 * Holds the column descriptions read from the schema text against what SQLite reports for a file
 * created from it, and pins down how one definition line becomes a logical type. The first test
 * takes the real schema down both routes and compares them table by table. The second puts single
 * definition lines into a small made-up table. The last covers the splitting of a script into
 * statements, where comments go but quoted text must stay.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QSqlQuery>

#include "data/columns.h"
#include "data/schema.h"
#include "tests/support/testdb.h"

namespace {

// The storage class SQLite is told for each logical type.
QString storageOf(ColumnType type)
{
    // The default takes in every type kept as an integer, among them Currency, YesNo and
    // AutoNumber. A new type stored otherwise needs its own case here, or the comparison of its
    // columns below fails.
    switch (type) {
    case ColumnType::Text:
    case ColumnType::DateTime:
        return QStringLiteral("TEXT");
    case ColumnType::Double:
        return QStringLiteral("REAL");
    default:
        return QStringLiteral("INTEGER");
    }
}

} // namespace

// The column list the record sets convert by is the file's own: same tables, same columns in
// the same order, each stored as its logical type requires.
TEST(SchemaColumns, TheEmbeddedSchemaDescribesTheFileItCreates)
{
    EXPECT_EQ(readSchemaColumns(QString::fromUtf8(schemaSql())).problems, QStringList());
    TestDatabase t;
    // Names starting with sqlite_ belong to SQLite itself, such as the sqlite_sequence table that
    // AUTOINCREMENT brings, and the schema text does not define them. Ordering by rowid follows
    // creation, so the order of the tables is compared too.
    QSqlQuery tables = t.db().read(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
        "ORDER BY rowid"));
    QStringList created;
    while (tables.next())
        created << tables.value(0).toString();
    EXPECT_EQ(schemaTableNames(), created);
    for (const QString& table : created) {
        QSqlQuery info = t.db().read(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"),
                                     {table});
        QStringList stored;
        while (info.next())
            stored << info.value(0).toString() + u' ' + info.value(1).toString();
        QStringList described;
        for (const ColumnInfo& c : tableColumns(table))
            described << c.name + u' ' + storageOf(c.type);
        // Each column is one string, so a Double column a must read "a REAL" on both sides. A
        // missing, moved or wrongly typed column therefore fails this one comparison.
        EXPECT_EQ(described, stored) << table.toStdString();
    }
}

TEST(SchemaColumns, EveryLogicalTypeIsReadFromItsDefinition)
{
    struct Case
    {
        const char* line;
        std::optional<ColumnType> type; // none: the line is refused with a problem
    };
    using T = ColumnType;
    // A CHECK can settle the type of an INTEGER column by itself; otherwise a marker comment must.
    // BETWEEN 1 AND 9 alone is refused and with int16 it is taken, while int16 on a range up to
    // 100000 is refused because it passes 32767. Dashes inside quotes do not start a comment.
    const Case cases[] = {
        {"a TEXT NOT NULL DEFAULT '' COLLATE NOCASE,", T::Text},
        {"a TEXT NOT NULL DEFAULT '--' COLLATE NOCASE, -- the name as typed", T::Text},
        {"a TEXT CHECK (a IS NULL OR datetime(a, '+0 seconds') IS a),", T::DateTime},
        {"a REAL NOT NULL DEFAULT 0,", T::Double},
        {"a INTEGER PRIMARY KEY AUTOINCREMENT,", T::AutoNumber},
        {"a INTEGER NOT NULL DEFAULT 0 CHECK (a IN (0, 1)),", T::YesNo},
        {"a INTEGER NOT NULL DEFAULT 0 CHECK (a BETWEEN -32768 AND 32767),", T::Int16},
        {"a INTEGER NOT NULL DEFAULT 0 CHECK (a BETWEEN -2147483648 AND 2147483647),", T::Int32},
        {"a INTEGER NOT NULL DEFAULT 0, -- currency", T::Currency},
        {"\"a\" INTEGER NOT NULL DEFAULT 0 -- currency, the stake", T::Currency},
        {"a INTEGER NOT NULL DEFAULT 1 CHECK (a BETWEEN 1 AND 9), -- int16 period", T::Int16},
        {"a INTEGER NOT NULL DEFAULT 0 CHECK (a BETWEEN -32768 AND 32767), -- int16", T::Int16},
        // What a hand slip looks like: the program refuses it rather than guess.
        {"a INTEGER NOT NULL DEFAULT 0,", std::nullopt},
        {"a INTEGER NOT NULL DEFAULT 0, -- int32", std::nullopt},
        {"a INTEGER NOT NULL DEFAULT 1 CHECK (a BETWEEN 1 AND 9),", std::nullopt},
        {"a INTEGER NOT NULL DEFAULT 0 CHECK (a BETWEEN 0 AND 100000), -- int16", std::nullopt},
        {"a INTEGER NOT NULL DEFAULT 0 CHECK (a IN (0, 1)), -- int16", std::nullopt},
        {"a TEXT NOT NULL DEFAULT '' COLLATE NOCASE, -- date-time", std::nullopt},
        {"a REAL NOT NULL DEFAULT 0, -- currency", std::nullopt},
        {"a BLOB,", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The tested line becomes the first column. Column b, the table-level key and the index
        // around it must neither add a problem nor count as further columns.
        const QString sql = QStringLiteral("CREATE TABLE t (\n    %1\n    b TEXT NOT NULL DEFAULT "
                                           "'',\n    PRIMARY KEY (a, b)\n) STRICT;\n"
                                           "CREATE INDEX i ON t (b);\n")
                                .arg(QString::fromUtf8(c.line));
        const SchemaColumns read = readSchemaColumns(sql);
        ASSERT_EQ(read.tables.size(), 1);
        const QList<ColumnInfo>& columns = read.tables.first().second;
        if (c.type) {
            EXPECT_EQ(read.problems, QStringList());
            ASSERT_EQ(columns.size(), 2);
            EXPECT_EQ(columns[0].name, QStringLiteral("a"));
            EXPECT_EQ(columns[0].type, *c.type);
        } else {
            // Exactly one problem shows that the good column b is not blamed, and the prefix names
            // the table and column to look at.
            ASSERT_EQ(read.problems.size(), 1);
            EXPECT_TRUE(read.problems.first().startsWith(QStringLiteral("t.a: ")))
                << read.problems.first().toStdString();
        }
    }
}

// The comments that carry the types stay in the schema file: a new file stores each table's
// definition without them, as an upgraded older file does.
TEST(SchemaColumns, StatementsLeaveCommentsOutButKeepQuotedDashes)
{
    // Comments stand before, inside and between the statements. The space ahead of a removed
    // comment goes too, as do the closing semicolons, while the quoted '--' stays.
    const QStringList statements = sqlStatements(QStringLiteral(
        "-- head\nCREATE TABLE t (\n    a INTEGER NOT NULL DEFAULT 0, -- currency\n"
        "    b TEXT NOT NULL DEFAULT '--'\n) STRICT;\n\n-- tail\nCREATE INDEX i ON t (b);\n"));
    EXPECT_EQ(statements,
              QStringList({QStringLiteral("CREATE TABLE t (\n    a INTEGER NOT NULL DEFAULT 0,\n"
                                          "    b TEXT NOT NULL DEFAULT '--'\n) STRICT"),
                           QStringLiteral("CREATE INDEX i ON t (b)")}));
    TestDatabase t;
    // SQLite keeps the text of each CREATE statement in sqlite_master, so a comment passed on to
    // it would be found here. The pattern would also match a quoted '--' in the real schema.
    QSqlQuery stored = t.db().read(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%--%'"));
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toInt(), 0);
}
