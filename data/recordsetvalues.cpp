/*
 * Small helpers that quote names for SQL, classify values and check integer ranges. The type tests
 * look at the type a QVariant holds, not at what it could convert to, so the string "12" is text
 * and not a number.
 */
#include "data/recordsetvalues.h"

#include <QCoreApplication>

#include <limits>

#include "data/currency.h"
#include "data/dberror.h"

namespace storedvalue {

QString quotedIdentifier(const QString& identifier)
{
    QString q = identifier;
    // Doubling inner quotes keeps the name one identifier: a"b becomes "a""b".
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    // Bool counts as a number, so true can be stored in numeric columns as 1.
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString;
}

bool isCurrency(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Currency>();
}

[[noreturn]] void refuse(const QString& column, const QVariant& value)
{
    throw DbError(QCoreApplication::translate("Database", "The value \"%1\" cannot be stored in the column %2.")
                      .arg(value.toString(), column));
}

qint64 rangeChecked(const QString& column, const QVariant& original, qint64 v, ColumnType type)
{
    // Types other than Int16 get the 32-bit range, AutoNumber included: 40000 passes for Int32 but
    // is refused for Int16.
    qint64 lo = std::numeric_limits<qint32>::min();
    qint64 hi = std::numeric_limits<qint32>::max();
    if (type == ColumnType::Int16) {
        lo = std::numeric_limits<qint16>::min();
        hi = std::numeric_limits<qint16>::max();
    }
    if (v < lo || v > hi)
        refuse(column, original);
    return v;
}

} // namespace storedvalue
