/*
 * Opens the program's screens and boxes over one main screen and keeps the top-level windows that
 * became visible meanwhile. The constructor notes what was up beforehand, runs the openers and
 * compares; the destructor closes what it found. The list holds QPointers, since a window may be
 * deleted on close while the list still names it.
 */
#include "tests/support/everyscreen.h"

#include <QApplication>
#include <QTest>

#include "app/firststartdialog.h"
#include "audit/frmaudittrail.h"
#include "journal/frmsalesjournal.h"
#include "reports/frmreports.h"
#include "sale/inventoryscreen.h"
#include "sale/salescreen.h"
#include "settings/frmsettings.h"
#include "settings/frmpackages.h"
#include "staff/authorization.h"
#include "staff/frmlogin.h"
#include "staff/frmpunchcorrections.h"
#include "staff/frmtimeclock.h"
#include "staff/memberscreens.h"
#include "tabletime/frmedittablesettings.h"
#include "tabletime/frmrateperiods.h"
#include "till/frmtillcountdown.h"
#include "till/frmtillmanagement.h"

EveryScreen::EveryScreen(MainScreenFixture& fixture) : main(fixture)
{
    Services& services = main.t.services;
    QWidget* owner = &main.main();
    // Windows visible before the openers run, the main screen among them if it is shown, must not
    // land in opened, or the destructor would close them too.
    QList<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            before.append(w);
    }

    openSaleScreen(services, owner);
    openInventory(services, owner, QStringLiteral("1"));
    openMemberManagement(services, owner);
    openAddMember(services, owner);
    openMemberList(services, owner);
    openSalesJournal(services, owner);
    openRatePeriods(services, owner, QStringLiteral("1"));
    openSettings(services, owner, QStringLiteral("1"));
    openPackages(services, owner, QStringLiteral("1"));
    openAuditTrail(services, owner);
    openReports(services, owner);
    openTimeClock(services, owner);
    openPunchCorrections(services, owner, QStringLiteral("1"), QString());
    if (auto* employees = owner->findChild<QWidget*>(QStringLiteral("frmEmployee")))
        employees->show();
    if (auto* tills = owner->findChild<frmTillManagement*>(QStringLiteral("frmTillManagement"))) {
        tills->showScreen();
        tills->showCountDown();
    }

    // The modal boxes, shown as their callers would but without their own event loop.
    auto* login = new frmLogin(services, owner, static_cast<qint16>(Right::settings));
    // show() returns at once where exec() would wait for an answer. With this attribute the
    // close() in the destructor also deletes the box.
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    auto* rates = new frmEditTableSettings(services, owner, 1);
    rates->setAttribute(Qt::WA_DeleteOnClose);
    // A box whose load() fails is never shown, so it does not get into opened either.
    if (rates->load())
        rates->show();
    auto* firstStart =
        new FirstStartDialog(main.t.dialogs, QStringLiteral("/tmp/tavoro.mdb"), owner);
    firstStart->setAttribute(Qt::WA_DeleteOnClose);
    firstStart->show();

    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!before.contains(w) && w->isVisible())
            opened.append(w);
    }
    QApplication::processEvents();
}

EveryScreen::~EveryScreen()
{
    for (const QPointer<QWidget>& w : opened) {
        if (w)
            w->close();
    }
    // close() can be refused by a window's own close handling. Windows that outlive their closing
    // are hidden here, so that they do not count as already visible for a later EveryScreen.
    for (const QPointer<QWidget>& w : opened) {
        if (w && !w->testAttribute(Qt::WA_DeleteOnClose))
            w->hide();
    }
    QApplication::processEvents();
}

QList<QWidget*> EveryScreen::windows() const
{
    // A window closed or deleted since the constructor ran is skipped, so the list can shrink
    // during a test.
    QList<QWidget*> all{&main.main()};
    for (const QPointer<QWidget>& w : opened) {
        if (w && w->isVisible())
            all.append(w.data());
    }
    return all;
}

QString describeWindow(const QWidget* window)
{
    return QStringLiteral("%1 (%2)").arg(window->objectName(), window->windowTitle());
}
