#pragma once

#include <stdexcept>

#include <QString>

// A database operation that failed. Thrown by the data layer; the screen routine that
// started the user action catches it and shows its message.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The path no longer names the file that was opened (deleted, moved or replaced while the
// program runs): nothing was written. Screens that show a fixed text for a refused write show
// this one's own text instead, since only it tells the operator what to do.
class FileGoneError : public DbError
{
public:
    using DbError::DbError;
};

// On the shared server: another desk's transaction held the same rows, and the server gave
// up on this one (a deadlock, or a serialization failure) after rolling it back. Nothing of
// it was stored; the action may simply run again.
class ConflictError : public DbError
{
public:
    using DbError::DbError;
};

// On the shared server: the connection broke during the action. Before its COMMIT nothing
// of it was stored (the server rolls back what it had); the next action connects again.
class ConnectionLostError : public DbError
{
public:
    using DbError::DbError;
};

// The connection broke while the server was committing the action: it may have been stored
// or not. An action that can tell by what it left (posting removes the sale's pending rows)
// looks once the server is back.
class CommitUnknownError : public ConnectionLostError
{
public:
    using ConnectionLostError::ConnectionLostError;
};

// On the shared server: the row would hold a key (an employee ID, a member number) that
// another desk stored a moment before, after this one had found it free. Nothing of the
// action was stored; the rule that wrote the row tells the operator in its own words.
class DuplicateKeyError : public DbError
{
public:
    using DbError::DbError;
};

// A row read earlier in the action was removed before it was changed (another desk deleted
// it): the change was not made.
class RowGoneError : public DbError
{
public:
    using DbError::DbError;
};

// A record shown on a screen was changed at another desk between the moment this desk read it
// and the moment it stored its own change: nothing of the change was stored, so that neither
// desk's edit silently overwrites the other's. The rule that refused tells the operator which
// record, in its own words.
class ChangedMeanwhileError : public DbError
{
public:
    using DbError::DbError;
};

// The file failed the integrity check that ran while the program started: nothing was
// written, and nothing will be. Shown in its own words, as a moved file is.
class FileDamagedError : public FileGoneError
{
public:
    using FileGoneError::FileGoneError;
};

// On the shared server: another desk holds rows this action needs and did not let go of them
// within the server's lock timeout (a desk in the middle of its own action, or one cut off
// mid-sale that the server has not yet given up). Nothing of the action was stored. It is not
// run again by itself, so no desk waits longer than one timeout; it is shown in its own
// words, as a moved file is.
class RowsHeldError : public FileGoneError
{
public:
    using FileGoneError::FileGoneError;
};
