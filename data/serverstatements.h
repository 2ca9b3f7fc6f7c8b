#pragma once

#include <QByteArray>
#include <QHash>
#include <QSqlError>
#include <QString>
#include <QVariantList>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

// The statements one connection to the shared server keeps prepared. Each statement is
// prepared under a name of its own the first time it runs and from then on only executed by
// that name with its values bound, one exchange with the server per run; the statements live
// as long as the connection and go with it.
//
// The values are sent apart from the statement, as text (bytes as binary), and the server
// reads them as the types it found for their places when it prepared the statement.
class ServerStatements
{
public:
    explicit ServerStatements(PGconn* connection);
    ServerStatements(const ServerStatements&) = delete;
    ServerStatements& operator=(const ServerStatements&) = delete;

    // Runs sql (the server's spelling, values marked ?) with values. Returns the whole result,
    // owned by the caller, or nullptr with *error set (its native code the SQLSTATE).
    PGresult* run(const QString& sql, const QVariantList& values, QSqlError* error);

    // Drops every statement prepared so far, after a change of the schema under them.
    void forget();

private:
    QSqlError lastError(PGresult* result, const char* what) const;

    PGconn* m_connection;
    QHash<QString, QByteArray> m_names;
    int m_count = 0;
};

// The text of a parameter's value as the server reads it; empty for NULL. Exposed for tests.
QByteArray serverParameterText(const QVariant& value, bool* isNull);
