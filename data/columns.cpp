/*
 * Turns the text of an SQL schema into a list of tables with a logical type for each column.
 * readSchemaColumns() walks the text line by line and hands each column to columnType(), which
 * weighs what the SQL itself settles (readSql()) against the first word of the line's comment
 * (namedType()). Whatever stays undecided or contradictory becomes a problem text, not a guess.
 * The embedded schema goes through this once, on first use, and tableColumns() and
 * schemaTableNames() answer from that stored result.
 */
#include "data/columns.h"

// The columns and their logical types are read from the schema the program embeds, so the
// two cannot drift: a new column is written in data/schema.sql only, by the rules at its head.

#include <optional>

#include <QHash>
#include <QRegularExpression>

#include "data/schema.h"

namespace {

using T = ColumnType;

struct TypeWord
{
    QLatin1StringView word;
    ColumnType type;
};

// The names data/schema.sql and data/README.md use for the logical types.
constexpr TypeWord kTypeWords[] = {
    {QLatin1StringView("text"), T::Text},
    {QLatin1StringView("int16"), T::Int16},
    {QLatin1StringView("int32"), T::Int32},
    {QLatin1StringView("currency"), T::Currency},
    {QLatin1StringView("double"), T::Double},
    {QLatin1StringView("date-time"), T::DateTime},
    {QLatin1StringView("yes/no"), T::YesNo},
    {QLatin1StringView("auto-number"), T::AutoNumber},
};

QLatin1StringView wordOf(ColumnType type)
{
    for (const TypeWord& w : kTypeWords) {
        if (w.type == type)
            return w.word;
    }
    return {};
}

// The logical type a column's comment names by its first word, if it names one.
std::optional<ColumnType> namedType(const QString& comment)
{
    // Slash and hyphen belong to the word, so "yes/no", "date-time" and "auto-number" are taken
    // whole. A comment that starts with some other word names no type, which is not an error here.
    static const QRegularExpression word(QStringLiteral("^[\\w/-]+"));
    const QString first = word.match(comment).captured(0);
    for (const TypeWord& w : kTypeWords) {
        if (first.compare(w.word, Qt::CaseInsensitive) == 0)
            return w.type;
    }
    return std::nullopt;
}

QRegularExpression pattern(const char* text)
{
    return QRegularExpression(QLatin1StringView(text),
                              QRegularExpression::CaseInsensitiveOption);
}

// What a column's SQL says of its type: the type itself when the definition settles it.
struct SqlReading
{
    // Empty when the SQL alone does not decide; columnType() then needs the comment.
    std::optional<ColumnType> type;
    bool integerRange = false; // an INTEGER with a range check narrower than int16/int32
    qint64 low = 0;
    qint64 high = 0;
};

SqlReading readSql(const QString& storage, const QString& definition)
{
    static const QRegularExpression dateCheck = pattern(R"re(\bdatetime\s*\()re");
    static const QRegularExpression autoNumber =
        pattern(R"re(\bPRIMARY\s+KEY\s+AUTOINCREMENT\b)re");
    static const QRegularExpression yesNo = pattern(R"re(\bIN\s*\(\s*0\s*,\s*1\s*\))re");
    static const QRegularExpression range = pattern(R"re(\bBETWEEN\s+(-?\d+)\s+AND\s+(-?\d+))re");
    SqlReading r;
    if (storage.compare(QLatin1StringView("TEXT"), Qt::CaseInsensitive) == 0) {
        r.type = dateCheck.match(definition).hasMatch() ? T::DateTime : T::Text;
    } else if (storage.compare(QLatin1StringView("REAL"), Qt::CaseInsensitive) == 0) {
        r.type = T::Double;
    } else if (storage.compare(QLatin1StringView("INTEGER"), Qt::CaseInsensitive) == 0) {
        // BETWEEN -32768 AND 32767 is Int16 without help from a comment. BETWEEN 0 AND 100 only
        // sets integerRange with low 0 and high 100, because the SQL does not tell int16 from
        // int32 there. An INTEGER with none of these forms leaves the reading empty.
        const auto bounds = range.match(definition);
        if (autoNumber.match(definition).hasMatch()) {
            r.type = T::AutoNumber;
        } else if (yesNo.match(definition).hasMatch()) {
            r.type = T::YesNo;
        } else if (bounds.hasMatch()) {
            r.low = bounds.captured(1).toLongLong();
            r.high = bounds.captured(2).toLongLong();
            if (r.low == -32768 && r.high == 32767)
                r.type = T::Int16;
            else if (r.low == -2147483648LL && r.high == 2147483647LL)
                r.type = T::Int32;
            else
                r.integerRange = true;
        }
    }
    return r;
}

bool fits(ColumnType type, qint64 low, qint64 high)
{
    const qint64 min = type == T::Int16 ? -32768 : -2147483648LL;
    const qint64 max = type == T::Int16 ? 32767 : 2147483647LL;
    return (type == T::Int16 || type == T::Int32) && low >= min && high <= max && low <= high;
}

// The logical type of one column, or the problem with it.
std::optional<ColumnType> columnType(const QString& storage, const QString& definition,
                                     const QString& comment, QString& problem)
{
    const SqlReading sql = readSql(storage, definition);
    const std::optional<ColumnType> named = namedType(comment);
    // A type settled by the SQL needs no comment, but a comment that names a different one is a
    // problem: a column checked with IN (0, 1) and commented "currency" is rejected.
    if (sql.type) {
        if (named && *named != *sql.type) {
            problem = QStringLiteral("its comment says %1 but its definition makes it %2")
                          .arg(wordOf(*named), wordOf(*sql.type));
            return std::nullopt;
        }
        return sql.type;
    }
    if (storage.compare(QLatin1StringView("INTEGER"), Qt::CaseInsensitive) != 0) {
        problem = QStringLiteral("%1 is not a storage type of the schema (TEXT, INTEGER, REAL)")
                      .arg(storage);
        return std::nullopt;
    }
    // The comment has to choose here: the range 0..100 with "-- int16" gives Int16, while no type
    // word, or "-- currency", is reported.
    if (sql.integerRange) {
        if (named && fits(*named, sql.low, sql.high))
            return named;
        problem = QStringLiteral("an INTEGER with the range %1..%2 needs the comment "
                                 "\"-- int16\" or \"-- int32\" of a type the range fits in")
                      .arg(sql.low)
                      .arg(sql.high);
        return std::nullopt;
    }
    // Currency has no CHECK to be recognised by, so an INTEGER without one must say so in its
    // comment. This way a forgotten range check is noticed and does not pass as money.
    if (named == T::Currency)
        return named;
    problem = QStringLiteral("an INTEGER without a range check is currency and needs the "
                             "comment \"-- currency\"; int16, int32 and yes/no need their CHECK");
    return std::nullopt;
}

// A line such as PRIMARY KEY (a, b) has the same shape as a column, a name followed by a word, so
// it is told apart by its first word.
bool isTableConstraint(const QString& word)
{
    static const QStringList keywords = {QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"),
                                         QStringLiteral("CHECK"), QStringLiteral("FOREIGN"),
                                         QStringLiteral("CONSTRAINT")};
    return keywords.contains(word, Qt::CaseInsensitive);
}

struct FoldedColumns
{
    QHash<QString, QList<ColumnInfo>> byName; // keyed by the table name in lower case
    QStringList names;
};

const FoldedColumns& embeddedColumns()
{
    // Built on the first call and never changed afterwards, so references into it stay valid for
    // the life of the program.
    static const FoldedColumns columns = [] {
        const SchemaColumns read = readSchemaColumns(QString::fromUtf8(schemaSql()));
        // A schema that cannot be read completely ends the program at once, since conversions and
        // range checks would otherwise work with missing columns.
        if (!read.problems.isEmpty())
            qFatal("data/schema.sql: %s", qPrintable(read.problems.join(QStringLiteral("; "))));
        FoldedColumns folded;
        for (const auto& [table, list] : read.tables) {
            folded.byName.insert(table.toLower(), list);
            folded.names << table;
        }
        return folded;
    }();
    return columns;
}

} // namespace

// Expects the layout of the embedded schema: the CREATE TABLE line ends with its opening
// parenthesis, each column has a line of its own, and a line starting with a closing parenthesis
// ends the table. Lines outside a table, such as those of triggers or indexes, are passed over.
SchemaColumns readSchemaColumns(const QString& sqlText)
{
    static const QRegularExpression createTable =
        pattern(R"re(^\s*CREATE\s+TABLE\s+"?(\w+)"?\s*\(\s*$)re");
    static const QRegularExpression column = pattern(R"re(^\s*"?(\w+)"?\s+(\w+)\b(.*?),?\s*$)re");
    static const QRegularExpression tableEnd = pattern(R"re(^\s*\))re");
    SchemaColumns result;
    // Points into the last entry of result.tables. It stays valid because no table is appended
    // until the current one has ended and this is null again.
    QList<ColumnInfo>* current = nullptr;
    QString table;
    for (const QString& line : sqlText.split(u'\n')) {
        const qsizetype commentAt = sqlCommentStart(line);
        const QString code = commentAt < 0 ? line : line.left(commentAt);
        const QString comment = commentAt < 0 ? QString() : line.mid(commentAt + 2).trimmed();
        if (code.trimmed().isEmpty())
            continue;
        if (!current) {
            const auto start = createTable.match(code);
            if (start.hasMatch()) {
                table = start.captured(1);
                result.tables.append({table, {}});
                current = &result.tables.last().second;
            }
            continue;
        }
        if (tableEnd.match(code).hasMatch()) {
            current = nullptr;
            continue;
        }
        const auto c = column.match(code);
        if (!c.hasMatch()) {
            result.problems << QStringLiteral("%1: the line \"%2\" is not one column")
                                   .arg(table, code.trimmed());
            continue;
        }
        if (isTableConstraint(c.captured(1)))
            continue;
        QString problem;
        const auto type = columnType(c.captured(2), c.captured(3), comment, problem);
        // A column with a problem is left out of its table's list, so the lists are complete only
        // when problems is empty.
        if (!type)
            result.problems << QStringLiteral("%1.%2: %3").arg(table, c.captured(1), problem);
        else
            current->append({c.captured(1), *type});
    }
    return result;
}

const QList<ColumnInfo>& tableColumns(const QString& table)
{
    // An unknown table gets a reference to this lasting empty list, not to a temporary.
    static const QList<ColumnInfo> none;
    const auto& all = embeddedColumns().byName;
    const auto it = all.constFind(table.toLower());
    return it == all.cend() ? none : it.value();
}

QStringList schemaTableNames()
{
    return embeddedColumns().names;
}
