/*
 * Turns a report table into CSV bytes, headers first, handing each cell to the writer as a number
 * or as text so that the writer can format or guard it accordingly.
 */
#include "reports/csvfile.h"

#include "core/csvwriter.h"

QByteArray csvOf(const ReportTable& table, const HallFormat& format)
{
    CsvWriter csv(CsvWriter::optionsFor(format));
    for (const QString& header : table.headers)
        csv.text(header);
    csv.endRecord();
    for (const QList<ReportCell>& row : table.rows) {
        for (const ReportCell& cell : row) {
            if (cell.isNumber())
                csv.number(cell.csv()); // the writer puts in the hall's decimal separator
            else
                csv.text(cell.csv());
        }
        csv.endRecord();
    }
    return csv.bytes();
}
