#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Files as older versions of the program wrote them, for the upgrade tests: the frozen
// version-1 schema with the upgrade steps up to `version` applied, built straight through
// SQLite (not through Database, which would upgrade it). `seedSql` runs after the schema, so a
// test can put rows in every table of that version. Throws DbError on a failed statement.
void createFileAtVersion(const QString& path, int version, const QStringList& seedSql = {});

// An upgrade test's two files in a folder of their own: `path`, built at `version` with
// `seedSql`, is the one to open (and so upgrade); `before` is the same file left as the older
// program wrote it, to compare with.
struct OlderFileAndCopy
{
    OlderFileAndCopy(int version, const QStringList& seedSql);
    QTemporaryDir dir;
    QString path;
    QString before;
};

// The tables and indexes of a file as normalised CREATE statements, sorted, for comparing the
// catalog of an upgraded file with that of a new one.
QStringList catalogOf(const QString& path);

// A row in every table of a file of `version` (6 or later: the charge history is there; the
// opening hours come with the schema), for seedSql: table 1 busy with one player, a cola on a
// tab, one sale of a cola, one employee, member, audit row, rate period and charge step each.
// The INSERTs of `instead` take the place of the usual row of the tables they insert into.
QStringList rowsInEveryTable(int version, const QStringList& instead = {});

// The columns of tblSettings that version 12 adds (the hall's currency, separators, dates,
// clock, CSV mark and language), for upgrade tests that compare rows across it.
QStringList hallFormatColumns();

// The columns the members' accounts, gift cards and packages of hours add to older tables (a
// sale's Account and Gift Card tenders and the money it held, a pending line's top-up, card
// or package, a member's credit limit), for upgrade tests that compare rows across them; each
// name is a column of one older table only.
QStringList accountColumns();

// Rows in every table of a version-1 file (two members share a last name), for seedSql.
QStringList rowsInEveryVersion1Table();

// Every row of every table of the file at path, as text, over the columns the file at
// columnsFrom has (an older file's): what an upgrade must keep.
QStringList rowsOf(const QString& path, const QString& columnsFrom);

// What an upgrade that changes no stored row must leave: every row of the untouched older file
// at `before` is in the upgraded file at `path` as it was (over the older file's columns), and
// the only row added is the upgrade's own in the audit trail.
::testing::AssertionResult keptEveryRowBesidesTheUpgradeRow(const QString& path,
                                                             const QString& before);

// The statements that build a database on the shared server as a program of that version
// made it: the frozen version-1 schema and the steps up to `version`, in the server's
// dialect, with the schema version recorded.
QStringList serverStatementsAtVersion(int version);
