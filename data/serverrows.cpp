/*
 * Lets a QSqlQuery walk a libpq result already held in memory. serverRows() hands the PGresult to
 * a ServerRowsResult, which becomes its owner and clears it on destruction. Moving through the
 * rows only changes the position kept by QSqlResult; data() decodes a cell from its text when it
 * is asked for, so the result must have been requested in text format. data() and record() both
 * take types from metaTypeOf(), which keeps a column's declared type and its values in step.
 */
#include "data/serverrows.h"

#include <cstdlib>

#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTime>

namespace {

// The server's type numbers (pg_type.oid) of the kinds a column can hold.
constexpr Oid kBool = 16;
constexpr Oid kBytes = 17;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kOid = 26;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kDate = 1082;
constexpr Oid kTime = 1083;
constexpr Oid kTimestamp = 1114;
constexpr Oid kTimestampTz = 1184;
constexpr Oid kNumeric = 1700;

// The type a column's values take, as the server's Qt driver gives them, so a read answers
// the same whichever way it went.
QMetaType metaTypeOf(Oid type)
{
    // A type not listed here falls to QString and is passed on as the server's own text. A new
    // case needs a matching branch in data(), which switches on the type chosen here.
    switch (type) {
    case kBool:
        return QMetaType(QMetaType::Bool);
    case kInt8:
        return QMetaType(QMetaType::LongLong);
    case kInt2:
    case kInt4:
    case kOid:
        return QMetaType(QMetaType::Int);
    case kNumeric:
    case kFloat4:
    case kFloat8:
        return QMetaType(QMetaType::Double);
    case kDate:
        return QMetaType(QMetaType::QDate);
    case kTime:
        return QMetaType(QMetaType::QTime);
    case kTimestamp:
    case kTimestampTz:
        return QMetaType(QMetaType::QDateTime);
    case kBytes:
        return QMetaType(QMetaType::QByteArray);
    default:
        return QMetaType(QMetaType::QString);
    }
}

class ServerRowsResult final : public QSqlResult
{
public:
    ServerRowsResult(PGresult* result, const QSqlDriver* driver, const QString& sql)
        : QSqlResult(driver), m_result(result), m_rows(PQntuples(result))
    {
        // QSqlQuery moves only over a result that is active and marked as a select, so a command
        // without rows stays active but can't be walked. The position starts before row 0, so the
        // first next() lands on row 0.
        setQuery(sql);
        setSelect(PQresultStatus(result) == PGRES_TUPLES_OK);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }
    ~ServerRowsResult() override { PQclear(m_result); }

protected:
    QVariant data(int field) override
    {
        // The positions before the first and after the last row are both negative, so either one
        // gives an invalid QVariant.
        if (at() < 0 || field < 0 || field >= PQnfields(m_result))
            return QVariant();
        const Oid type = PQftype(m_result, field);
        const QMetaType meta = metaTypeOf(type);
        // A NULL keeps its column's type: a NULL bigint is a null LongLong, not an untyped
        // QVariant.
        if (PQgetisnull(m_result, at(), field))
            return QVariant(meta, nullptr);
        const char* text = PQgetvalue(m_result, at(), field);
        switch (meta.id()) {
        case QMetaType::Bool:
            return text[0] == 't';
        case QMetaType::LongLong:
            return QByteArray(text).toLongLong();
        case QMetaType::Int:
            return std::atoi(text);
        case QMetaType::Double:
            return QByteArray(text).toDouble();
        case QMetaType::QDate:
            return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
        case QMetaType::QTime:
            return QTime::fromString(QString::fromLatin1(text), Qt::ISODate);
        case QMetaType::QDateTime: {
            // A time without its offset is in UTC, the session's zone.
            QString moment = QString::fromLatin1(text);
            // Position 11 is where the clock starts in "2024-05-01 09:30:00"; searching from there
            // keeps the date's hyphens from passing for an offset. That text gets a Z, while
            // "2024-05-01 09:30:00+02" already names its offset and is left alone.
            const QString clock = moment.mid(11);
            if (!clock.contains(u'+') && !clock.contains(u'-') && !clock.endsWith(u'Z'))
                moment += u'Z';
            return QDateTime::fromString(moment, Qt::ISODate);
        }
        case QMetaType::QByteArray: {
            size_t length = 0;
            unsigned char* bytes =
                PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
            // The length is given because the bytes may contain zeros. QByteArray makes its own
            // copy, so libpq's buffer can be freed right after.
            QByteArray value(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
            PQfreemem(bytes);
            return value;
        }
        default:
            return QString::fromUtf8(text);
        }
    }

    bool isNull(int field) override
    {
        return at() < 0 || PQgetisnull(m_result, at(), field);
    }

    bool reset(const QString&) override { return false; } // a result only, never run again

    bool fetch(int row) override
    {
        // A row out of range leaves the position unchanged. With no rows, fetchFirst() asks for 0
        // and fetchLast() for -1, and both are refused here.
        if (row < 0 || row >= m_rows)
            return false;
        setAt(row);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(m_rows - 1); }
    int size() override { return isSelect() ? m_rows : -1; }
    // libpq gives the count as text, empty for commands that count no rows, which atoi turns into
    // 0.
    int numRowsAffected() override { return std::atoi(PQcmdTuples(m_result)); }

    QSqlRecord record() const override
    {
        QSqlRecord fields;
        for (int i = 0; i < PQnfields(m_result); ++i) {
            QSqlField f(QString::fromUtf8(PQfname(m_result, i)), metaTypeOf(PQftype(m_result, i)));
            fields.append(f);
        }
        return fields;
    }

private:
    PGresult* m_result;
    int m_rows;
};

} // namespace

QSqlQuery serverRows(PGresult* result, const QSqlDriver* driver, const QString& sql)
{
    return QSqlQuery(new ServerRowsResult(result, driver, sql));
}
