/*
 * Drives the settings screen through its widgets, by keys and clicks, and checks what reaches the
 * database, the running program's globals and the message boxes. All tests but one share a fixture
 * that builds a hall with two tills and owns the screen. Whatever the screen should show at the
 * start must be in the database before open(), which builds and loads it anew. Refusals are proved
 * by comparing a dump of all tables from before and after, so that a stray write anywhere shows.
 * The remaining test comes in through the main screen's menu and the login.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

#include "core/settings.h"
#include "data/audit.h"
#include "devices/counterdevices.h"
#include "ui/moneytext.h"
#include "settings/frmsettings.h"
#include "staff/authorization.h"
#include "tests/support/screendriver.h"
#include "reservations/reservationbook.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/faultinjection.h"
#include "tests/support/loginfixture.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testservices.h"
#include "floor/floorplan.h"
#include "ui/colors.h"

namespace {

// Turns a decimal amount into the whole number a money column holds, for comparing with a value
// read straight from a query.
qlonglong units(double amount)
{
    return static_cast<qlonglong>(Currency::roundFromDouble(amount).units());
}

// The settings screen over a file with tills "A1" (assigned to this workstation, COUNTER, float
// $100) and "B2" (float $50), shown and active so keys reach it as the operator's would.
class SettingsScreen : public ::testing::Test, public ScreenDriver
{
protected:
    SettingsScreen()
    {
        db().setWorkstation(QStringLiteral("COUNTER"));
        fixtureTill(db(), QStringLiteral("A1"), Currency::fromWhole(100));
        fixtureTill(db(), QStringLiteral("B2"), Currency::fromWhole(50));
        // The last two arguments are what the screen shows as the ticked tax box and the rate
        // 7.25.
        fixtureSettings(db(), QStringLiteral("A1"), true, 7.25);
        db().write(QStringLiteral("UPDATE tblSettings SET businessName = 'Cue Club'"));
        // The globals are filled by hand to agree with the database, where A1 is this
        // workstation's till.
        t.globals.assignedTill = QStringLiteral("A1");
    }

    // Can be called again and again in one test: the screen before is deleted, and the new one
    // reads the database afresh. A failed assertion in here leaves only this method, not the test
    // that called it.
    void open()
    {
        delete screen;
        screen = new frmSettings(t.services, nullptr);
        setScreen(screen);
        // The fixture owns the screen. If closing deleted it, the tests could not ask afterwards
        // whether it is still visible, and the next open() or the destructor would delete it a
        // second time.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->load();
        screen->show();
        QApplication::setActiveWindow(screen);
        // A widget gets the keyboard focus only in an active window, and many checks below are
        // about the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    // Runs before the members are destroyed, so the screen is gone before the services in t that
    // it uses.
    ~SettingsScreen() override { delete screen; }

    Database& db() { return t.database.db(); }
    // Looks for a line edit unless another type is named. Both the type and the object name must
    // match; otherwise the result is null.
    template <typename T = QLineEdit>
    T* find(const char* name)
    {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    // Replaces the field's text by keystrokes, which pass through the field's own key handling and
    // any validator, as setText would not. An empty text types nothing and so leaves the old value
    // standing.
    void retype(const char* field, const QString& text)
    {
        find(field)->setFocus();
        find(field)->selectAll();
        QTest::keyClicks(find(field), text);
    }
    void save() { find<QPushButton>("cmdSave")->click(); }
    // One line of text per till: number, starting cash, Yes or No for sales since the last count,
    // and the workstation that holds it. The last part is left out when empty, so a free till
    // reads "B2 $50.00 No" with no blank at the end.
    QStringList tillRows()
    {
        QStringList rows;
        auto* list = find<QTreeWidget>("lstTills");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            rows << item->text(0) + u' ' + item->text(1) + u' ' + item->text(2)
                        + (item->text(3).isEmpty() ? QString() : u' ' + item->text(3));
        }
        return rows;
    }
    // Alt+W: the button's mnemonic presses it, as Qt does, a moment after the key.
    void signOutTillByKey()
    {
        auto* button = find<QPushButton>("cmdSignOutTill");
        bool pressed = false;
        const auto connection =
            QObject::connect(button, &QPushButton::clicked, [&pressed] { pressed = true; });
        key(Qt::Key_W, Qt::AltModifier);
        // The click comes only after the key event has been handled, so the test waits for it, up
        // to a second. An answer to the question that follows must therefore be set before this
        // helper is called.
        EXPECT_TRUE(QTest::qWaitFor([&pressed] { return pressed; }, 1000));
        // The lambda refers to a local variable and the button lives on, so a later click would
        // write to a variable that is gone.
        QObject::disconnect(connection);
    }
    void select(const QString& till)
    {
        auto* list = find<QTreeWidget>("lstTills");
        // Exact match in the first column, and just one hit, so that a test cannot go on with the
        // wrong till selected.
        const auto items = list->findItems(till, Qt::MatchExactly, 0);
        ASSERT_EQ(items.size(), 1);
        list->setCurrentItem(items.first());
    }

    TestServices t;
    // Owned by the fixture; null until the first open() and again wherever a test deletes the
    // screen itself.
    frmSettings* screen = nullptr;
};

} // namespace

TEST_F(SettingsScreen, OpensWithTheStoredSettingsAndTheTills)
{
    open();
    EXPECT_EQ(find("txtBusinessName")->text(), QStringLiteral("Cue Club"));
    EXPECT_TRUE(find<QCheckBox>("chkHasTax")->isChecked());
    EXPECT_EQ(find("txtTaxRate")->text(), QStringLiteral("7.25"));
    // The number in brackets is part of the object's name and stands for the day, 1 to 7; the
    // messages further down call 3 Wednesday and 6 Saturday.
    EXPECT_EQ(find("txtOpens(1)")->text(), QStringLiteral("00:00"));
    EXPECT_TRUE(find<QCheckBox>("chkBackupsEnabled")->isChecked());
    EXPECT_EQ(find("txtBackupsToKeep")->text(), QStringLiteral("30"));
    EXPECT_EQ(find<QComboBox>("cboReceiptPrinter")->currentText(),
              QStringLiteral("Default printer"));
    EXPECT_EQ(tillRows(), (QStringList{"A1 $100.00 No COUNTER", "B2 $50.00 No"}));
    EXPECT_EQ(focusedWidget(), find("txtBusinessName"));
}

// The operator's way through: Enter from field to field, the changes typed, Save.
TEST_F(SettingsScreen, SavedChangesAreStoredTogetherAndReachTheProgramAtOnce)
{
    // Prepared before the screen opens: "Roll" must be among the choices when it is picked below,
    // and the colour box takes its answer the moment its button is pressed.
    t.printer.setInstalled({QStringLiteral("Desk"), QStringLiteral("Roll")});
    t.dialogs.answerColor({true, QColor(10, 20, 30)});
    open();
    key(Qt::Key_End); // the field selects its text when it gets the focus
    QTest::keyClicks(focusedWidget(), QStringLiteral(" Billiards"));
    key(Qt::Key_Return);
    EXPECT_EQ(focusedWidget(), find("txtBusinessStreet"));
    QTest::keyClicks(focusedWidget(), QStringLiteral("12 Main St"));
    // Down moves on just as Enter does, and Up, further below, goes back from the zip code to the
    // state.
    key(Qt::Key_Down);
    QTest::keyClicks(focusedWidget(), QStringLiteral("Springfield"));
    key(Qt::Key_Return);
    QTest::keyClicks(focusedWidget(), QStringLiteral("IL"));
    key(Qt::Key_Return);
    QTest::keyClicks(focusedWidget(), QStringLiteral("62701"));
    key(Qt::Key_Up);
    EXPECT_EQ(focusedWidget(), find("txtBusinessState"));
    retype("txtTaxRate", QStringLiteral("8.5"));
    key(Qt::Key_Return);
    EXPECT_EQ(focusedWidget(), find<QPushButton>("cmdFloorColor"));
    key(Qt::Key_Return); // presses it: the colour box answers
    retype("txtOpens(5)", QStringLiteral("16:00"));
    key(Qt::Key_Return);
    EXPECT_EQ(focusedWidget(), find("txtCloses(5)"));
    // A closing time earlier than the opening one is accepted: 16:00 to 2:00 runs past midnight.
    // The hour typed with one digit is stored with two, as 02:00.
    QTest::keyClicks(focusedWidget(), QStringLiteral("2:00"));
    find<QCheckBox>("chkClosed(7)")->setChecked(true);
    find<QCheckBox>("chkPrintReceipt")->setChecked(true);
    auto* receipt = find<QComboBox>("cboReceiptPrinter");
    receipt->setCurrentIndex(receipt->findText(QStringLiteral("Roll")));
    find<QCheckBox>("chkAlwaysPdf")->setChecked(true);
    retype("txtBackupsToKeep", QStringLiteral("12"));
    key(Qt::Key_Return);
    EXPECT_EQ(focusedWidget(), find<QPushButton>("cmdSave"));
    key(Qt::Key_Return);

    EXPECT_EQ(t.dialogs.countOf(MessageKind::Warning), 0) << t.dialogs.lastMessageText().toStdString();
    EXPECT_FALSE(screen->isVisible());
    const HallSettings s = readHallSettings(db());
    EXPECT_EQ(s.businessName, QStringLiteral("Cue Club Billiards"));
    EXPECT_EQ(s.businessZip, QStringLiteral("62701"));
    EXPECT_DOUBLE_EQ(s.taxRate, 8.5);
    EXPECT_EQ(s.layoutBackColor, storedFromColor(QColor(10, 20, 30)));
    // The list counts from 0 and the days from 1, so day 5 is hours[4] and day 7 is hours[6].
    EXPECT_EQ(s.hours[4], (OpeningHours{5, QStringLiteral("16:00"), QStringLiteral("02:00"),
                                        false}));
    EXPECT_TRUE(s.hours[6].closed);
    EXPECT_TRUE(s.printReceipt && s.alwaysPdf);
    EXPECT_EQ(s.receiptPrinter, QStringLiteral("Roll"));
    // This printer was never touched on the screen; an empty name is what is stored for the
    // default printer.
    EXPECT_EQ(s.reportPrinter, QString());
    EXPECT_EQ(s.backupsToKeep, 12);

    // From here on the running program is checked, not the database: the save must also renew the
    // globals, without a restart.
    EXPECT_DOUBLE_EQ(t.globals.currentTaxRate, 8.5);
    // Four typed fields and the name make three lines: the city, state and zip code share the
    // last, and each line ends with a line break.
    EXPECT_EQ(t.globals.businessHeader,
              QStringLiteral("Cue Club Billiards\n12 Main St\nSpringfield, IL 62701\n"));
    EXPECT_TRUE(t.globals.printReceipt);
    EXPECT_EQ(t.globals.receiptPrinter, QStringLiteral("Roll"));
    // The main screen is told the floor colour in its stored form, the same number that was
    // written to the settings.
    EXPECT_EQ(t.main.calls.last(),
              QStringLiteral("settingsChanged(%1)").arg(storedFromColor(QColor(10, 20, 30))));
}

TEST_F(SettingsScreen, RefusedValuesStoreNothingAndPointAtTheField)
{
    // One bad entry per case: the field, the keys typed into it and the whole message expected.
    // The numbers lie just outside their ranges, such as 0 backups where 1 to 999 are allowed or
    // 1441 minutes where 1440 is the most, or are fractions where whole numbers are wanted.
    const struct
    {
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {"txtTaxRate", "101", "The tax rate is a percentage from 0 to 100."},
        {"txtTaxRate", "-", "The tax rate is a percentage from 0 to 100."}, // empties the box
        {"txtTaxRate", "abc", "The tax rate is a percentage from 0 to 100."},
        {"txtOpens(3)", "25:00", "Please enter the opening time of Wednesday as HH:MM, from "
                                 "00:00 to 23:59."},
        {"txtCloses(6)", "noon", "Please enter the closing time of Saturday as HH:MM, from "
                                 "00:00 to 23:59."},
        {"txtBackupsToKeep", "0", "Please keep from 1 to 999 backups."},
        {"txtBackupsToKeep", "2.5", "Please keep from 1 to 999 backups."},
        {"txtReservationLead", "1441", "Please enter how many minutes ahead a reservation "
                                       "shows on its table, from 0 to 1440."},
        {"txtReservationLead", "soon", "Please enter how many minutes ahead a reservation "
                                       "shows on its table, from 0 to 1440."},
        {"txtNoShowGrace", "-5", "Please enter how many minutes late a party may come before "
                                 "it is a no-show, from 0 to 1440."},
        {"txtNoShowGrace", "7.5", "Please enter how many minutes late a party may come before "
                                  "it is a no-show, from 0 to 1440."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        open();
        // Taken after opening, so that only what Save writes can make a difference.
        const QString before = dumpAllTables(db());
        // A good change goes along with the bad one. Were the fields stored one by one, the new
        // name would be in the database although the save was refused.
        find("txtBusinessName")->setText(QStringLiteral("Changed"));
        retype(c.field, QString::fromLatin1(c.typed));
        save();
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_EQ(t.dialogs.last().kind, MessageKind::Warning);
        EXPECT_EQ(t.dialogs.lastMessageText(), QString::fromLatin1(c.message));
        EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Data Error"));
        EXPECT_EQ(focusedWidget(), find(c.field));
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(dumpAllTables(db()), before);
        // The box count is checked against 1 in each round, so it has to start from nothing again.
        t.dialogs.clear();
        delete screen;
        // open() and the destructor delete whatever this pointer holds, so it must not keep the
        // address of a deleted screen.
        screen = nullptr;
    }
}

// The reservations' lead and grace are shown, typed from the keyboard after the opening
// hours and stored with the other settings in one transaction, with their audit row; the
// main screen's floor reads the new lead at once.
TEST_F(SettingsScreen, TheReservationTimesAreShownStoredAndAudited)
{
    open();
    EXPECT_EQ(find("txtReservationLead")->text(), QStringLiteral("30"));
    EXPECT_EQ(find("txtNoShowGrace")->text(), QStringLiteral("10"));
    // Starts at the last of the opening hours, the closing time of day 7, to show that Enter leads
    // from there through the Closed box to the new fields.
    find("txtCloses(7)")->setFocus();
    key(Qt::Key_Return); // the day's Closed box
    key(Qt::Key_Return);
    EXPECT_EQ(focusedWidget(), find("txtReservationLead"));
    // Nothing is cleared first: the field selects its text when the focus arrives, so 45 replaces
    // the 30 instead of following it.
    QTest::keyClicks(focusedWidget(), QStringLiteral("45"));
    key(Qt::Key_Return);
    EXPECT_EQ(focusedWidget(), find("txtNoShowGrace"));
    QTest::keyClicks(focusedWidget(), QStringLiteral("15"));
    find("txtBusinessName")->setText(QStringLiteral("Cue Club Billiards"));
    save();
    EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(reservationTimes(db()), (ReservationTimes{45, 15}));
    // The business name changed in the same save, so the row is picked by the beginning of its
    // text.
    QSqlQuery audit = db().read(QStringLiteral("SELECT detail FROM tblAudit WHERE detail LIKE "
                                               "'reservations shown%'"));
    ASSERT_TRUE(audit.next());
    EXPECT_EQ(audit.value(0).toString(), QStringLiteral("reservations shown 30 -> 45 minutes "
                                                        "ahead; no-show after 10 -> 15 minutes"));

    // A write that fails stores neither the business name nor the times.
    const int failurePoints = exerciseWriteFailures(
        db(),
        [&] {
            // Each run opens the screen anew and types both changes again, since a failed save may
            // have left the one before in any state. Clearing the boxes makes the last message
            // belong to this run.
            open();
            retype("txtReservationLead", QStringLiteral("20"));
            find("txtBusinessName")->setText(QStringLiteral("Other Name"));
            t.dialogs.clear();
            save();
        },
        [&](int) { EXPECT_EQ(t.dialogs.last().kind, MessageKind::Critical); });
    // More than one point of failure means the save consists of several writes, so it takes the
    // transaction to keep them together.
    EXPECT_GT(failurePoints, 1);
    // In the end both values stand, the time and the name, just as neither may stand after a
    // failure.
    EXPECT_EQ(reservationTimes(db()).leadMinutes, 20);
    EXPECT_EQ(readHallSettings(db()).businessName, QStringLiteral("Other Name"));
}

// A PDF folder that cannot be made is refused on Save, not first when a document is due.
TEST_F(SettingsScreen, APdfFolderThatCannotBeMadeIsRefusedOnSave)
{
    // A path that leads through the database file itself: a file cannot hold a folder, so making
    // this one must fail on any machine.
    const QString underAFile = t.database.path() + QStringLiteral("/pdf");
    const struct
    {
        QString typed;
        // The folder is checked whether or not documents always go to PDF, so one case runs with
        // the box off and one with it on.
        bool alwaysPdf;
    } cases[] = {{underAFile, false}, {QStringLiteral("tavoro.mdb/out"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        open();
        const QString before = dumpAllTables(db());
        find<QCheckBox>("chkAlwaysPdf")->setChecked(c.alwaysPdf);
        retype("txtPdfFolder", c.typed);
        save();
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_EQ(t.dialogs.last().kind, MessageKind::Warning);
        // Only the beginning and the end are compared, because the path between them depends on
        // where the test's database lies.
        EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(QStringLiteral("The folder ")))
            << t.dialogs.lastMessageText().toStdString();
        EXPECT_TRUE(t.dialogs.lastMessageText().endsWith(
            QStringLiteral(" cannot be made. Please choose another PDF folder.")));
        EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Data Error"));
        EXPECT_EQ(focusedWidget(), find("txtPdfFolder"));
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(dumpAllTables(db()), before);
        t.dialogs.clear();
        delete screen;
        screen = nullptr;
    }

    // A folder that can be made is made on Save and stored as typed.
    open();
    retype("txtPdfFolder", QStringLiteral("out/pdf"));
    save();
    EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(readHallSettings(db()).pdfFolder, QStringLiteral("out/pdf"));
    // A relative path counts from the folder of the database, not from the program's working
    // directory, while the setting keeps the path as typed.
    EXPECT_TRUE(QDir(t.database.folder() + QStringLiteral("/out/pdf")).exists());
    // Trying out the folder must leave no file behind in it.
    EXPECT_EQ(QDir(t.database.folder() + QStringLiteral("/out/pdf")).entryList(QDir::Files),
              QStringList());
}

TEST_F(SettingsScreen, ATillIsAddedFromTheKeyboard)
{
    open();
    find("txtTillNo")->setFocus();
    // The blanks around the number are dropped: the query below finds the till as C3. The amount
    // may likewise be typed with its dollar sign.
    QTest::keyClicks(focusedWidget(), QStringLiteral(" C3 "));
    key(Qt::Key_Return);
    EXPECT_EQ(focusedWidget(), find("txtStartingCash"));
    QTest::keyClicks(focusedWidget(), QStringLiteral("$75.50"));
    key(Qt::Key_Return);
    EXPECT_EQ(focusedWidget(), find<QPushButton>("cmdAddTill"));
    key(Qt::Key_Return);
    EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(tillRows(), (QStringList{"A1 $100.00 No COUNTER", "B2 $50.00 No", "C3 $75.50 No"}));
    // Read from the table as well, since the row in the list alone would not show that the till
    // was stored.
    auto q = db().read(QStringLiteral("SELECT startingCash FROM tblTill WHERE empid = 'C3'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), units(75.5));
}

TEST_F(SettingsScreen, RefusedTillNumbersAndAmountsAddNothing)
{
    // The numbers are refused for being blank, reserved, one character too long, holding a quote,
    // or being on file already. On file ignores the case of the letters, so a1 meets A1. The last
    // two cases have a good number and a bad amount.
    const struct
    {
        const char* number;
        const char* cash;
        const char* message;
    } cases[] = {
        {"", "", "Please enter a till number."},
        {"   ", "", "Please enter a till number."},
        {"-1", "", "\"-1\" stands for no till; please choose another till number."},
        {"ABCDEF", "", "A till number has at most 5 characters."},
        {"A\"1", "", "A till number cannot hold a quote or an apostrophe."},
        {"A'1", "", "A till number cannot hold a quote or an apostrophe."},
        {"a1", "", "Till \"a1\" is already on file."},
        {"b2", "", "Till \"b2\" is already on file."},
        {"b\u00e92", "", "Till \"b\u00e92\" differs from Till \"B\u00c92\" only in the case of a "
                         "letter outside A to Z, so the two would be taken for each other.\n"
                         "Please choose another till number."},
        {"C3", "-5", "The starting cash cannot be negative."},
        {"C3", "five", "Please enter the starting cash as an amount."},
    };
    // The partner of the case with the small accented letter. It differs from that number only in
    // the case of a letter outside A to Z and gets a message of its own, unlike a1 and b2.
    fixtureTill(db(), QStringLiteral("B\u00c92"));
    open();
    // One dump serves all cases, since none of them may change anything.
    const QString before = dumpAllTables(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.number + "] [" + c.cash + "]");
        // Set directly and not typed, because an empty text must also clear what the case before
        // left in the field. The number is read as UTF-8 for the sake of the accented letter.
        find("txtTillNo")->setText(QString::fromUtf8(c.number));
        find("txtStartingCash")->setText(QString::fromLatin1(c.cash));
        find<QPushButton>("cmdAddTill")->click();
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_EQ(t.dialogs.lastMessageText(), QString::fromUtf8(c.message));
        EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
        EXPECT_EQ(dumpAllTables(db()), before);
        t.dialogs.clear();
    }
}

// A till with money since its last count keeps its float and stays on file until it is
// counted; a till assigned to a workstation stays until it is signed out there, and one a sale
// in progress will post into keeps its float and stays until the sale is over.
TEST_F(SettingsScreen, TillsWithSalesOrAssignedAreKept)
{
    fixtureTill(db(), QStringLiteral("F6"));
    fixtureTill(db(), QStringLiteral("G7"));
    db().write(
        QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES ('BAR', 'F6')"));
    // G7 is assigned to no workstation; what holds it is this open order line. The list therefore
    // shows it like a free till, and only the attempt to change or remove it tells of the sale.
    db().write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, till, workstation) "
                              "VALUES (5, 'COLA', 'G7', 'BAR')"));
    // C3 was never counted and has no transactions here; it counts as sold on because its current
    // cash is not zero.
    db().write(QStringLiteral("INSERT INTO tblTill (empid, startingCash, currentCash) "
                              "VALUES ('C3', 0, 250000)"));
    // D4 was counted, then sold on again; E5 was counted and has sold nothing since.
    fixtureTill(db(), QStringLiteral("D4"));
    fixtureTill(db(), QStringLiteral("E5"));
    db().write(QStringLiteral("INSERT INTO tblClosedTill (tillNumber, dateClosed) VALUES "
                              "('D4', '2026-12-21 23:00:00'), ('E5', '2026-12-21 23:00:00')"));
    // D4's sale on the 22nd is later than its count on the 21st at 23:00, so it shows Yes, even
    // though the sale spells the till d4. E5's sale at 22:00 came an hour before its count and is
    // covered by it, so E5 shows No.
    db().write(QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid) VALUES "
                              "('2026-12-22 09:30:00', 'd4'), ('2026-12-21 22:00:00', 'E5')"));
    open();
    EXPECT_EQ(tillRows(), (QStringList{"A1 $100.00 No COUNTER", "B2 $50.00 No", "C3 $0.00 Yes",
                                       "D4 $0.00 Yes", "E5 $0.00 No", "F6 $0.00 No BAR",
                                       "G7 $0.00 No"}));
    const QString before = dumpAllTables(db());
    const struct
    {
        const char* till;
        const char* button;
        const char* message;
    } refused[] = {
        {"C3", "cmdChangeTill", "Till \"C3\" has sales since its last count-down.\nCount the "
                                "till down before changing its starting cash."},
        {"D4", "cmdRemoveTill", "Till \"D4\" has sales since its last count-down.\nCount the "
                                "till down before removing it."},
        {"A1", "cmdRemoveTill", "Till \"A1\" is assigned to this workstation.\nSign it out in "
                                "Till Management before removing it."},
        {"F6", "cmdRemoveTill", "Till \"F6\" is assigned to workstation BAR.\nSign it out there "
                                "before removing it."},
        {"F6", "cmdChangeTill", "Till \"F6\" is assigned to workstation BAR.\nSign it out there "
                                "before changing its starting cash."},
        {"G7", "cmdRemoveTill", "Till \"G7\" has a sale in progress at workstation BAR.\nPost "
                                "or quit that sale before removing the till."},
        {"G7", "cmdChangeTill", "Till \"G7\" has a sale in progress at workstation BAR.\nPost "
                                "or quit that sale before changing the starting cash."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.till);
        select(QString::fromLatin1(c.till));
        find("txtStartingCash")->setText(QStringLiteral("20"));
        t.dialogs.answerMessage(DialogButton::Yes); // the removal's question, when asked
        find<QPushButton>(c.button)->click();
        // The last message is compared and not the number of boxes, since a removal may put its
        // question before it is refused.
        EXPECT_EQ(t.dialogs.lastMessageText(), QString::fromLatin1(c.message));
        EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
        EXPECT_EQ(dumpAllTables(db()), before);
        t.dialogs.clear();
    }

    // Allowed, as E5 has sold nothing since its count and no workstation holds it.
    select(QStringLiteral("E5"));
    find("txtStartingCash")->setText(QStringLiteral("20"));
    find<QPushButton>("cmdChangeTill")->click();
    // This workstation's own till takes a new float before its first sale.
    select(QStringLiteral("A1"));
    // Being assigned does not stand in the way when the till is this desk's own; F6, held by BAR,
    // was refused the same change above.
    find("txtStartingCash")->setText(QStringLiteral("90"));
    find<QPushButton>("cmdChangeTill")->click();
    select(QStringLiteral("B2"));
    t.dialogs.answerMessage(DialogButton::Yes);
    find<QPushButton>("cmdRemoveTill")->click();
    // One box for all three actions: only the removal asks, while the two changes of starting cash
    // go through without a question.
    EXPECT_EQ(t.dialogs.messageTexts(), (QStringList{"Remove till \"B2\"?"}));
    EXPECT_EQ(tillRows(), (QStringList{"A1 $90.00 No COUNTER", "C3 $0.00 Yes", "D4 $0.00 Yes",
                                       "E5 $20.00 No", "F6 $0.00 No BAR", "G7 $0.00 No"}));

    // No to the question keeps the till.
    t.dialogs.clear();
    select(QStringLiteral("E5"));
    t.dialogs.answerMessage(DialogButton::No);
    find<QPushButton>("cmdRemoveTill")->click();
    // Seven tills less B2 are six, and E5 must still be among them.
    EXPECT_EQ(tillRows().size(), 6);
}

// A till left with a desk that is gone is signed out of it here (Alt+W), after a question;
// this desk's own till is signed out in Till Management instead, and a free till has nothing
// to sign out.
TEST_F(SettingsScreen, ATillLeftWithAnotherDeskIsSignedOutOfItHere)
{
    // The assignment row is all that is left of the other desk: nothing here is signed in under
    // that name.
    db().write(
        QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES ('OLDPC', 'B2')"));
    open();
    ASSERT_EQ(tillRows(), (QStringList{"A1 $100.00 No COUNTER", "B2 $50.00 No OLDPC"}));

    select(QStringLiteral("B2"));
    // No comes first, while the till is still assigned, so that the same key can then be answered
    // with Yes.
    t.dialogs.answerMessage(DialogButton::No);
    signOutTillByKey();
    EXPECT_EQ(t.dialogs.messageTexts(),
              (QStringList{"Sign till \"B2\" out of workstation OLDPC?\nDo this only when that "
                           "workstation no longer uses the till."}));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Sign Out Till"));
    EXPECT_EQ(tillRows().last(), QStringLiteral("B2 $50.00 No OLDPC"));

    t.dialogs.clear();
    t.dialogs.answerMessage(DialogButton::Yes);
    signOutTillByKey();
    EXPECT_EQ(tillRows(), (QStringList{"A1 $100.00 No COUNTER", "B2 $50.00 No"}));
    QSqlQuery audit = db().read(QStringLiteral("SELECT action, till, detail FROM tblAudit"));
    ASSERT_TRUE(audit.next());
    EXPECT_EQ(audit.value(0).toString(), QStringLiteral("Till Signed Out"));
    // The till column holds the till of the desk that did it, A1; the till signed out is named in
    // the detail.
    EXPECT_EQ(audit.value(1).toString(), QStringLiteral("A1"));
    EXPECT_EQ(audit.value(2).toString(),
              QStringLiteral("Till B2 signed out of workstation OLDPC from workstation COUNTER"));

    // B2 can stand here as a free till only because it was signed out just above, so these cases
    // must come after that step.
    const struct
    {
        const char* till;
        const char* message;
    } refused[] = {
        {"A1", "Till A1 is assigned to this workstation.\nSign it out in Till Management."},
        {"B2", "Till B2 is not assigned to any workstation."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.till);
        t.dialogs.clear();
        select(QString::fromLatin1(c.till));
        const QString before = dumpAllTables(db());
        signOutTillByKey();
        // The refusal is the only box: the question whether to sign out is not asked first.
        EXPECT_EQ(t.dialogs.messageTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
        EXPECT_EQ(dumpAllTables(db()), before);
    }
}

// Through the menu and the login, as the owner opens it; the floor takes the new colour
// and the next sale the new tax rate.
TEST(SettingsFromTheMainScreen, OpenAfterTheLoginAndChangeTheFloorAtOnce)
{
    MainScreenFixture f(3);
    fixtureLoginEmployee(f.db(), QStringLiteral("OWN"), QStringLiteral("secret"),
                         {Right::settings});
    // Must be in place before the menu is triggered, because the login box has to be answered by
    // the time trigger() returns, as the check after it demands.
    BoxAnswerer answer([](QWidget* box) { logInOn(box, QStringLiteral("OWN"),
                                                  QStringLiteral("secret")); });
    f.find<QAction>(QStringLiteral("mnuSettings"))->trigger();
    ASSERT_TRUE(answer.answered());
    // The screen is made by the main screen and not by the test, so it is looked up among the main
    // window's children.
    auto* settings = f.main().findChild<frmSettings*>();
    ASSERT_NE(settings, nullptr);
    f.t.dialogs.answerColor({true, QColor(200, 100, 50)});
    settings->findChild<QPushButton*>(QStringLiteral("cmdFloorColor"))->click();
    settings->findChild<QCheckBox*>(QStringLiteral("chkHasTax"))->setChecked(true);
    settings->findChild<QLineEdit*>(QStringLiteral("txtTaxRate"))->setText(QStringLiteral("6"));
    settings->save();
    // Read right after the save, with nothing reopened in between: the floor on display must have
    // changed its colour itself.
    EXPECT_EQ(f.main().floor().palette().color(QPalette::Window), QColor(200, 100, 50));
    EXPECT_DOUBLE_EQ(f.t.globals.currentTaxRate, 6.0);
}

TEST_F(SettingsScreen, LeavingWithChangesNotSavedAsksFirst)
{
    open();
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible()); // nothing changed: no question
    EXPECT_EQ(t.dialogs.count(), 0);

    open();
    // Taken before the change is typed, and compared only after the screen has been left, so it
    // covers both the No and the Yes.
    const QString before = dumpAllTables(db());
    find("txtBusinessName")->setText(QStringLiteral("Other Hall"));
    t.dialogs.answerMessage(DialogButton::No);
    find<QPushButton>("cmdCancel")->click();
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("The changes to the settings are not saved.\n"
                             "Leave without saving them?"));
    EXPECT_TRUE(screen->isVisible());
    // The second way out, Escape, must ask just as the Cancel button did; without this answer the
    // changed screen would not be left.
    t.dialogs.answerMessage(DialogButton::Yes);
    QTest::keyClick(focusedWidget(), Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(dumpAllTables(db()), before);
}

// This workstation's counter: what is typed is stored for this desk only, audited, and the
// devices follow at once; an address that is none, or a code page without the hall's currency
// sign, is refused at its field with nothing stored.
TEST_F(SettingsScreen, TheCounterDevicesAreThisDesksOwn)
{
    const ScopedHallFormat restoredAfter(hallFormat()); // the test stores a euro hall
    CounterDevices devices{CounterSetup()};
    // The services now point at an object on this test's stack. It is gone before the fixture
    // deletes the screen, so the last line of the test takes the pointer back.
    t.services.counter = &devices;
    const auto choose = [&](const char* box, const QVariant& data) {
        // Picks the entry by the value behind it and not by its text or place, so a reworded or
        // reordered list does not disturb the test.
        auto* combo = find<QComboBox>(box);
        combo->setCurrentIndex(combo->findData(data));
    };
    // What may follow the colon depends on the connection: a port for the network, where 99999 is
    // above the highest, 65535, and a speed for a serial line, where 12 is refused. The messages
    // are compared only by their beginning.
    const struct
    {
        DeviceAddress::Kind kind;
        const char* typed;
        const char* field;
        const char* messageStart;
    } refused[] = {
        {DeviceAddress::Kind::Network, "", "txtReceiptAddress",
         "Please enter the receipt printer's address: the printer's host name"},
        {DeviceAddress::Kind::Network, "printer:99999", "txtReceiptAddress",
         "Please enter the receipt printer's address"},
        {DeviceAddress::Kind::UsbDevice, "lp0", "txtReceiptAddress",
         "Please enter the receipt printer's address: the printer's device file"},
        {DeviceAddress::Kind::Serial, "/dev/ttyS0:12", "txtReceiptAddress",
         "Please enter the receipt printer's address: the serial port"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        open();
        const QString before = dumpAllTables(db());
        choose("cboReceiptConnection", static_cast<int>(c.kind));
        retype(c.field, QString::fromLatin1(c.typed));
        save();
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(QString::fromLatin1(c.messageStart)))
            << t.dialogs.lastMessageText().toStdString();
        EXPECT_EQ(focusedWidget(), find(c.field));
        EXPECT_EQ(dumpAllTables(db()), before);
        t.dialogs.clear();
    }

    // The euro is in none but PC858 and WPC1252.
    open();
    retype("txtCurrencyCode", QStringLiteral("EUR"));
    find<QLineEdit>("txtCurrencySymbol")->setText(QStringLiteral("\u20AC"));
    choose("cboReceiptConnection", static_cast<int>(DeviceAddress::Kind::Network));
    retype("txtReceiptAddress", QStringLiteral("10.0.0.5"));
    // The euro sign is so far only typed, not stored. The code page must therefore be checked
    // against the sign this same save would store, not against the hall's old one.
    choose("cboCodePage", escPosTableNumber(CodePage::Pc437));
    save();
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("The printer's code page has no \u20AC sign. Please choose one that "
                             "has the hall's currency sign."));
    EXPECT_EQ(focusedWidget(), find<QComboBox>("cboCodePage"));
    t.dialogs.clear();
    // The same screen goes on after the refusal: the currency, the connection and the address are
    // still in their fields and are not entered again.
    choose("cboCodePage", escPosTableNumber(CodePage::Pc858));
    choose("cboPaperWidth", 58);
    retype("txtCustomerDisplay", QStringLiteral("/dev/ttyUSB1:19200"));
    find<QCheckBox>("chkScanAddsOne")->setChecked(true);
    save();
    EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();

    CounterSetup expected;
    // No port was typed; a network printer without one gets 9100.
    expected.receiptPrinter = {DeviceAddress::Kind::Network, QStringLiteral("10.0.0.5"), 9100};
    expected.paperWidth = 58;
    // Written out as a number, though the entry was chosen through escPosTableNumber, so that a
    // change in that table's numbering would be noticed.
    expected.codePageTable = 19;
    expected.customerDisplay.kind = DeviceAddress::Kind::Serial;
    // The text typed as one, /dev/ttyUSB1:19200, is taken apart at the colon into the device and
    // its speed.
    expected.customerDisplay.target = QStringLiteral("/dev/ttyUSB1");
    expected.customerDisplay.baud = 19200;
    expected.scanAddsOne = true;
    EXPECT_EQ(readCounterSetup(db()), expected);
    // The devices in use must have the new setup at once, not only the database.
    EXPECT_EQ(devices.setup(), expected);
    EXPECT_TRUE(devices.hasReceiptPrinter());
    // Under another workstation's name the same database yields the plain defaults, so the setup
    // belongs to one desk. The name is put back because the screen is opened once more as COUNTER.
    db().setWorkstation(QStringLiteral("BAR"));
    EXPECT_EQ(readCounterSetup(db()), CounterSetup());
    db().setWorkstation(QStringLiteral("COUNTER"));
    QSqlQuery audit = db().read(QStringLiteral("SELECT detail FROM tblAudit WHERE action = ?"),
                                {AuditAction::settingsChanged});
    ASSERT_TRUE(audit.next());
    // Only a part is compared, since the entry may list the other changes of the same save too.
    // The audit shows the full address with its port, and an empty old value for no printer.
    EXPECT_TRUE(audit.value(0).toString().contains(
        QStringLiteral("this workstation's receipt printer \"\" -> \"tcp:10.0.0.5:9100\"")))
        << audit.value(0).toString().toStdString();

    // Shown again as stored.
    open();
    // The port that was filled in is left out again on the screen, so the address reads as it was
    // typed.
    EXPECT_EQ(find<QLineEdit>("txtReceiptAddress")->text(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(find<QLineEdit>("txtCustomerDisplay")->text(), QStringLiteral("/dev/ttyUSB1:19200"));
    EXPECT_EQ(find<QComboBox>("cboPaperWidth")->currentData().toInt(), 58);
    t.services.counter = nullptr;
}

// The bar's and the kitchen's printers from the keyboard: the group, Enter, the printer,
// Enter, Enter on the button; a printer that is no address is refused in a box with the
// field to correct; choosing a row and Remove Order Printer takes it off.
TEST_F(SettingsScreen, OrderPrintersAreSetAndRemovedFromTheKeyboard)
{
    open();
    const auto rows = [&] {
        QStringList shown;
        auto* list = find<QTreeWidget>("lstOrderPrinters");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            shown << list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(1);
        return shown;
    };
    // Types into the fields without clearing them, and checks on the way that Enter leads from the
    // group to the printer and on to the button, which the last Enter presses.
    const auto setByKeys = [&](const QString& group, const QString& printer) {
        find("txtOrderGroup")->setFocus();
        QTest::keyClicks(focusedWidget(), group);
        key(Qt::Key_Return);
        EXPECT_EQ(focusedWidget(), find("txtOrderPrinter"));
        QTest::keyClicks(focusedWidget(), printer);
        key(Qt::Key_Return);
        EXPECT_EQ(focusedWidget(), find<QPushButton>("cmdSetOrderPrinter"));
        key(Qt::Key_Return);
    };
    // A host name cannot contain a blank, so this one is refused. The focus returns to the
    // printer's field, and the list stays empty.
    setByKeys(QStringLiteral("Food"), QStringLiteral("kitchen printer"));
    EXPECT_EQ(t.dialogs.count(), 1);
    EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(
        QStringLiteral("Please enter the order printer's host name")));
    EXPECT_EQ(focusedWidget(), find("txtOrderPrinter"));
    EXPECT_TRUE(rows().isEmpty());

    // The refused entry is still in both fields and would otherwise mix with what is typed next.
    find("txtOrderGroup")->clear();
    find("txtOrderPrinter")->clear();
    setByKeys(QStringLiteral("Food"), QStringLiteral("10.0.0.9"));
    setByKeys(QStringLiteral("Drinks"), QStringLiteral("bar:9101"));
    // Still the one box of the refusal above: the boxes are not cleared in this test, so two
    // entries without a message leave the count at 1.
    EXPECT_EQ(t.dialogs.count(), 1);
    // Listed by group name and not in the order of entry: Drinks was set after Food but stands
    // first.
    EXPECT_EQ(rows(), (QStringList{"Drinks bar:9101", "Food 10.0.0.9"}));
    EXPECT_EQ(focusedWidget(), find("txtOrderGroup"));

    // Shown again as stored when the screen is opened anew; a row chosen fills the fields.
    open();
    // Save was never pressed. The button stores an order printer by itself, unlike the other
    // fields of this screen.
    EXPECT_EQ(rows(), (QStringList{"Drinks bar:9101", "Food 10.0.0.9"}));
    auto* list = find<QTreeWidget>("lstOrderPrinters");
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_EQ(find("txtOrderGroup")->text(), QStringLiteral("Food"));
    EXPECT_EQ(find("txtOrderPrinter")->text(), QStringLiteral("10.0.0.9"));
    find<QPushButton>("cmdRemoveOrderPrinter")->click();
    EXPECT_EQ(rows(), QStringList{"Drinks bar:9101"});
    // The count has not moved, so the removal asked no question.
    EXPECT_EQ(t.dialogs.count(), 1);
}
