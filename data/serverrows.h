#pragma once

#include <QSqlQuery>
#include <QString>

class QSqlDriver;
typedef struct pg_result PGresult;

// A query over a result the shared server has sent whole: positioned before its first row,
// walked as any query (next, value by place or name, record, size, rows changed), with its
// values of the same types the server's Qt driver gives them. It takes result over and frees
// it with the last copy of the query. Nothing more is asked of the server while it is
// walked, so reads may be nested freely.
QSqlQuery serverRows(PGresult* result, const QSqlDriver* driver, const QString& sql);
