#include "staff/memberrecords.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/database.h"
#include "data/dberror.h"
#include "data/enginesql.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(memberrecords)
};

struct FieldInfo
{
    const char* column;
    int width;
};

// The order must follow MemberField, as a field number less one is the index here: kMemberNumber
// is 12 and finds memberID at index 11.
constexpr FieldInfo kFields[kMemberFieldCount] = {
    {"firstName", 20}, {"middleInitial", 1}, {"lastName", 25},   {"nickName", 15},
    {"address1", 25},  {"address2", 25},     {"city", 20},       {"state", 15},
    {"zipCode", 12},   {"dateOfBirth", 10},   {"gender", 1},      {"memberID", 7}};

const FieldInfo& info(int field)
{
    Q_ASSERT(field >= 1 && field <= kMemberFieldCount);
    return kFields[field - 1];
}

QString storedText(const MemberEntry& entry, int field)
{
    QString text = entry[field - 1];
    if (field == kFirstName)
        text = text.trimmed();
    // The date of birth is read as a date by the column itself; its width is the screen's.
    if (field != kDateOfBirth && text.size() > memberFieldWidth(field))
        throw DbError(Texts::tr("The value \"%1\" is too long for the column %2.")
                          .arg(text, memberColumn(field)));
    return text;
}

// Fields 1 to 11, as addMember and applyMemberChanges store them.
void setPersonalFields(RecordSet& rs, const MemberEntry& entry)
{
    for (int field = kFirstName; field <= kGender; ++field)
        rs.setValue(memberColumn(field), storedText(entry, field));
}

RecordSet memberRow(Database& db, const QString& number)
{
    return RecordSet::onQuery(db, QStringLiteral("tblMember"),
                              Criteria::eq(QStringLiteral("memberID"), number));
}

} // namespace

QString memberColumn(int field)
{
    return QString::fromLatin1(info(field).column);
}

int memberFieldWidth(int field)
{
    return info(field).width;
}

QDate membershipExpiration(const QDate& purchase)
{
    return purchase.addYears(1);
}

void addMember(Database& db, const MemberEntry& entry, const QString& till, const QDate& today)
{
    RecordSet rs = RecordSet::onTable(db, QStringLiteral("tblMember"));
    rs.addNew();
    rs.setValue(QStringLiteral("memberID"), storedText(entry, kMemberNumber));
    setPersonalFields(rs, entry);
    rs.setValue(QStringLiteral("empid"), till);
    rs.setValue(QStringLiteral("dateOfPurchase"), today);
    rs.setValue(QStringLiteral("expiration"), membershipExpiration(today));
    try {
        rs.update();
    } catch (const DuplicateKeyError&) {
        throw DuplicateKeyError(Texts::tr("Member number %1 is already on file: another "
                                          "workstation stored it a moment ago.\nPlease "
                                          "choose a different one.")
                                    .arg(storedText(entry, kMemberNumber)));
    }
}

std::optional<MemberEntry> findMember(Database& db, const QString& number)
{
    RecordSet rs = memberRow(db, number);
    if (rs.eof())
        return std::nullopt;
    MemberEntry entry;
    for (int field = kFirstName; field <= kMemberNumber; ++field) {
        const FieldValue value = rs.field(memberColumn(field));
        if (field == kDateOfBirth) {
            const QDate born = value.toDate();
            if (!born.isValid())
                throw DbError(
                    Texts::tr("The date of birth of member %1 cannot be read.").arg(number));
            entry[field - 1] = dateText(born);
        } else {
            entry[field - 1] = value.toText();
        }
    }
    return entry;
}

bool applyMemberChanges(Database& db, const QString& number, const MemberEntry& entry,
                        const std::optional<MemberEntry>& asLoaded)
{
    // The returns and throws below leave before commit(), so the change takes effect only when the
    // whole sequence has succeeded.
    Transaction tx(db);
    // A change at another desk to the same member waits until this one ends, and then finds
    // the member changed.
    if (const QString lock = forUpdate(db); !lock.isEmpty()) {
        QSqlQuery held = db.read(
            QStringLiteral("SELECT memberID FROM tblMember WHERE upper(memberID) = upper(?)")
                + lock,
            {number});
        // The rows' values are not needed; the query is run for its lock and read to its end.
        while (held.next()) {
        }
    }
    // This must come after the lock: a comparison made earlier could be outdated by the time of
    // the write. All twelve texts are compared, so a change to any one of them refuses the update.
    if (asLoaded) {
        const auto stored = findMember(db, number);
        if (!stored)
            return false;
        if (*stored != *asLoaded)
            throw ChangedMeanwhileError(memberChangedMeanwhileText(stored->at(kMemberNumber - 1)));
    }
    RecordSet rs = memberRow(db, number);
    if (rs.eof())
        return false;
    rs.edit();
    // The member number is not among these fields, so the row keeps the number it was found by.
    setPersonalFields(rs, entry);
    try {
        rs.update();
    } catch (const RowGoneError&) {
        return false; // deleted at another desk since it was read
    }
    tx.commit();
    return true;
}

QString memberChangedMeanwhileText(const QString& number)
{
    return Texts::tr("Member %1 was changed at another workstation after you opened it.\n"
                     "Nothing was stored; the member is shown as it is now.")
        .arg(number);
}

bool deleteMember(Database& db, const QString& number)
{
    // The row can be missing at the look-up or vanish before remove(); the caller gets false for
    // both.
    RecordSet rs = memberRow(db, number);
    if (rs.eof())
        return false;
    try {
        rs.remove();
    } catch (const RowGoneError&) {
        return false; // deleted at another desk at the same moment
    }
    return true;
}
