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

// The file failed the integrity check that ran while the program started: nothing was
// written, and nothing will be. Shown in its own words, as a moved file is.
class FileDamagedError : public FileGoneError
{
public:
    using FileGoneError::FileGoneError;
};
