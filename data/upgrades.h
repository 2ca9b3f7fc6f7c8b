#pragma once

#include <QList>
#include <QStringList>

class Database;
#include "data/filecopy.h"

// The steps that bring an older tavoro.mdb up to the schema of data/schema.sql. Step n takes a
// file of version n-1 to version n; the steps run in order inside one transaction when an
// older file is opened. data/schema.sql always describes the newest version in full, and a
// file of version 1 with every step applied has exactly its tables, columns and indexes.
//
// Adding a version: change data/schema.sql, raise kSchemaVersion (data/schema.h) and the
// user_version line of the schema file, and append one step here with a short note.
struct SchemaUpgrade
{
    int toVersion;
    const char* note;       // what the step changes, for the audit and the upgrade message
    QStringList statements; // run in order; the last step's user_version is set afterwards
    // The step on the shared server, where the file's statements do not translate (see
    // serverdialect.h); empty: the translated statements.
    QStringList serverStatements = {};
    // Rows the step fills from what this desk knows (bound values), after its statements,
    // inside the same transaction; nullptr: none.
    void (*fill)(Database& db) = nullptr;
    // What the step filled in, for the upgrade message; nullptr: nothing more than the note.
    QString (*filledNote)() = nullptr;
};

// Every step, ordered by toVersion (2, 3, ...).
const QList<SchemaUpgrade>& schemaUpgrades();

// The version an older file is brought up to: kSchemaVersion, unless a test has put steps of
// its own in place (then the last of those).
int upgradeTargetVersion();

// For tests of a failing upgrade: while it lives, schemaUpgrades() answers these steps.
class ScopedUpgradeSteps
{
public:
    explicit ScopedUpgradeSteps(QList<SchemaUpgrade> steps);
    ~ScopedUpgradeSteps();
    ScopedUpgradeSteps(const ScopedUpgradeSteps&) = delete;
    ScopedUpgradeSteps& operator=(const ScopedUpgradeSteps&) = delete;

private:
    QList<SchemaUpgrade> m_steps;
};

// The hooks of the copy written before an upgrade: none, unless a test has put its own in
// place (ScopedUpgradeCopyHooks), to fail the copy between writing and renaming it.
const CopyHooks& upgradeCopyHooks();

class ScopedUpgradeCopyHooks
{
public:
    explicit ScopedUpgradeCopyHooks(CopyHooks hooks);
    ~ScopedUpgradeCopyHooks();
    ScopedUpgradeCopyHooks(const ScopedUpgradeCopyHooks&) = delete;
    ScopedUpgradeCopyHooks& operator=(const ScopedUpgradeCopyHooks&) = delete;

private:
    CopyHooks m_hooks;
};
