/*
 * Keeps the list of hour packages on offer: checks what is typed, stores the list and words it for
 * the operator. Typed text goes through readTypedPackage, which stops at the first problem;
 * storePackages checks the finished list once more with packageProblem, then replaces the table
 * and writes the audit row in one transaction. Lengths are held in seconds but must be whole
 * minutes. packageExpiry turns days of validity into the moment the hours end.
 */
#include "accounts/packages.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

#include "data/audit.h"
#include "data/database.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // The context the translations of this file's texts are filed under.
    Q_DECLARE_TR_FUNCTIONS(packages)
};

// Hours typed as "10", "2.5" or "1:30", in whole minutes; nothing when the text is none of
// those or not a whole number of minutes.
std::optional<qint64> typedSeconds(const QString& typed)
{
    const QString text = typed.trimmed();
    // Minutes must be two digits from 00 to 59, so "1:30" gives 5400 seconds while "1:5" and
    // "1:75" do not match.
    static const QRegularExpression clock(QStringLiteral("^(\\d{1,4}):([0-5]\\d)$"));
    if (const QRegularExpressionMatch m = clock.match(text); m.hasMatch())
        return m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60;
    if (text.isEmpty() || firstDisallowedAmountCharacter(text))
        return std::nullopt;
    const std::optional<Currency> hours = readTypedAmount(text);
    if (!hours)
        return std::nullopt;
    // Ten-thousandths of an hour are 0.36 s: a whole minute is 1000/6 of them.
    const qint64 tenThousandthsTimes36 = hours->units() * 36;
    // Worked in whole numbers to avoid rounding. 2.5 hours is 25000 units, times 36 is 900000, so
    // 9000 seconds or 150 minutes. 0.01 hours is 36 seconds, not a whole minute, and is refused.
    if (tenThousandthsTimes36 % 100 != 0 || (tenThousandthsTimes36 / 100) % 60 != 0)
        return std::nullopt;
    return tenThousandthsTimes36 / 100;
}

QString rowText(const HoursPackage& p)
{
    return QStringLiteral("%1: %2 for %3, %4 days")
        .arg(p.name, packageHoursText(p.seconds), moneyText(p.price))
        .arg(p.daysValid);
}

} // namespace

QList<HoursPackage> readPackages(Database& db)
{
    // The columns are read by position into HoursPackage, so their order must follow its members;
    // packageByID does the same.
    QSqlQuery q = db.read(QStringLiteral("SELECT packageID, packageName, seconds, price, "
                                         "daysValid FROM tblPackage ORDER BY packageName, "
                                         "packageID"));
    QList<HoursPackage> list;
    while (q.next())
        list.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(),
                     Currency::fromUnits(q.value(3).toLongLong()), q.value(4).toInt()});
    return list;
}

// Ignores case and the spaces around `name`, and returns the first match in list order.
std::optional<HoursPackage> packageNamed(const QList<HoursPackage>& list, const QString& name)
{
    for (const HoursPackage& p : list) {
        if (p.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return p;
    }
    return std::nullopt;
}

std::optional<HoursPackage> packageByID(Database& db, qint64 packageID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT packageID, packageName, seconds, price, "
                                         "daysValid FROM tblPackage WHERE packageID = ?"),
                          {packageID});
    if (!q.next())
        return std::nullopt;
    return HoursPackage{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(),
                        Currency::fromUnits(q.value(3).toLongLong()), q.value(4).toInt()};
}

TypedPackage readTypedPackage(const QString& name, const QString& hours, const QString& price,
                              const QString& days)
{
    // On a problem the package holds only the fields accepted before it, so `problem` has to be
    // looked at first.
    TypedPackage typed;
    typed.package.name = name.trimmed();
    if (typed.package.name.isEmpty()) {
        typed.problem = Texts::tr("A package needs a name.");
        return typed;
    }
    const std::optional<qint64> seconds = typedSeconds(hours);
    // typedSeconds lets 0 through ("0:00"), so the lower limit is checked here along with the
    // upper one.
    if (!seconds || *seconds <= 0 || *seconds > kMaxPackageSeconds) {
        typed.problem = Texts::tr("Type the hours as a number above 0 in whole minutes "
                                  "(10, 2.5 or 1:30), at most 1000.");
        return typed;
    }
    typed.package.seconds = *seconds;
    const QString priceText = price.trimmed();
    const std::optional<Currency> amount =
        priceText.isEmpty() || firstDisallowedAmountCharacter(priceText)
            ? std::nullopt
            : readTypedAmount(priceText);
    // An amount that rounding to cents would change has a fraction of a cent: 12.345 is refused,
    // 12.34 passes.
    if (!amount || *amount <= Currency() || *amount != amount->roundedToCents()) {
        typed.problem = Texts::tr("Type the price as an amount above 0, in whole cents.");
        return typed;
    }
    typed.package.price = *amount;
    // An empty field means 0 days, which is "never expires".
    const std::optional<qint64> valid =
        days.trimmed().isEmpty() ? std::optional<qint64>(0)
                                 : readTypedInteger(days, 0, kMaxPackageDays);
    // Points and commas are refused whatever readTypedInteger makes of them, so neither "30.0" nor
    // "1,000" counts as a number of days.
    if (!valid || days.contains(u'.') || days.contains(u',')) {
        typed.problem = Texts::tr("Type the days the hours stay valid as a whole number from "
                                  "0 (never expire) to %1.")
                            .arg(kMaxPackageDays);
        return typed;
    }
    typed.package.daysValid = static_cast<int>(*valid);
    return typed;
}

// Repeats the limits of readTypedPackage for packages that come as values instead of typed text,
// and adds the length and uniqueness of the name. An empty result means no problem.
QString packageProblem(const HoursPackage& p, const QList<HoursPackage>& all)
{
    if (p.name.trimmed().isEmpty())
        return Texts::tr("A package needs a name.");
    if (p.name.trimmed().size() > 30)
        return Texts::tr("A package's name has at most 30 characters.");
    if (p.seconds <= 0 || p.seconds > kMaxPackageSeconds || p.seconds % 60 != 0)
        return Texts::tr("Type the hours as a number above 0 in whole minutes "
                         "(10, 2.5 or 1:30), at most 1000.");
    if (p.price <= Currency() || p.price != p.price.roundedToCents())
        return Texts::tr("Type the price as an amount above 0, in whole cents.");
    if (p.daysValid < 0 || p.daysValid > kMaxPackageDays)
        return Texts::tr("Type the days the hours stay valid as a whole number from "
                         "0 (never expire) to %1.")
            .arg(kMaxPackageDays);
    // `all` must include p itself: one match is p, a second is a duplicate. Names that differ only
    // in case or outer spaces count as the same.
    int named = 0;
    for (const HoursPackage& o : all)
        named += o.name.trimmed().compare(p.name.trimmed(), Qt::CaseInsensitive) == 0 ? 1 : 0;
    if (named > 1)
        return Texts::tr("There is already a package named %1.").arg(p.name.trimmed());
    return QString();
}

void storePackages(Database& db, const AuditStamp& stamp, const QList<HoursPackage>& list)
{
    // The whole list is checked before the transaction starts, so a bad package throws with
    // nothing written.
    for (const HoursPackage& p : list) {
        if (const QString problem = packageProblem(p, list); !problem.isEmpty())
            throw std::invalid_argument(problem.toStdString());
    }
    Transaction t(db);
    const QList<HoursPackage> before = readPackages(db);
    QList<HoursPackage> now = list;
    for (HoursPackage& p : now)
        p.name = p.name.trimmed();
    // Sorted by name so that the comparison below does not depend on the order the caller had the
    // rows in.
    std::sort(now.begin(), now.end(), [](const HoursPackage& a, const HoursPackage& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    // An unchanged list leaves here without a write or an audit row.
    if (before == now)
        return;
    // A package kept keeps its number (a pending sale of it finds it by that number).
    db.write(QStringLiteral("DELETE FROM tblPackage"));
    QStringList rows;
    for (const HoursPackage& p : std::as_const(now)) {
        // In the order of the columns of both INSERTs; the number, when there is one, is added at
        // the end.
        const QVariantList values{p.name, p.seconds, QVariant::fromValue(p.price), p.daysValid};
        // 0 marks a new package, and leaving packageID out lets the database assign its number.
        if (p.packageID != 0)
            db.write(QStringLiteral("INSERT INTO tblPackage (packageName, seconds, price, "
                                    "daysValid, packageID) VALUES (?, ?, ?, ?, ?)"),
                     values + QVariantList{p.packageID});
        else
            db.write(QStringLiteral("INSERT INTO tblPackage (packageName, seconds, price, "
                                    "daysValid) VALUES (?, ?, ?, ?)"),
                     values);
        rows << rowText(p);
    }
    // Written before the commit, so the new list and its audit row are kept or lost together. The
    // row names the full new list, not just the differences.
    appendAudit(db, stamp, AuditAction::packagesChanged,
                rows.isEmpty() ? QStringLiteral("no packages") : rows.join(QStringLiteral("; ")));
    t.commit();
}

QString packageHoursText(qint64 seconds)
{
    // Rounds to the nearest minute and shows less than nothing as 0: 5429 seconds gives 1:30, 5430
    // gives 1:31.
    const qint64 minutes = (std::max<qint64>(seconds, 0) + 30) / 60;
    return Texts::tr("%1:%2 h").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString packageCaption(const HoursPackage& p)
{
    // One day has a text of its own, so that translations can word the singular.
    const QString valid = p.daysValid == 0 ? Texts::tr("never expires")
                          : p.daysValid == 1
                              ? Texts::tr("valid 1 day")
                              : Texts::tr("valid %1 days").arg(p.daysValid);
    return Texts::tr("%1: %2 for %3, %4")
        .arg(p.name, packageHoursText(p.seconds), moneyText(p.price), valid);
}

QDateTime packageExpiry(const QDateTime& soldAt, int daysValid)
{
    // An invalid result means the hours never expire.
    if (daysValid <= 0 || !soldAt.isValid())
        return QDateTime();
    // Ends at a midnight whatever the time of the sale, with the day of sale as the first day.
    // Sold on 03/01 at 15:00 for 30 days, the hours end on 03/31 at 0:00 and 03/30 is the last day
    // covered.
    return QDateTime(soldAt.date().addDays(daysValid), QTime(0, 0));
}
