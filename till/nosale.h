#pragma once

#include <QString>

class Database;
class QWidget;
struct AuditStamp;
struct Services;

// "No Sale": the cash drawer opened without a sale, behind the right "Open All Cash Drawers",
// for a reason the operator gives.

// The longest reason kept.
constexpr int kNoSaleReasonLength = 120;

// Keeps the opening in the audit trail (one row, "No Sale", the reason as typed, trimmed) as
// its own transaction. Returns false, storing nothing, for a reason that is empty once
// trimmed. Throws DbError (nothing stored).
bool recordNoSale(Database& db, const AuditStamp& stamp, const QString& reason);

// The whole action from the main screen: refused with a box when this workstation has no
// drawer; then the login for the right, the reason asked, the row stored, and only then the
// drawer opened. Cancel or an empty reason opens nothing.
void runNoSale(Services& services, QWidget* parent);
