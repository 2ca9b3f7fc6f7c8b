#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include "data/hallformat.h"

// Every CSV file the program writes goes through this writer (RFC 4180): fields separated by
// the list separator, a field quoted when it holds the separator, a quote or a line break (its
// quotes doubled), every record ended by CR LF; UTF-8, with a byte-order mark when asked.
//
// A text field that begins with "=", "+", "-", "@", a tab or a carriage return would be read
// by a spreadsheet as a formula (one that can fetch a web address, or run a command): it is
// written with a leading apostrophe, inside the quotes, so the spreadsheet takes it as text.
// Numbers are not text: a negative amount stays a number.
class CsvWriter
{
public:
    struct Options
    {
        QChar separator = u',';
        QChar decimalPoint = u'.'; // replaces the "." of every number field
        bool byteOrderMark = false;
    };
    // The hall's: "," between fields, or ";" where its decimal separator is a comma; its
    // decimal separator; the byte-order mark when its spreadsheet wants one.
    static Options optionsFor(const HallFormat& format)
    {
        return {format.listSeparator(), format.decimalSeparator, format.csvByteOrderMark};
    }

    CsvWriter() = default;
    explicit CsvWriter(Options options) : m_options(options) {}

    const Options& options() const { return m_options; }

    // A field of text, as a person typed or reads it.
    CsvWriter& text(const QString& value);
    // A field holding a number written with "." for decimals and "-" for a sign ("1234.50",
    // "-0.05", "12"); an empty value is an empty field.
    CsvWriter& number(const QString& value);
    // Ends the record under way (a record with no fields is an empty line).
    CsvWriter& endRecord();

    QByteArray bytes() const;

private:
    // Quoted when asked, or when the field needs it to be read back whole.
    void append(const QString& field, bool quote);

    Options m_options;
    QString m_text;
    bool m_recordStarted = false;
};
