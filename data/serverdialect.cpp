/*
 * Rewrites SQL written for SQLite into SQL that PostgreSQL accepts, by matching patterns in the
 * text rather than parsing it. Schema scripts enter through serverSchemaStatements, which picks a
 * translator by each statement's first words; other statements go straight to serverStatement,
 * which changes only text outside single-quoted literals. A table, column or ALTER form that its
 * translator does not recognise falls back to serverStatement, while an unrecognised trigger
 * throws. Quoted names become lower case, so they agree with unquoted ones, which PostgreSQL folds
 * itself. numberedParameters is a separate pass that none of the others calls.
 */
#include "data/serverdialect.h"

#include <QRegularExpression>

#include "data/columns.h"
#include "data/dberror.h"

namespace {

// Applies f to the parts of sql outside single-quoted literals, keeping the literals as
// they are.
template <typename F>
QString outsideLiterals(const QString& sql, F f)
{
    // f is called once for the text before each literal and once for what follows the last, in
    // order and possibly with empty text. For a = 'it''s' AND b it gets "a = ", then "" between
    // the doubled quotes, then " AND b". A pattern inside f therefore cannot match across a
    // literal.
    QString out;
    QString chunk;
    bool inLiteral = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'') {
            if (!inLiteral) {
                out += f(chunk);
                chunk.clear();
            }
            inLiteral = !inLiteral;
            out += c;
            continue;
        }
        if (inLiteral)
            out += c;
        else
            chunk += c;
    }
    out += f(chunk);
    return out;
}

// PostgreSQL folds unquoted names to lower case but takes quoted ones exactly, so "tblSale" and
// tblSale would be two different tables there. Lowering what stands in the quotes makes both mean
// tblsale, as they mean one table in SQLite.
QString lowerQuotedNames(const QString& part)
{
    static const QRegularExpression quotedName(QStringLiteral("\"([^\"]*)\""));
    QString out;
    qsizetype last = 0;
    for (auto it = quotedName.globalMatch(part); it.hasNext();) {
        const auto m = it.next();
        out += part.mid(last, m.capturedStart() - last);
        out += u'"' + m.captured(1).toLower() + u'"';
        last = m.capturedEnd();
    }
    out += part.mid(last);
    return out;
}

// Takes a name with or without its double quotes: both "Id" and Id become "id". Keeping the quotes
// lets a name that is a reserved word still work.
QString quotedLower(QString name)
{
    if (name.startsWith(u'"'))
        name = name.mid(1, name.size() - 2);
    return u'"' + name.toLower() + u'"';
}

// The server's form of a date-time CHECK: the text must be a real calendar moment written
// 'YYYY-MM-DD HH:MM:SS', as SQLite's datetime() round trip demands of the file.
QString serverDateTimeChecks(QString def)
{
    static const QRegularExpression roundTrip(
        QStringLiteral("datetime\\(\\s*(\"[^\"]+\"|\\w+)\\s*,\\s*'\\+0 seconds'\\s*\\)\\s+IS\\s+"
                       "(\"[^\"]+\"|\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    for (auto it = roundTrip.globalMatch(def); it.hasNext();) {
        const auto m = it.next();
        const QString col = quotedLower(m.captured(1));
        out += def.mid(last, m.capturedStart() - last);
        // The CASE makes sure the cast sees only text of the right shape; other text simply fails
        // the check. Comparing the result with the text catches moments PostgreSQL accepts but
        // rewrites: 2024-01-01 24:00:00 comes back as 2024-01-02 00:00:00 and is refused.
        out += QStringLiteral("(CASE WHEN %1 ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2} "
                              "[0-9]{2}:[0-9]{2}:[0-9]{2}$' THEN to_char(%1::timestamp, "
                              "'YYYY-MM-DD HH24:MI:SS') = %1 ELSE false END)")
                   .arg(col);
        last = m.capturedEnd();
    }
    out += def.mid(last);
    return out;
}

// SQLite's GLOB patterns in CHECKs as the server's anchored regular expressions.
QString serverGlobs(const QString& def)
{
    static const QRegularExpression glob(QStringLiteral("\\bGLOB\\s+'([^']*)'"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    for (auto it = glob.globalMatch(def); it.hasNext();) {
        const auto m = it.next();
        QString regex;
        bool inClass = false;
        for (const QChar c : m.captured(1)) {
            // Inside brackets the characters mean the same in both notations and are copied, so a
            // * or ? there stays an ordinary character. Outside, GLOB 'A?.*' becomes ~ '^A.\..*$':
            // the ? turns into a dot, the real dot is escaped, and the * turns into .* at the end.
            if (inClass) {
                regex += c;
                inClass = c != u']';
            } else if (c == u'[') {
                regex += c;
                inClass = true;
            } else if (c == u'*') {
                regex += QStringLiteral(".*");
            } else if (c == u'?') {
                regex += u'.';
            } else if (QStringLiteral(".^$+(){}|\\").contains(c)) {
                regex += u'\\' + QString(c);
            } else {
                regex += c;
            }
        }
        out += def.mid(last, m.capturedStart() - last);
        // GLOB must match the whole text while ~ is content with any part of it, hence the ^ and
        // $.
        out += QStringLiteral("~ '^%1$'").arg(regex);
        last = m.capturedEnd();
    }
    out += def.mid(last);
    return out;
}

// A translated column, with what serverCreateTable needs to build the rowid column. The name is
// empty when the definition was not recognised.
struct ColumnDef
{
    QString sql;
    QString name;        // quoted, lower case
    bool integerKey = false; // the table's INTEGER PRIMARY KEY (SQLite's rowid alias)
};

// One column definition of the file's schema in the server's terms.
ColumnDef serverColumn(const QString& fileDef)
{
    // Splits a definition into its name, one word of type and the rest, such as defaults and
    // checks. The rest keeps its leading blank, which later separates it from the new type.
    static const QRegularExpression head(QStringLiteral("^\\s*(\"[^\"]+\"|\\w+)\\s+(\\w+)(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto m = head.match(fileDef);
    if (!m.hasMatch())
        return {serverStatement(fileDef), QString(), false};
    ColumnDef c;
    c.name = quotedLower(m.captured(1));
    const QString fileType = m.captured(2).toUpper();
    QString rest = m.captured(3);
    static const QRegularExpression nocase(QStringLiteral("\\s*COLLATE\\s+NOCASE"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression binary(QStringLiteral("\\s*COLLATE\\s+BINARY"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression autoKey(
        QStringLiteral("\\s*PRIMARY\\s+KEY\\s+AUTOINCREMENT"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression primaryKey(QStringLiteral("\\bPRIMARY\\s+KEY\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString type;
    if (fileType == u"TEXT") {
        // The collation becomes part of the type: Name TEXT COLLATE NOCASE NOT NULL turns into
        // "name" citext NOT NULL. The COLLATE words have to go, because PostgreSQL has no
        // collations called NOCASE or BINARY.
        type = rest.contains(nocase) ? QStringLiteral("citext") : QStringLiteral("text");
        rest.remove(nocase);
        rest.remove(binary);
    } else if (fileType == u"INTEGER") {
        // SQLite integers take up to 64 bits, which PostgreSQL's integer type would not hold.
        type = QStringLiteral("bigint");
        if (rest.contains(autoKey)) {
            rest.remove(autoKey);
            // BY DEFAULT still lets an INSERT give its own key, as SQLite does; GENERATED ALWAYS
            // would refuse it.
            rest.prepend(QStringLiteral(" GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
            c.integerKey = true;
        } else if (rest.contains(primaryKey)) {
            c.integerKey = true;
        }
    } else if (fileType == u"REAL") {
        type = QStringLiteral("double precision");
    } else {
        type = fileType.toLower();
    }
    // The date-time and GLOB rewrites look for SQLite's wording, and the lower-casing of the
    // remaining quoted names comes after them.
    c.sql = c.name + u' ' + type + lowerQuotedNames(serverGlobs(serverDateTimeChecks(rest)));
    return c;
}

// Splits the inside of CREATE TABLE (...) at the commas between definitions.
QStringList topLevelParts(const QString& body)
{
    // A comma separates only at depth 0 and outside a literal, so a CHECK (Kind IN (1, 2)) stays
    // in one piece. A doubled quote flips inLiteral twice and leaves it unchanged.
    QStringList parts;
    QString part;
    int depth = 0;
    bool inLiteral = false;
    for (const QChar c : body) {
        if (c == u'\'')
            inLiteral = !inLiteral;
        if (!inLiteral) {
            if (c == u'(')
                ++depth;
            else if (c == u')')
                --depth;
            else if (c == u',' && depth == 0) {
                parts << part.trimmed();
                part.clear();
                continue;
            }
        }
        part += c;
    }
    if (!part.trimmed().isEmpty())
        parts << part.trimmed();
    return parts;
}

QString serverCreateTable(const QString& statement)
{
    // The body is matched greedily up to the last closing bracket, so brackets inside it do no
    // harm. SQLite's STRICT is matched only to be left out.
    static const QRegularExpression create(
        QStringLiteral("^CREATE\\s+TABLE\\s+(\"[^\"]+\"|\\w+)\\s*\\((.*)\\)\\s*(STRICT)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = create.match(statement);
    if (!m.hasMatch())
        return serverStatement(statement);
    static const QRegularExpression tableConstraint(
        QStringLiteral("^(PRIMARY\\s+KEY|UNIQUE|CHECK|FOREIGN\\s+KEY|CONSTRAINT)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList columns;
    QStringList constraints;
    QString integerKey;
    for (const QString& part : topLevelParts(m.captured(2))) {
        // The word boundary in the pattern keeps a column such as CheckedAt from being taken for a
        // CHECK constraint.
        if (part.contains(tableConstraint)) {
            constraints << lowerQuotedNames(part);
            continue;
        }
        const ColumnDef c = serverColumn(part);
        if (c.integerKey)
            integerKey = c.name;
        columns << c.sql;
    }
    // Gives each table the rowid that SQLite tables have by themselves. Where the table has an
    // integer key, SQLite's rowid is that key, so the column is computed from it; otherwise the
    // server numbers the rows. It follows the real columns, whose order stays as in the file.
    columns << (integerKey.isEmpty()
                    ? QStringLiteral("\"rowid\" bigint GENERATED ALWAYS AS IDENTITY UNIQUE")
                    : QStringLiteral("\"rowid\" bigint GENERATED ALWAYS AS (%1) STORED")
                          .arg(integerKey));
    // Both texts go into one arg() call, so a %1 or %2 inside a definition is not taken for a
    // placeholder.
    return QStringLiteral("CREATE TABLE %1 (\n    %2\n)")
        .arg(quotedLower(m.captured(1)), (columns + constraints).join(QStringLiteral(",\n    ")));
}

// Uses the same column translation as CREATE TABLE, so an upgraded table gets the same types as a
// new one. The table's rowid is already there and is not touched.
QString serverAddColumn(const QString& statement)
{
    static const QRegularExpression add(
        QStringLiteral("^ALTER\\s+TABLE\\s+(\"[^\"]+\"|\\w+)\\s+ADD\\s+(COLUMN\\s+)?(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = add.match(statement);
    if (!m.hasMatch())
        return serverStatement(statement);
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
        .arg(quotedLower(m.captured(1)), serverColumn(m.captured(3)).sql);
}

// "SELECT * FROM tblX" means the schema's columns, as on the file, without the rowid.
QString expandStar(const QString& part)
{
    static const QRegularExpression star(
        QStringLiteral("^(\\s*SELECT\\s+)\\*(\\s+FROM\\s+\"?(\\w+)\"?)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = star.match(part);
    if (!m.hasMatch())
        return part;
    // An empty list means a table outside the schema, where * is kept as it is.
    const auto& columns = tableColumns(m.captured(3));
    if (columns.isEmpty())
        return part;
    QStringList names;
    for (const ColumnInfo& c : columns)
        names << u'"' + c.name.toLower() + u'"';
    // capturedEnd(1) is the position of the star, and one more skips it. With columns Id and Name,
    // SELECT * FROM tblX WHERE ... becomes SELECT "id", "name" FROM tblX WHERE ....
    return m.captured(1) + names.join(QStringLiteral(", ")) + part.mid(m.capturedEnd(1) + 1);
}

// SQLite's scalar max(a, b, ...) and min(a, b, ...) are the server's greatest() and least();
// the one-argument aggregates stay as they are.
QString scalarMinMax(const QString& part)
{
    static const QRegularExpression call(QStringLiteral("\\b(max|min)\\s*\\("),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out = part;
    qsizetype from = 0;
    for (;;) {
        const auto m = call.match(out, from);
        if (!m.hasMatch())
            return out;
        // Scanning starts on the call's own opening bracket, so its arguments are at depth 1.
        // max(a, b) has a comma there and is scalar; in max(coalesce(a, 0)) the comma lies at
        // depth 2, so the call remains an aggregate.
        int depth = 0;
        bool several = false;
        qsizetype i = m.capturedEnd() - 1;
        for (; i < out.size(); ++i) {
            if (out[i] == u'(')
                ++depth;
            else if (out[i] == u')' && --depth == 0)
                break;
            else if (out[i] == u',' && depth == 1)
                several = true;
        }
        if (several) {
            const bool isMax = m.captured(1).compare(QLatin1String("max"), Qt::CaseInsensitive) == 0;
            out.replace(m.capturedStart(1), m.capturedLength(1),
                        isMax ? QStringLiteral("greatest") : QStringLiteral("least"));
        }
        // Goes on just behind the start of this call, not behind its end, so nested calls are
        // found too: max(a, min(b, c)) becomes greatest(a, least(b, c)).
        from = m.capturedStart() + 1;
    }
}

// A trigger of the file that refuses a row change with RAISE(ABORT, '...') is, on the server,
// a trigger function raising the same message. Other trigger bodies have no translation.
QStringList serverTrigger(const QString& statement)
{
    static const QRegularExpression refusing(
        QStringLiteral("^CREATE\\s+TRIGGER\\s+(\\w+)\\s+(BEFORE|AFTER)\\s+(INSERT|UPDATE|DELETE)"
                       "\\s+ON\\s+(\\w+)\\s+BEGIN\\s+SELECT\\s+RAISE\\s*\\(\\s*ABORT\\s*,\\s*"
                       "'([^']*)'\\s*\\)\\s*;\\s*END$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = refusing.match(statement);
    // Throwing stops the creation or upgrade; leaving the trigger out would silently drop a rule
    // the file enforces.
    if (!m.hasMatch())
        throw DbError(QStringLiteral("This trigger has no form on the server: %1").arg(statement));
    // A PostgreSQL trigger can only call a function, so one trigger becomes two statements, and
    // the function has to come first. A trigger NoEdit gets the function noedit_refuse.
    const QString function = m.captured(1).toLower() + QStringLiteral("_refuse");
    return {QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$BEGIN RAISE EXCEPTION '%2'; END$$")
                .arg(function, m.captured(5)),
            QStringLiteral("CREATE TRIGGER %1 %2 %3 ON %4 FOR EACH ROW EXECUTE FUNCTION %5()")
                .arg(m.captured(1).toLower(), m.captured(2).toUpper(), m.captured(3).toUpper(),
                     m.captured(4).toLower(), function)};
}

// SQLite's IS between two values (equal, or both NULL) is the server's IS NOT DISTINCT FROM;
// IS NOT likewise IS DISTINCT FROM. IS [NOT] NULL / TRUE / FALSE stay as they are.
QString nullSafeEquality(const QString& part)
{
    // NOT is among the excluded words so that IS NOT NULL cannot match as IS followed by a value.
    // DISTINCT is there so that text already in the server's form is left alone.
    static const QRegularExpression is(
        QStringLiteral("\\bIS(\\s+NOT)?\\s+(?!(NULL|TRUE|FALSE|DISTINCT|NOT)\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    for (auto it = is.globalMatch(part); it.hasNext();) {
        const auto m = it.next();
        out += part.mid(last, m.capturedStart() - last);
        // Group 1 holds the NOT if there is one. The senses cross over: a IS ? becomes a IS NOT
        // DISTINCT FROM ?, and a IS NOT ? becomes a IS DISTINCT FROM ?.
        out += m.capturedLength(1) > 0 ? QStringLiteral("IS DISTINCT FROM ")
                                       : QStringLiteral("IS NOT DISTINCT FROM ");
        last = m.capturedEnd();
    }
    out += part.mid(last);
    return out;
}

} // namespace

// Replaces each ? by $1, $2 and so on, from left to right, so values keep the order in which they
// are bound. Question marks in literals and quoted names are left alone: VALUES (?, '?', ?)
// becomes VALUES ($1, '?', $2).
QString numberedParameters(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    QChar quote;
    int count = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            // A doubled quote inside a literal closes and opens it again: the same text.
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
        } else if (c == u'?') {
            out += u'$' + QString::number(++count);
        } else {
            out += c;
        }
    }
    return out;
}

QString serverStatement(const QString& sql)
{
    // SQLite's INSERT OR IGNORE is the server's INSERT ... ON CONFLICT DO NOTHING.
    static const QRegularExpression orIgnore(QStringLiteral("^\\s*INSERT\\s+OR\\s+IGNORE\\s+INTO\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (orIgnore.match(sql).hasMatch()) {
        QString plain = sql;
        plain.replace(orIgnore, QStringLiteral("INSERT INTO"));
        // The shortened text no longer matches orIgnore, so this calls itself only once. The
        // clause is added at the very end, so the statement must come without a closing semicolon.
        return serverStatement(plain) + QStringLiteral(" ON CONFLICT DO NOTHING");
    }
    bool first = true;
    // Only the piece before the first literal can hold the statement's opening SELECT *, so first
    // limits expandStar to it. Without that, a later piece starting with SELECT * would be
    // expanded as well.
    return outsideLiterals(sql, [&first](const QString& part) {
        const QString lowered = nullSafeEquality(scalarMinMax(lowerQuotedNames(part)));
        if (!first)
            return lowered;
        first = false;
        return expandStar(lowered);
    });
}

QStringList serverSchemaStatements(const QStringList& fileStatements)
{
    QStringList out;
    for (const QString& s : fileStatements) {
        // The translators' patterns are anchored at the start, so leading blanks would keep them
        // from matching.
        const QString t = s.trimmed();
        if (t.startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive))
            continue;
        if (t.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive))
            out << serverCreateTable(t);
        else if (t.startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive))
            out << serverTrigger(t);
        else if (t.startsWith(QLatin1String("ALTER TABLE"), Qt::CaseInsensitive)
                 && t.contains(QLatin1String(" ADD "), Qt::CaseInsensitive))
            out << serverAddColumn(t);
        else
            out << serverStatement(t);
    }
    return out;
}
