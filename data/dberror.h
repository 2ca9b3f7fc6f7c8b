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
