#include "data/upgrades.h"

const QList<SchemaUpgrade>& schemaUpgrades()
{
    static const QList<SchemaUpgrade> steps = {
        // Version 1 is the first schema; steps 2, 3, ... follow here.
        {2,
         "Upgrade: 1->2: receipt, printer, PDF, minimum-charge and backup settings; the "
         "opening hours by weekday; the transactions indexed by date for the sales journal",
         {QStringLiteral("ALTER TABLE tblSettings ADD COLUMN printReceipt INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (printReceipt IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN receiptPrinter TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN reportPrinter TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN alwaysPdf INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (alwaysPdf IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN pdfFolder TEXT NOT NULL "
                         "DEFAULT '' COLLATE NOCASE"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN applyMinimumCharge INTEGER NOT NULL "
                         "DEFAULT 0 CHECK (applyMinimumCharge IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN backupsEnabled INTEGER NOT NULL "
                         "DEFAULT 1 CHECK (backupsEnabled IN (0, 1))"),
          QStringLiteral("ALTER TABLE tblSettings ADD COLUMN backupsToKeep INTEGER NOT NULL "
                         "DEFAULT 30 CHECK (backupsToKeep BETWEEN -32768 AND 32767)"),
          QStringLiteral(
              "CREATE TABLE tblOpeningHours (\n"
              "    weekday INTEGER NOT NULL PRIMARY KEY CHECK (weekday BETWEEN 1 AND 7),\n"
              "    opens   TEXT    NOT NULL DEFAULT '00:00' CHECK (opens GLOB "
              "'[0-2][0-9]:[0-5][0-9]' AND opens < '24:00'),\n"
              "    closes  TEXT    NOT NULL DEFAULT '00:00' CHECK (closes GLOB "
              "'[0-2][0-9]:[0-5][0-9]' AND closes < '24:00'),\n"
              "    closed  INTEGER NOT NULL DEFAULT 0 CHECK (closed IN (0, 1))\n"
              ") STRICT"),
          QStringLiteral("INSERT INTO tblOpeningHours (weekday) "
                         "VALUES (1), (2), (3), (4), (5), (6), (7)"),
          QStringLiteral("CREATE INDEX idxTransactionDate ON tblTransaction (transactionDate)")}},
        {3,
         "Upgrade: 2->3: the audit trail tblAudit, append-only through its two triggers",
         {QStringLiteral(
              "CREATE TABLE tblAudit (\n"
              "    auditID   INTEGER PRIMARY KEY AUTOINCREMENT,\n"
              "    auditTime TEXT    NOT NULL CHECK (datetime(auditTime, '+0 seconds') IS auditTime),\n"
              "    empid     TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,\n"
              "    till      TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,\n"
              "    action    TEXT    NOT NULL COLLATE NOCASE CHECK (action <> ''),\n"
              "    detail    TEXT    NOT NULL DEFAULT '' COLLATE NOCASE\n"
              ") STRICT"),
          QStringLiteral("CREATE INDEX idxAuditTime ON tblAudit (auditTime)"),
          QStringLiteral(
              "CREATE TRIGGER trgAuditNoUpdate BEFORE UPDATE ON tblAudit\n"
              "BEGIN\n"
              "    SELECT RAISE(ABORT, 'the audit trail is append-only');\n"
              "END"),
          QStringLiteral(
              "CREATE TRIGGER trgAuditNoDelete BEFORE DELETE ON tblAudit\n"
              "BEGIN\n"
              "    SELECT RAISE(ABORT, 'the audit trail is append-only');\n"
              "END")}},
    };
    return steps;
}
