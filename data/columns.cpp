#include "data/columns.h"

#include <QHash>

namespace {

using T = ColumnType;

QHash<QString, QList<ColumnInfo>> buildColumns()
{
    QHash<QString, QList<ColumnInfo>> c;
    c[QStringLiteral("tblSettings")] = {
        {"currentTill", T::Text},     {"hasTax", T::YesNo},         {"taxRate", T::Double},
        {"layoutBackColor", T::Int32}, {"businessName", T::Text},   {"businessStreet", T::Text},
        {"businessCity", T::Text},    {"businessState", T::Text},   {"businessZip", T::Text},
        {"businessPhone", T::Text},   {"businessMisc", T::Text}};
    c[QStringLiteral("tblTill")] = {
        {"empid", T::Text},          {"startingCash", T::Currency}, {"currentCash", T::Currency},
        {"currentCheck", T::Currency}, {"currentCredit", T::Currency},
        {"currentAccount", T::Int16}};
    c[QStringLiteral("tblClosedTill")] = {
        {"recordNumber", T::AutoNumber}, {"tillNumber", T::Text},     {"hundreds", T::Int32},
        {"fifties", T::Int32},         {"twenties", T::Int32},        {"tens", T::Int32},
        {"fives", T::Int32},           {"twos", T::Int32},            {"ones", T::Int32},
        {"dollarCoins", T::Int32},     {"halfDollars", T::Int32},     {"quarters", T::Int32},
        {"dimes", T::Int32},           {"nickels", T::Int32},         {"pennies", T::Int32},
        {"cashTotal", T::Currency},    {"checkTotal", T::Currency},   {"creditTotal", T::Currency},
        {"startingCash", T::Currency}, {"cashCounted", T::Currency},  {"checkCounted", T::Currency},
        {"creditCounted", T::Currency}, {"variance", T::Currency},    {"dateClosed", T::DateTime}};
    c[QStringLiteral("tblPoolTable")] = {
        {"tableNo", T::Int16},          {"playersActive", T::Int16}, {"playersInactive", T::Int16},
        {"timeIn", T::DateTime},        {"alarmset", T::YesNo},      {"timeLimitAlarmSet", T::YesNo},
        {"timeLimitAlarm", T::Int16},   {"costAlarmSet", T::YesNo},  {"costAlarm", T::Currency}};
    c[QStringLiteral("tblPoolTableSettings")] = {
        {"tableNo", T::Int16},  {"rate1", T::Currency}, {"rate2", T::Currency},
        {"rate3", T::Currency}, {"rate4", T::Currency}, {"rate5", T::Currency},
        {"rate6", T::Currency}, {"rate7", T::Currency}, {"rate8", T::Currency},
        {"rate9", T::Currency}, {"minChargePerPlayer", T::Currency}, {"tableColor", T::Int32},
        {"Left", T::Double},    {"Top", T::Double},     {"Width", T::Double},
        {"Height", T::Double}};
    c[QStringLiteral("tblPlayer")] = {
        {"tableNo", T::Int16},       {"playerNo", T::Int16},        {"memberID", T::Text},
        {"Name", T::Text},           {"active", T::YesNo},          {"timeIn", T::DateTime},
        {"timeActive", T::DateTime}, {"timeinactive", T::DateTime}, {"playerTableCost", T::Currency},
        {"openOrderCost", T::Currency}, {"award", T::Currency},     {"takeaward", T::YesNo},
        {"intervalBilled", T::Currency}};
    c[QStringLiteral("tblItem")] = {
        {"itemID", T::Text},       {"itemDescription", T::Text}, {"itemGroup", T::Text},
        {"unitCost", T::Currency}, {"itemsPerUnit", T::Int16},   {"itemPrice", T::Currency},
        {"quantityInStock", T::Int16}};
    c[QStringLiteral("tblOpenOrders")] = {
        {"recordNumber", T::AutoNumber}, {"lineItemID", T::Int32}, {"itemID", T::Text},
        {"quantity", T::Double},         {"linePrice", T::Currency}, {"isTable", T::YesNo},
        {"table", T::Int16},             {"player", T::Int16}};
    c[QStringLiteral("tblTransaction")] = {
        {"transactionID", T::AutoNumber}, {"transactionDate", T::DateTime}, {"empid", T::Text},
        {"totalCost", T::Currency},       {"amountPaidCash", T::Currency},
        {"amountPaidCheck", T::Currency}, {"amountPaidCredit", T::Currency},
        {"Change", T::Currency}};
    c[QStringLiteral("tblLineItem")] = {
        {"transactionID", T::Int32}, {"itemID", T::Text}, {"quantity", T::Double},
        {"linePrice", T::Currency}};
    c[QStringLiteral("tblEmployeePersonal")] = {
        {"empid", T::Text},      {"Password", T::Text}, {"firstName", T::Text},
        {"middleInitial", T::Text}, {"lastName", T::Text}, {"address1", T::Text},
        {"address2", T::Text},   {"city", T::Text},     {"state", T::Text},
        {"zipCode", T::Text},    {"phone", T::Text},    {"phone2", T::Text},
        {"gender", T::Text},     {"dateOfBirth", T::DateTime}, {"dateOfHire", T::DateTime},
        {"dateOfTermination", T::DateTime}, {"SSN", T::Text}};
    c[QStringLiteral("tblEmployeeSecurity")] = {
        {"empid", T::Text},   {"payrate", T::Double}, {"lastraise", T::DateTime},
        {"openAllCashDrawers", T::YesNo}, {"changeInventory", T::YesNo},
        {"memberManagement", T::YesNo},   {"employeeManagement", T::YesNo},
        {"tableManagement", T::YesNo},    {"settings", T::YesNo}};
    c[QStringLiteral("tblMember")] = {
        {"memberID", T::Text},  {"firstName", T::Text}, {"middleInitial", T::Text},
        {"lastName", T::Text},  {"nickName", T::Text},  {"address1", T::Text},
        {"address2", T::Text},  {"city", T::Text},      {"state", T::Text},
        {"zipCode", T::Text},   {"dateOfBirth", T::DateTime}, {"gender", T::Text},
        {"empid", T::Text},     {"dateOfPurchase", T::DateTime}, {"expiration", T::DateTime}};
    QHash<QString, QList<ColumnInfo>> folded;
    for (auto it = c.cbegin(); it != c.cend(); ++it)
        folded.insert(it.key().toLower(), it.value());
    return folded;
}

const QHash<QString, QList<ColumnInfo>>& allColumns()
{
    static const QHash<QString, QList<ColumnInfo>> columns = buildColumns();
    return columns;
}

} // namespace

const QList<ColumnInfo>& tableColumns(const QString& table)
{
    static const QList<ColumnInfo> none;
    const auto& all = allColumns();
    const auto it = all.constFind(table.toLower());
    return it == all.cend() ? none : it.value();
}

QStringList schemaTableNames()
{
    return {QStringLiteral("tblSettings"), QStringLiteral("tblTill"),
            QStringLiteral("tblClosedTill"), QStringLiteral("tblPoolTable"),
            QStringLiteral("tblPoolTableSettings"), QStringLiteral("tblPlayer"),
            QStringLiteral("tblItem"), QStringLiteral("tblOpenOrders"),
            QStringLiteral("tblTransaction"), QStringLiteral("tblLineItem"),
            QStringLiteral("tblEmployeePersonal"), QStringLiteral("tblEmployeeSecurity"),
            QStringLiteral("tblMember")};
}
