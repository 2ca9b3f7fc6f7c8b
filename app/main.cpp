#include <cstdio>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTimer>

#include "app/commandline.h"
#include "app/firststart.h"
#include "app/firststartdialog.h"
#include "app/frmtimekeeping.h"
#include "app/hallfolder.h"
#include "app/startup.h"
#include "core/autobackup.h"
#include "core/services.h"
#include "core/tablechanges.h"
#include "core/settings.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/owneronly.h"
#include "data/serverconfig.h"
#include "ui/qtdialogs.h"
#include "ui/qtreportprinter.h"
#include "core/countersetup.h"
#include "devices/counterdevices.h"
#include "sale/orderticketsender.h"
#include "sale/saledisplay.h"
#include "ui/screentracker.h"
#include "ui/tickgate.h"
#include "ui/translation.h"
#include "ui/windowplacement.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(main)
};

void printTo(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char** argv)
{
    // --help and --version answer before the window system is asked for anything.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine early = parseCommandLine(arguments);
    if (early.action == CommandLine::Action::ShowHelp) {
        printTo(stdout, commandLineHelp());
        return 0;
    }
    if (early.action == CommandLine::Action::ShowVersion) {
        printTo(stdout, versionLine());
        return 0;
    }

    keepNewFilesOwnerOnly();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tavoro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavoro.Tavoro"));
    // Qt has taken the options it knows (-platform, -style, ...); what is left must be ours.
    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments().mid(1));
    if (commandLine.action == CommandLine::Action::Refuse) {
        printTo(stderr, commandLine.problem);
        return 2;
    }

    // The desktop's language until the hall's file says otherwise (a first start asks in it).
    const QStringList desktopLanguages = QLocale::system().uiLanguages();
    speakLanguage(languageToSpeak(QString(), desktopLanguages));

    // Every window, the first-start dialog included, opens on the screen.
    WindowPlacement placement;
    TickGate ticks;
    QtDialogs dialogs(ticks);
    const HallFolder folder =
        resolveHallFolder(commandLine.homeFolder, QDir::homePath(), QDir::currentPath());
    if (!folder.problem.isEmpty()) {
        dialogs.critical(nullptr, folder.problem, Texts::tr("Folder Error"));
        return 1;
    }
    // Everything the program keeps beside its file (copies before an upgrade) goes there too.
    QDir::setCurrent(folder.path);
    const QString path = QDir::current().filePath(Database::defaultFileName());

    // The set-up names where the hall is made: the file, or the server's database. A server
    // configuration that cannot be used is reported by the open itself.
    QString serverProblem;
    const std::optional<ServerConfig> server = ServerConfig::configured(&serverProblem);
    std::unique_ptr<Database> db = openConfiguredDatabase(
        path, dialogs,
        [&]() -> std::optional<FirstStartAnswers> {
            const auto setup = server ? std::make_unique<FirstStartDialog>(dialogs, *server)
                                      : std::make_unique<FirstStartDialog>(dialogs, path);
            if (setup->exec() != QDialog::Accepted)
                return std::nullopt;
            return setup->answers();
        },
        floorTwipsOn(mainScreenArea()), Database::Check::InBackground);
    if (!db)
        return 1;
    try {
        // Before the first screen is built: every caption is translated as it is made, and
        // writes the hall's currency symbol.
        const HallFormat format = readHallFormat(*db);
        setHallFormat(format);
        speakLanguage(languageToSpeak(format.language, desktopLanguages));
    } catch (const DbError&) {
        // The settings row is read again by the main screen, which tells what is wrong.
    }
    ticks.setBusyProbe([&db] { return db->inTransaction(); });

    SystemClock clock;
    QtReportPrinter printer;
    Globals globals;
    ScreenTracker screens;
    Services services{*db, clock, dialogs, printer, globals, screens, ticks};
    CounterSetup counterSetup;
    try {
        counterSetup = readCounterSetup(*db);
    } catch (const DbError& e) {
        dialogs.warn(nullptr, e.text(), Texts::tr("Database Error"));
    }
    // Outlive the main screen: receipts, the drawer's pulse and tickets still queued go out
    // first.
    CounterDevices counter(counterSetup);
    services.counter = &counter;
    OrderTicketSender tickets(services);
    services.tickets = &tickets;

    int result = 0;
    bool damaged = false; // the file's check, run while the main screen comes up, failed
    {
        frmTimeKeeping mainScreen(services);
        // Nothing at start-up writes before the check has passed; the summary's accrual,
        // held back until then, runs as soon as it has.
        watchBackgroundCheck(*db, dialogs, &damaged, [&] {
            ticks.run(&mainScreen.summaryTimer(), [&] { mainScreen.buildSummary(); });
        });
        if (mainScreen.load() && !damaged) {
            displayIdle(services);
            tickets.sendWaiting(); // those the bar did not have when the program last stopped
            try {
                followOtherDesks(services);
            } catch (const DbError& e) {
                dialogs.warn(nullptr, e.text(), Texts::tr("Database Error"));
            }
            mainScreen.show();
            result = app.exec();
        }
        db->whenChecked({}); // the main screen goes; a check ending now tells nobody
    }
    if (!damaged && !db->checkProblem().isEmpty()) {
        // The check failed while the start-up was still under way (a write at the till
        // prompt was refused), before the event loop could tell.
        damaged = true;
        dialogs.critical(nullptr, db->checkProblem(), Texts::tr("Database Error"));
    }
    if (damaged) {
        db->close(); // writes nothing: the file stays as it was
        return 1;
    }
    // A clean exit: the day's file gets its copy before the session ends.
    takeAutomaticBackup(services, nullptr);
    db->close();
    return result;
}
