/*
 * Runs SQL through libpq's prepared statements and turns Qt values into the parameters they take.
 * run() looks the SQL up in m_names, prepares it if it is not there, converts the values with
 * serverParameterText() and executes by name. Failures of either step become a QSqlError in
 * lastError(), which reads the failed result and so must come before PQclear(). forget() empties
 * the server's set of statements and m_names together, so the next run() prepares afresh.
 */
#include "data/serverstatements.h"

#include <vector>

#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include "data/serverdialect.h"

namespace {

// What the toolkit binds as NULL: no value, and an empty-of-anything string, date or time.
bool nullValue(const QVariant& value)
{
    if (value.isNull())
        return true;
    // A QVariant holding a null QString or QDate may not count as null itself, so the held value
    // is asked too. QString() becomes NULL, while an empty string that is not null is sent as a
    // value of length zero.
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull();
    case QMetaType::QByteArray:
        return value.toByteArray().isNull();
    case QMetaType::QDate:
        return value.toDate().isNull();
    case QMetaType::QTime:
        return value.toTime().isNull();
    case QMetaType::QDateTime:
        return value.toDateTime().isNull();
    default:
        return false;
    }
}

} // namespace

QByteArray serverParameterText(const QVariant& value, bool* isNull)
{
    *isNull = nullValue(value);
    if (*isNull)
        return QByteArray();
    switch (value.typeId()) {
    case QMetaType::Bool:
        // Yes/no columns hold 0 or 1.
        return value.toBool() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QByteArray::number(value.toLongLong());
    // Unsigned values have their own branch because those above the signed 64-bit maximum would
    // turn negative in toLongLong().
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QByteArray::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest digits that read back as the same double: 0.1 goes out as 0.1, without a
        // tail of rounding digits.
        return QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QTime:
        return value.toTime().toString(Qt::ISODateWithMs).toLatin1();
    case QMetaType::QDateTime:
        // Converted to UTC first, so 09:30 at two hours ahead is sent as 07:30:00.000Z and names
        // the same moment whatever the local zone.
        return value.toDateTime().toUTC().toString(Qt::ISODateWithMs).toLatin1();
    case QMetaType::QByteArray:
        return value.toByteArray();
    default:
        return value.toString().toUtf8();
    }
}

ServerStatements::ServerStatements(PGconn* connection) : m_connection(connection) {}

QSqlError ServerStatements::lastError(PGresult* result, const char* what) const
{
    // Without a result the only message is the connection's own, and there is no SQLSTATE to pass
    // on.
    const QString text = QString::fromUtf8(result ? PQresultErrorMessage(result)
                                                  : PQerrorMessage(m_connection))
                             .trimmed();
    const QString state = result ? QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE))
                                 : QString();
    // The connection's state decides the type, so a statement that failed because the link dropped
    // is reported as a connection error.
    const QSqlError::ErrorType type = PQstatus(m_connection) == CONNECTION_OK
                                          ? QSqlError::StatementError
                                          : QSqlError::ConnectionError;
    return QSqlError(QString::fromLatin1(what), text, type, state);
}

PGresult* ServerStatements::run(const QString& sql, const QVariantList& values, QSqlError* error)
{
    // The key is the SQL with its ? marks, so the same text with other values reuses one prepared
    // statement. Differing text, even in spacing, gets its own.
    auto name = m_names.constFind(sql);
    if (name == m_names.cend()) {
        // The counter moves on even if preparing fails, and forget() doesn't reset it, so a name
        // is not used twice on this connection. A failed statement is not stored and is prepared
        // again on the next run.
        const QByteArray newName = QByteArrayLiteral("tavoro_") + QByteArray::number(++m_count);
        PGresult* prepared = PQprepare(m_connection, newName.constData(),
                                       numberedParameters(sql).toUtf8().constData(), 0, nullptr);
        if (PQresultStatus(prepared) != PGRES_COMMAND_OK) {
            *error = lastError(prepared, "Unable to prepare statement");
            PQclear(prepared);
            return nullptr;
        }
        PQclear(prepared);
        name = m_names.insert(sql, newName);
    }
    const int count = static_cast<int>(values.size());
    // The texts own the bytes that pointers refers to, so they must live until PQexecPrepared()
    // returns. A pointer left at nullptr is how libpq is told NULL.
    std::vector<QByteArray> texts(count);
    std::vector<const char*> pointers(count, nullptr);
    std::vector<int> lengths(count, 0);
    std::vector<int> formats(count, 0);
    for (int i = 0; i < count; ++i) {
        bool isNull = false;
        texts[i] = serverParameterText(values[i], &isNull);
        if (isNull)
            continue;
        pointers[i] = texts[i].constData();
        lengths[i] = static_cast<int>(texts[i].size());
        // Format 1 is binary, where libpq needs the length since bytes may contain zeros; format 0
        // is text ending at its zero. The last argument of PQexecPrepared() asks for the results
        // as text.
        formats[i] = values[i].typeId() == QMetaType::QByteArray ? 1 : 0;
    }
    PGresult* result = PQexecPrepared(m_connection, name->constData(), count, pointers.data(),
                                      lengths.data(), formats.data(), 0);
    const ExecStatusType status = PQresultStatus(result);
    // A query gives PGRES_TUPLES_OK even with no rows, a command without a row set
    // PGRES_COMMAND_OK; any other status is treated as a failure.
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK)
        return result;
    *error = lastError(result, "Unable to execute statement");
    PQclear(result);
    return nullptr;
}

void ServerStatements::forget()
{
    // With nothing prepared, the exchange with the server is spared.
    if (m_names.isEmpty())
        return;
    PQclear(PQexec(m_connection, "DEALLOCATE ALL"));
    m_names.clear();
}
