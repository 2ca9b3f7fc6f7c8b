/*
 * Saves pictures of the program's windows for a person to look at; nothing is compared. Each of
 * two passes, first under the desktop's palette and then under a dark one, seeds a new database,
 * fills the floor with sign-ins, a pause, alarms and packages, and moves the clock on before
 * grabbing. The main screen is grabbed first, then the other windows EveryScreen provides. Palette
 * and language belong to the whole application, so both are put back at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStyleFactory>

#include "accounts/packages.h"
#include "app/firststart.h"
#include "data/audit.h"
#include "tests/support/everyscreen.h"
#include "tests/support/floorfixtures.h"
#include "ui/translation.h"
#include "ui/windowplacement.h"

namespace {

// setColor without a colour group sets active, inactive and disabled alike, so disabled text is as
// bright as the rest here.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(52, 52, 56));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    return dark;
}

// Run by hand to look at the screens: on a display (xvfb-run, QT_QPA_PLATFORM=xcb) with
// TAVORO_SCREENSHOTS naming a folder and TAVORO_SCREENSHOT_TABLES the tables on the floor,
// it writes a picture of every window, under the desktop's palette and under a dark one, in
// the desktop's language (LANG=de_DE.UTF-8 shows the German screens). Without
// TAVORO_SCREENSHOTS there is nothing to write.
TEST(Screenshots, EveryWindowLightAndDark)
{
    const QString folder = qEnvironmentVariable("TAVORO_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "TAVORO_SCREENSHOTS names no folder: no pictures are taken";
    QDir().mkpath(folder);
    const int tables = qEnvironmentVariableIntValue("TAVORO_SCREENSHOT_TABLES");
    const QString language = languageToSpeak(QString(), QLocale::system().uiLanguages());
    speakLanguage(language);
    // Read before the loop replaces it; the first pass and the restoring call at the end both need
    // the original.
    const QPalette light = QApplication::palette();
    WindowPlacement placement;
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : light);
        FirstStartAnswers a;
        a.businessName = QStringLiteral("Corner Pocket Billiards");
        a.tillNumber = QStringLiteral("2");
        a.startingCash = QStringLiteral("100");
        a.employeeId = QStringLiteral("boss");
        a.firstName = QStringLiteral("Pat");
        a.lastName = QStringLiteral("Owner");
        a.password = a.passwordAgain = QStringLiteral("s3cret");
        // An unset or non-numeric TAVORO_SCREENSHOT_TABLES reads as 0, which falls back to 20
        // tables, as does a negative number.
        a.starterTables = tables > 0 ? tables : 20;
        a.hourlyRate = QStringLiteral("12");
        MainScreenFixture f(
            [&](Database& db) { seedNewDatabase(db, a, floorTwipsOn(mainScreenArea())); });
        // Every other table stays free. For odd numbers table % 4 + 1 alternates: table 1 gives 2,
        // table 3 gives 4, table 5 gives 2.
        for (int table = 1; table <= a.starterTables; table += 2)
            fixtureSignIn(f.db(), f.t.clock, table, table % 4 + 1);
        fixturePause(f.db(), f.t.clock, 1, 1);
        f.db().write(QStringLiteral("UPDATE tblPoolTable SET alarmset = 1, timeLimitAlarmSet = 1, "
                                    "timeLimitAlarm = 60 WHERE tableNo = 3"));
        f.db().write(QStringLiteral("UPDATE tblPoolTable SET alarmset = 1, timeLimitAlarmSet = 1, "
                                    "timeLimitAlarm = 600 WHERE tableNo = 5"));
        storePackages(f.db(), {f.t.clock.now(), QStringLiteral("boss")},
                      {{0, QStringLiteral("Ten Hours"), 36000, Currency::fromWhole(80), 90},
                       {0, QStringLiteral("Evening"), 7200, Currency::fromWhole(15), 1}});
        // Moved on only after the sign-ins, so they lie 75 minutes (4500 seconds) back; the redraw
        // and summary follow so that they work from the new time.
        f.t.clock.advanceSeconds(75 * 60);
        f.main().redrawTables();
        f.main().buildSummary();
        QApplication::processEvents();
        // With folder shots, an area of 1920 by 1040, the dark pass and language en, the main
        // picture becomes shots/1920x1040-dark-en-frmTimeKeeping.png.
        const QString tag = QStringLiteral("%1/%2x%3-%4-")
                                .arg(folder)
                                .arg(mainScreenArea().width())
                                .arg(mainScreenArea().height())
                                .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                            + language + u'-';
        f.main().grab().save(tag + QStringLiteral("frmTimeKeeping.png"));
        EveryScreen screens(f);
        for (QWidget* w : screens.windows()) {
            if (w != &f.main())
                w->grab().save(tag + w->objectName() + QStringLiteral(".png"));
        }
    }
    QApplication::setPalette(light);
    speakLanguage(QStringLiteral("en"));
}

} // namespace
