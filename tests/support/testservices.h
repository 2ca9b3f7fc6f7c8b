#pragma once

#include <QStringList>

#include "core/autobackup.h"
#include "core/globals.h"
#include "core/mainscreenapi.h"
#include "core/services.h"
#include "data/clock.h"
#include "tests/support/testdb.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

// Records what other screens asked of the main screen.
class FakeMainScreen final : public MainScreenApi
{
public:
    void redrawTables() override { calls << QStringLiteral("redrawTables"); }
    void repopulateSummary() override { calls << QStringLiteral("repopulateSummary"); }
    QString findLowestMemberAvailable() override
    {
        calls << QStringLiteral("findLowestMemberAvailable");
        return nextMemberNumber;
    }
    void openDrawer(bool cashMoved) override
    {
        calls << QStringLiteral("openDrawer");
        drawerCash << cashMoved;
    }
    void settingsChanged(int layoutBackColor) override
    {
        calls << QStringLiteral("settingsChanged(%1)").arg(layoutBackColor);
    }

    void showStatusMessage(const QString& text) override
    {
        calls << QStringLiteral("showStatusMessage(%1)").arg(text);
    }

    QStringList calls;
    QList<bool> drawerCash; // openDrawer's cashMoved, in order
    QString nextMemberNumber = QStringLiteral("00001");
};

// Everything a screen needs, with doubles a test can script: a fresh database, a clock that
// stands at 2026-12-22 10:00:00 until moved, scripted boxes, a recording printer and a
// runner of backups (a test waits for its copies with backups.waitUntilIdle()).
struct TestServices
{
    TestServices()
        : clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0))),
          services{database.db(), clock, dialogs, printer, globals, screens, ticks, &main}
    {
        ticks.setBusyProbe([this] { return database.db().inTransaction(); });
        services.backups = &backups;
        QObject::connect(&services.changes, &TableChanges::tablesChanged, [this](int tableNo) {
            announced << QStringLiteral("tablesChanged %1").arg(tableNo);
        });
        QObject::connect(&services.changes, &TableChanges::pricingChanged, [this](bool afterSale) {
            announced << (afterSale ? QStringLiteral("pricingChanged after sale")
                                    : QStringLiteral("pricingChanged"));
        });
    }

    TestDatabase database;
    BackupRunner backups; // a copy still under way ends before the file goes
    ManualClock clock;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    Globals globals;
    ScreenTracker screens;
    TickGate ticks;
    FakeMainScreen main;
    Services services;
    QStringList announced; // what services.changes announced, in order
};
