#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "app/firststart.h"
#include "app/firststartdialog.h"
#include "app/frmtimekeeping.h"
#include "app/startup.h"
#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "ui/qtdialogs.h"
#include "ui/qtreportprinter.h"
#include "ui/screentracker.h"
#include "ui/tickgate.h"
#include "ui/twips.h"

namespace {

// The floor's size on this display, in twips, as the main screen will lay it out.
QSizeF floorTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect display = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return QSizeF(pixelsToTwips(display.width()) - 4000,
                  pixelsToTwips(display.height()) - 500 - 3000);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tavoro"));

    TickGate ticks;
    QtDialogs dialogs(ticks);
    const QString path = QDir::current().filePath(Database::defaultFileName());

    std::unique_ptr<Database> db = openConfiguredDatabase(
        path, dialogs,
        [&]() -> std::optional<FirstStartAnswers> {
            FirstStartDialog setup(dialogs);
            if (setup.exec() != QDialog::Accepted)
                return std::nullopt;
            return setup.answers();
        },
        floorTwips());
    if (!db)
        return 1;
    ticks.setBusyProbe([&db] { return db->inTransaction(); });

    SystemClock clock;
    QtReportPrinter printer;
    Globals globals;
    ScreenTracker screens;
    Services services{*db, clock, dialogs, printer, globals, screens, ticks};

    int result = 0;
    {
        frmTimeKeeping mainScreen(services);
        if (mainScreen.load()) {
            mainScreen.show();
            result = app.exec();
        }
    }
    db->close();
    return result;
}
