#include "sale/posting.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>

#include "accounts/giftcards.h"
#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "accounts/packages.h"
#include "core/workstationtill.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/enginesql.h"
#include "data/recordset.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "sale/ordertickets.h"
#include "sale/pendinglines.h"
#include "sale/payment.h"
#include "ui/moneytext.h"
#include "till/tillstore.h"
#include "tabletime/chargehistory.h"
#include "tabletime/chargesteps.h"
#include "floor/signout.h"
#include "tabletime/tablehold.h"

namespace {

struct LineToPost
{
    QString itemID;
    double quantity;
    qlonglong linePrice;
    qint64 itemRow; // 0: no item on file (the table-time line among them)
    QString description;
    int stock;
    bool isTable;
    QString accountMember; // a top-up of this member's account
    qint64 packageID;      // with accountMember: a package of hours sold to him
    bool giftCard;         // a gift card sold

    // Money held for a member or on a card: no line sold, untaxed.
    bool held() const { return !accountMember.isEmpty() || giftCard; }
};

// The purchase's lines with their items. Where rows are locked (the server), the stock rows of
// the purchase's items are held in the same query, in row order, so that a sale of the same
// item at another desk waits and then counts down from what this one leaves.
QList<LineToPost> linesOf(Database& db, qint32 purchaseID)
{
    QList<LineToPost> lines;
    const QString lock = forUpdate(db);
    const QString items =
        lock.isEmpty()
            ? QStringLiteral("tblItem")
            : QStringLiteral("(WITH held AS MATERIALIZED (SELECT rowid, itemID, itemDescription, "
                             "quantityInStock FROM tblItem WHERE itemID IN (SELECT itemID FROM "
                             "tblOpenOrders WHERE lineItemID = ? AND isTable = 0 "
                             "AND accountMember = '' AND giftCard = 0) ORDER BY rowid")
                  + lock + QStringLiteral(") SELECT * FROM held)");
    QVariantList values;
    if (!lock.isEmpty())
        values << purchaseID;
    values << purchaseID;
    QSqlQuery q = db.read(QStringLiteral("SELECT o.itemID, o.quantity, o.linePrice, "
                                         "i.rowid, i.itemDescription, i.quantityInStock, "
                                         "o.isTable, o.accountMember, o.giftCard, o.packageID "
                                         "FROM tblOpenOrders o LEFT JOIN ")
                              + items
                              + QStringLiteral(" i ON o.isTable = 0 AND o.accountMember = '' "
                                               "AND o.giftCard = 0 AND i.itemID = o.itemID "
                                               "WHERE o.lineItemID = ? ORDER BY o.recordNumber"),
                          values);
    while (q.next())
        lines.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toLongLong(),
                      q.value(3).isNull() ? 0 : q.value(3).toLongLong(), q.value(4).toString(),
                      q.value(5).toInt(), q.value(6).toLongLong() != 0,
                      q.value(7).toString(), q.value(9).toLongLong(),
                      q.value(8).toLongLong() != 0});
    return lines;
}

QList<PendingLine> asPending(const QList<LineToPost>& lines)
{
    QList<PendingLine> pending;
    for (const LineToPost& line : lines) {
        PendingLine p;
        p.linePrice = Currency::fromUnits(line.linePrice);
        p.isTable = line.isTable;
        pending.append(p);
    }
    return pending;
}

void postLines(Database& db, const QList<LineToPost>& lines, const QList<Currency>& discounts,
               qint64 transactionID, PostedSale& result)
{
    qsizetype index = 0;
    // Stock as it stands after the earlier lines of this sale.
    QHash<qint64, int> stock;
    for (const LineToPost& line : lines) {
        if (line.itemRow != 0) {
            const int before = stock.value(line.itemRow, line.stock);
            // A stock of 0 or less is not tracked and stays as it is.
            if (before > 0) {
                const int left = static_cast<int>(before - line.quantity);
                stock.insert(line.itemRow, left);
                db.write(QStringLiteral("UPDATE tblItem SET quantityInStock = ? WHERE rowid = ?"),
                         {left, line.itemRow});
                if (left <= 0)
                    result.outOfStock << line.description;
            }
        }
        db.write(QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                "linePrice, isTable, discount) VALUES (?, ?, ?, ?, ?, ?)"),
                 {transactionID, line.itemID, line.quantity, line.linePrice,
                  line.isTable ? 1 : 0, QVariant::fromValue(discounts.value(index++))});
    }
}

// The time sold is still on the floor: the player (the table's players for 0) still signed
// in there, and the same ones as were handed over.
bool timeStillThere(Database& db, const SaleToPost& sale)
{
    const QString now = soldPlayersKey(db, sale.saleTable, sale.salePlayer);
    return !now.isEmpty() && (sale.salePlayers.isEmpty() || now == sale.salePlayers);
}

// Orders left open for the player sold (the table for 0) that are not in this sale: another
// desk left them after the sale took his tab.
bool ordersLeftSinceHandOff(Database& db, const SaleToPost& sale)
{
    QString sql = QStringLiteral("SELECT 1 FROM tblOpenOrders WHERE \"table\" = ? AND "
                                 "lineItemID <> ?");
    QVariantList values{sale.saleTable, sale.purchaseID};
    if (sale.salePlayer != 0) {
        sql += QStringLiteral(" AND player = ?");
        values << sale.salePlayer;
    }
    QSqlQuery q = db.read(sql + QStringLiteral(" LIMIT 1"), values);
    return q.next();
}

// The player a sale of table time settles: 0 for the whole table, as the sale of the only
// player of a table is.
int soldPlayer(Database& db, qint16 table, qint16 salePlayer)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT playersActive + playersInactive FROM "
                                         "tblPoolTable WHERE tableNo = ?"),
                          {table});
    return q.next() && q.value(0).toInt() == 1 ? 0 : salePlayer;
}

// The players a sale of table time settles (every player of the table for 0), each with his
// table time as the sale took it: as handed over, or as stored when the sale says nothing.
QList<std::pair<int, Currency>> soldCosts(Database& db, const SaleToPost& sale, int player)
{
    QString sql = QStringLiteral("SELECT playerNo, playerTableCost FROM tblPlayer WHERE "
                                 "tableNo = ?");
    QVariantList values{sale.saleTable};
    if (player != 0) {
        sql += QStringLiteral(" AND playerNo = ?");
        values << player;
    }
    QSqlQuery q = db.read(sql + QStringLiteral(" ORDER BY playerNo"), values);
    QList<std::pair<int, Currency>> players;
    while (q.next()) {
        const int p = q.value(0).toInt();
        const Currency stored = Currency::fromUnits(q.value(1).toLongLong());
        players.append({p, sale.tableTimeAt.isValid() ? sale.playerCosts.value(p, stored)
                                                      : stored});
    }
    return players;
}

// The member numbers (in capitals) the players sold were signed in with.
QStringList membersPlaying(Database& db, qint16 table, int player)
{
    QString sql = QStringLiteral("SELECT DISTINCT UPPER(TRIM(memberID)) FROM tblPlayer WHERE "
                                 "tableNo = ? AND TRIM(memberID) <> ''");
    QVariantList values{table};
    if (player != 0) {
        sql += QStringLiteral(" AND playerNo = ?");
        values << player;
    }
    QSqlQuery q = db.read(sql, values);
    QStringList members;
    while (q.next())
        members << q.value(0).toString();
    return members;
}

// Copies the charge steps of the players sold to tblPostedStep under the sale's number and
// line, as they stood when the time was handed to the sale: they add up to what the line
// bills for each player, whatever the minute's accrual billed on since.
void keepPostedSteps(Database& db, const Clock& clock, const SaleToPost& sale,
                     qint64 transactionID, int lineNo,
                     const QList<std::pair<int, Currency>>& players)
{
    const QDateTime at = sale.tableTimeAt.isValid() ? sale.tableTimeAt : clock.now();
    const auto text = [](const QDateTime& moment) {
        return moment.isValid() ? QVariant(storedDateTime(moment))
                                : QVariant(QMetaType(QMetaType::QString));
    };
    const auto words = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    const QHash<int, QList<ChargeStep>> sold =
        chargeHistoriesAsSold(db, sale.saleTable, players, at);
    // The steps go in a few at a time, one statement for each group of them: a sold table of
    // nine players with their evening's histories is some seventy steps.
    constexpr int kStepsAtOnce = 32;
    QVariantList values;
    int rows = 0;
    const auto insert = [&] {
        if (rows == 0)
            return;
        QString sql = QStringLiteral("INSERT INTO tblPostedStep (transactionID, lineNo, "
                                     "playerNo, stepNo, tableNo, fromTime, toTime, reason, "
                                     "periodName, headCount, hourlyShare, seconds, amount) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int r = 1; r < rows; ++r)
            sql += QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        db.write(sql, values);
        values.clear();
        rows = 0;
    };
    for (const auto& [p, cost] : players) {
        for (const ChargeStep& s : sold.value(p)) {
            values << transactionID << lineNo << p << s.stepNo << sale.saleTable << text(s.from)
                   << text(s.to) << words(s.reason) << words(s.periodName) << s.headCount
                   << QVariant::fromValue(s.hourlyShare) << s.seconds
                   << QVariant::fromValue(s.amount);
            if (++rows == kStepsAtOnce)
                insert();
        }
    }
    insert();
}

// A sale whose table time was raised to the minimum charge keeps, for each player it raised,
// a last step of what the minimum added to his table time, as the hand-off worked it out:
// the settings may have changed since, and the line bills what was handed over.
void keepMinimumChargeSteps(Database& db, qint64 transactionID, int lineNo,
                            const SaleToPost& sale,
                            const QList<std::pair<int, Currency>>& players, const QDateTime& now)
{
    const QString nowText = storedDateTime(now);
    const qint16 table = sale.saleTable;
    for (const auto& player : players) {
        const int p = player.first;
        const Currency topUp = sale.playerTopUps.value(p);
        if (topUp <= Currency())
            continue;
        db.write(QStringLiteral("INSERT INTO tblPostedStep (transactionID, lineNo, playerNo, "
                                "stepNo, tableNo, fromTime, toTime, reason, amount) VALUES "
                                "(?, ?, ?, (SELECT COALESCE(MAX(stepNo), 0) + 1 FROM "
                                "tblPostedStep WHERE transactionID = ? AND lineNo = ? AND "
                                "playerNo = ?), ?, ?, ?, ?, ?)"),
                 {transactionID, lineNo, p, transactionID, lineNo, p, table, nowText, nowText,
                  StepReason::minimumCharge, QVariant::fromValue(topUp)});
    }
}

// Holds the account of every member the sale pays into or takes from, in number order (so
// two desks never hold two accounts the other way round), and checks that the account paying
// can pay what was taken from it. Returns the refusal; empty: the sale may go on.
QString holdAccountsOf(Database& db, const SaleToPost& sale, const QList<LineToPost>& lines,
                       const QStringList& playing, QList<AccountStanding>& held)
{
    QStringList needed; // the accounts the sale pays into or takes from
    for (const LineToPost& line : lines) {
        if (!line.accountMember.isEmpty())
            needed << line.accountMember.toUpper();
    }
    const Currency fromAccount = sale.paid[PaymentMethod::Account];
    if (!fromAccount.isZero())
        needed << sale.accountMember.trimmed().toUpper();
    QStringList members = needed + playing;
    members.removeDuplicates();
    members.sort();
    for (const QString& member : std::as_const(members)) {
        const std::optional<AccountStanding> s = holdAccount(db, member);
        // A player's member number need not be on file: his time is then only priced.
        if (!s && !needed.contains(member))
            continue;
        if (!s)
            return memberNotOnFileText(member);
        held << *s;
        if (!fromAccount.isZero() && member == sale.accountMember.trimmed().toUpper()
            && fromAccount > s->available())
            return overLimitText(*s, fromAccount);
    }
    return QString();
}

// The sale's entries in the ledgers: each top-up line, then the Account tender's charge.
void postAccountEntries(Database& db, const Clock& clock, const SaleToPost& sale,
                        const QList<LineToPost>& lines, const QList<AccountStanding>& accounts,
                        const QHash<qint64, HoursPackage>& packages, qint64 transactionID)
{
    // Each entry under the number as the member's row has it.
    const auto stored = [&accounts](const QString& typed) {
        for (const AccountStanding& s : accounts) {
            if (s.memberID.compare(typed.trimmed(), Qt::CaseInsensitive) == 0)
                return s.memberID;
        }
        return typed.trimmed();
    };
    AccountEntry e;
    e.at = clock.now();
    e.transactionID = transactionID;
    e.till = sale.till;
    for (const LineToPost& line : lines) {
        if (line.accountMember.isEmpty())
            continue;
        e.memberID = stored(line.accountMember);
        if (line.packageID != 0) {
            // Hours bought: the money is held for them apart from the balance.
            const HoursPackage& p = packages.value(line.packageID);
            AccountEntry bought = e;
            bought.kind = AccountEntryKind::package;
            bought.reason = p.name;
            bought.seconds = p.seconds;
            bought.held = Currency::fromUnits(line.linePrice);
            bought.expires = packageExpiry(e.at, p.daysValid);
            appendAccountEntry(db, bought);
            continue;
        }
        e.kind = AccountEntryKind::topUp;
        e.amount = Currency::fromUnits(line.linePrice);
        appendAccountEntry(db, e);
    }
    if (const Currency taken = sale.paid[PaymentMethod::Account]; !taken.isZero()) {
        e.memberID = stored(sale.accountMember);
        e.kind = AccountEntryKind::charge;
        e.amount = -taken;
        appendAccountEntry(db, e);
    }
}

// The packages the sale's package lines sell, as the list has them now. Empty refusal: all
// of them are there.
QString packagesSold(Database& db, const QList<LineToPost>& lines,
                     QHash<qint64, HoursPackage>& packages)
{
    for (const LineToPost& line : lines) {
        if (line.packageID == 0 || line.accountMember.isEmpty())
            continue;
        const std::optional<HoursPackage> p = packageByID(db, line.packageID);
        if (!p)
            return QCoreApplication::translate("posting", "The package of hours sold as \"%1\" "
                                                          "is no longer on the list.")
                .arg(line.itemID);
        packages.insert(p->packageID, *p);
    }
    return QString();
}

// The packages cover the time sold as they did when it was handed over: the same seconds at
// the same value for every player.
bool coversAsHandedOver(const SaleToPost& sale, const TableTimeCover& cover)
{
    QMap<int, Currency> value;
    QMap<int, qint64> seconds;
    for (auto it = cover.byPlayer.constBegin(); it != cover.byPlayer.constEnd(); ++it) {
        value.insert(it.key(), it->coveredValue);
        seconds.insert(it.key(), it->coveredSeconds);
    }
    return value == sale.playerCovered && seconds == sale.playerCoveredSeconds;
}

QString packagesChangedText()
{
    return QCoreApplication::translate("posting",
                                       "The packages of hours of a player of this sale changed "
                                       "at another workstation after his time was handed to "
                                       "this sale.\nQuit this sale and sell the time again "
                                       "from the floor.");
}

// Each stretch of a sold player's time his packages covered is a step of the sale's history
// naming the package, taking off what the stretch was priced at; then the packages' entries.
void postPackageUse(Database& db, const Clock& clock, const SaleToPost& sale,
                    qint64 transactionID, int lineNo, TableTimeCover& cover)
{
    QMap<QString, TimeCover> byMember;
    for (auto it = cover.byPlayer.constBegin(); it != cover.byPlayer.constEnd(); ++it) {
        const QList<ChargeStep> steps = cover.steps.value(it.key());
        for (const CoveredPart& part : it->parts) {
            const ChargeStep& step = steps.at(part.step);
            db.write(QStringLiteral("INSERT INTO tblPostedStep (transactionID, lineNo, "
                                    "playerNo, stepNo, tableNo, fromTime, toTime, reason, "
                                    "periodName, headCount, hourlyShare, seconds, amount) "
                                    "VALUES (?, ?, ?, (SELECT COALESCE(MAX(stepNo), 0) + 1 FROM "
                                    "tblPostedStep WHERE transactionID = ? AND lineNo = ? AND "
                                    "playerNo = ?), ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {transactionID, lineNo, it.key(), transactionID, lineNo, it.key(),
                      sale.saleTable, storedDateTime(part.from), storedDateTime(part.to),
                      kPackageHoursReason, part.packageName, step.headCount,
                      QVariant::fromValue(step.hourlyShare), part.seconds,
                      QVariant::fromValue(-part.value)});
        }
        TimeCover& merged = byMember[cover.memberOf.value(it.key())];
        merged.parts += it->parts;
    }
    for (auto it = byMember.constBegin(); it != byMember.constEnd(); ++it) {
        QList<HeldPackage>& pool = cover.packages[it.key()];
        const QString memberID = pool.isEmpty() ? it.key() : pool.first().memberID;
        writePackageUse(db, memberID, *it, pool, clock.now(), transactionID, sale.till);
        writeOffExpiredPackages(db, clock.now(), memberID);
    }
}

// Holds the gift card paying, if one does, and checks it holds what was taken from it.
// Returns the refusal; empty: the sale may go on.
QString holdGiftCardOf(Database& db, const SaleToPost& sale)
{
    const Currency taken = sale.paid[PaymentMethod::GiftCard];
    if (taken.isZero())
        return QString();
    const std::optional<GiftCard> card =
        sale.giftCardID > 0 ? giftCardByID(db, sale.giftCardID, true) : std::nullopt;
    if (!card)
        return noSuchGiftCardText();
    return taken > card->balance ? giftCardShortText(*card, taken) : QString();
}

// The cards the sale sold, each with its code for the receipt, and what it took from one.
void postGiftCards(Database& db, const Clock& clock, const SaleToPost& sale,
                   const QList<LineToPost>& lines, PostedSale& result)
{
    for (const LineToPost& line : lines) {
        if (line.giftCard)
            result.giftCards.append(issueGiftCard(
                db, clock.now(), Currency::fromUnits(line.linePrice), result.transactionID,
                sale.till, sale.giftCardCodes.value(result.giftCards.size())));
    }
    if (const Currency taken = sale.paid[PaymentMethod::GiftCard]; !taken.isZero())
        appendGiftCardEntry(db, sale.giftCardID, clock.now(), GiftCardEntryKind::spent, -taken,
                            result.transactionID, sale.till);
}

// Whatever steps the sold player (the table for 0) still has after his sign-out.
void removeSteps(Database& db, qint16 table, int player)
{
    if (player == 0)
        db.write(QStringLiteral("DELETE FROM tblPlayerStep WHERE tableNo = ?"), {table});
    else
        db.write(QStringLiteral("DELETE FROM tblPlayerStep WHERE tableNo = ? AND playerNo = ?"),
                 {table, player});
}

} // namespace

bool saleWasStored(Database& db, qint32 purchaseID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT 1 FROM tblOpenOrders WHERE lineItemID = ? "
                                         "LIMIT 1"),
                          {purchaseID});
    return !q.next();
}

namespace {

QString whoseTime(const SaleToPost& sale)
{
    return sale.salePlayer != 0
               ? QStringLiteral("Table %1 Player %2").arg(sale.saleTable).arg(sale.salePlayer)
               : QStringLiteral("Table %1").arg(sale.saleTable);
}

} // namespace

QString tabChangedText(const SaleToPost& sale)
{
    return QStringLiteral("Orders were left open for %1 at another workstation while this sale "
                          "was open.\nNothing was stored; quit this sale and sell the time "
                          "again from the floor, so that they are in it.")
        .arg(whoseTime(sale));
}

QString timeGoneText(const SaleToPost& sale)
{
    const QString whose = whoseTime(sale);
    return QStringLiteral("The table time of %1 is no longer on the floor: it was sold, moved "
                          "or signed out at another workstation.\nNothing was stored; quit this "
                          "sale and sell the time again from the floor.")
        .arg(whose);
}

namespace {

PostedSale postSaleOnce(Database& db, const Clock& clock, const SaleToPost& sale)
{
    PostedSale result;
    Transaction t(db);
    const TillStanding till = tillStanding(db, sale.till);
    if (!till.onFile) {
        result.outcome = PostedSale::Outcome::TillMissing;
        return result;
    }
    if (const TillHolder& holder = till.holder;
        holder.kind == TillHolder::Kind::Assigned && !holder.here) {
        result.outcome = PostedSale::Outcome::TillElsewhere;
        result.refusal = heldElsewhereMessage(sale.till, holder);
        return result;
    }
    if (sale.tableTimeIncluded) {
        holdTables(db, {sale.saleTable});
        if (!timeStillThere(db, sale)) {
            result.outcome = PostedSale::Outcome::TimeGone;
            return result;
        }
        if (ordersLeftSinceHandOff(db, sale)) {
            result.outcome = PostedSale::Outcome::TabChanged;
            return result;
        }
    }
    const QList<LineToPost> lines = linesOf(db, sale.purchaseID);
    if (lines.isEmpty()) {
        result.outcome = PostedSale::Outcome::NoLines;
        return result;
    }
    Currency subTotal;
    Currency held;
    for (const LineToPost& line : lines)
        (line.held() ? held : subTotal) += Currency::fromUnits(line.linePrice);
    // The lines sold: what tblLineItem gets, what a discount is taken from and is spread over.
    QList<LineToPost> soldLines = lines;
    soldLines.removeIf([](const LineToPost& line) { return line.held(); });
    const QList<PendingLine> pending = asPending(soldLines);
    const Currency discount = sale.discount.isNone() ? Currency() : sale.discount.amount;
    const Currency discountable = discountBaseOf(pending).of(sale.discount.scope);
    result.totalOnFile =
        saleTotalFor(subTotal - std::min(discount, discountable), sale.taxRate) + held;
    if (result.totalOnFile != sale.saleTotal || discount > discountable
        || discount < Currency()) {
        result.outcome = PostedSale::Outcome::TotalChanged;
        return result;
    }
    // The players sold and their time as the sale took it, and the members among them whose
    // packages may cover it.
    int sold = 0;
    QList<std::pair<int, Currency>> players;
    QStringList playing;
    if (sale.tableTimeIncluded) {
        sold = soldPlayer(db, sale.saleTable, sale.salePlayer);
        players = soldCosts(db, sale, sold);
        playing = membersPlaying(db, sale.saleTable, sold);
    }
    QList<AccountStanding> accounts;
    QHash<qint64, HoursPackage> packages;
    QString refusal = holdAccountsOf(db, sale, lines, playing, accounts);
    if (refusal.isEmpty())
        refusal = holdGiftCardOf(db, sale);
    if (refusal.isEmpty())
        refusal = packagesSold(db, lines, packages);
    TableTimeCover cover;
    if (refusal.isEmpty() && sale.tableTimeIncluded) {
        cover = coverTableTime(db, sale.saleTable, players,
                               sale.tableTimeAt.isValid() ? sale.tableTimeAt : clock.now());
        if (!coversAsHandedOver(sale, cover))
            refusal = packagesChangedText();
    }
    if (!refusal.isEmpty()) {
        result.outcome = PostedSale::Outcome::AccountRefused;
        result.refusal = refusal;
        return result;
    }
    const Currency change = sale.paid.total() - sale.saleTotal;
    QVariantList paid{storedDateTime(clock.now()), sale.till, QVariant::fromValue(sale.saleTotal),
                      QVariant::fromValue(held)};
    QString paidMarks;
    QStringList tillSums;
    QVariantList tillAmounts;
    for (const Tender& t : tenders()) {
        paid << QVariant::fromValue(sale.paid[t.method]);
        paidMarks += QStringLiteral(", ?");
        if (!t.tillColumn)
            continue;
        const QString column = QString::fromLatin1(t.tillColumn);
        tillSums << column + QStringLiteral(" = ") + column + QStringLiteral(" + ?");
        // The cash drawer keeps the cash tendered less the change handed back.
        const Currency kept = sale.paid[t.method] - (t.givesChange ? change : Currency());
        tillAmounts << QVariant::fromValue(kept);
    }
    // A text never set is bound as '' rather than NULL.
    const auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    paid << QVariant::fromValue(change) << text(sale.discount.name)
         << QVariant::fromValue(discount) << text(sale.discount.reason)
         << text(sale.discount.allowedBy);
    tillAmounts << sale.till;
    result.transactionID = db.insertRow(
        QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost, heldTotal, ")
            + tenderColumns(&Tender::paidColumn)
            + QStringLiteral(", \"Change\", discountName, discountAmount, discountReason, "
                             "discountBy) VALUES (?, ?, ?, ?")
            + paidMarks + QStringLiteral(", ?, ?, ?, ?, ?)"),
        paid);
    postAccountEntries(db, clock, sale, lines, accounts, packages, result.transactionID);
    postGiftCards(db, clock, sale, lines, result);
    if (!sale.discount.isNone() && (sale.discount.manual || sale.discount.needsRight)) {
        QString detail = QStringLiteral("sale %1: %2 of %3%4")
                             .arg(result.transactionID)
                             .arg(sale.discount.name, moneyText(discount),
                                  sale.discount.manual ? QStringLiteral(", typed") : QString());
        if (!sale.discount.reason.isEmpty())
            detail += QStringLiteral(", reason: ") + sale.discount.reason;
        appendAudit(db, clock.now(), AuditAction::discountGiven, detail,
                    sale.discount.allowedBy);
    }

    db.write(QStringLiteral("UPDATE tblTill SET ") + tillSums.join(QStringLiteral(", "))
                 + QStringLiteral(" WHERE empid = ?"),
             tillAmounts);

    postLines(db, soldLines, discountShares(pending, sale.discount.scope, discount),
              result.transactionID, result);
    if (sale.tableTimeIncluded) {
        // The charge history of the time sold goes with the sale, under its table-time line,
        // as it stood when the time was handed to the sale (what the line bills): taken
        // before the others' intervals are closed.
        int lineNo = 0;
        for (qsizetype i = 0; i < soldLines.size() && lineNo == 0; ++i) {
            if (soldLines.at(i).isTable)
                lineNo = static_cast<int>(i + 1);
        }
        keepPostedSteps(db, clock, sale, result.transactionID, lineNo, players);
        postPackageUse(db, clock, sale, result.transactionID, lineNo, cover);
        if (sale.minimumCharge)
            keepMinimumChargeSteps(db, result.transactionID, lineNo, sale, players, clock.now());
        if (signOutTableTime(db, clock.now(), sale.saleTable, sale.salePlayer))
            result.tablesChanged << sale.saleTable;
        removeSteps(db, sale.saleTable, sold);
    }
    // The bar's and the kitchen's lines of the sale go on their tickets before the rows go.
    makeOrderTickets(db, clock.now(), sale.purchaseID,
                     sale.tableTimeIncluded ? sale.saleTable : 0,
                     sale.tableTimeIncluded ? sale.salePlayer : 0);
    deletePendingLines(db, sale.purchaseID);
    t.commit();
    return result;
}

} // namespace

void SaleToPost::takeTableTime(const HandOff& handOff)
{
    tableTimeIncluded = handOff.tableNo != 0;
    saleTable = handOff.tableNo;
    salePlayer = handOff.playerNo;
    salePlayers = handOff.players;
    tableTimeAt = handOff.at;
    playerCosts = handOff.playerCosts;
    minimumCharge = handOff.minimumCharge > Currency();
    playerTopUps = handOff.playerTopUps;
    playerCovered = handOff.playerCovered;
    playerCoveredSeconds = handOff.playerCoveredSeconds;
}

PostedSale postSale(Database& db, const Clock& clock, const SaleToPost& sale)
{
    return retryingConflicts(db, [&] { return postSaleOnce(db, clock, sale); });
}
