/*
 * Supplies PrintTo overloads, which GoogleTest finds by argument-dependent lookup.
 */
#pragma once

#include <ostream>

#include <QString>
#include <QStringList>

// Readable QString values in GoogleTest failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    // A list of a and b prints as {"a", "b"}, an empty one as {}.
    for (qsizetype i = 0; i < texts.size(); ++i)
        *out << (i ? ", \"" : "\"") << texts.at(i).toStdString() << '"';
    *out << '}';
}
