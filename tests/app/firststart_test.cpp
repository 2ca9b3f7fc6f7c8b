/*
 * Tests the first start: openOrCreateDatabase asks for a FirstStartAnswers through its callback
 * when there is no file, and opens, upgrades or refuses a file that is there. validateFirstStart
 * is tried on answers directly, FirstStartDialog mostly with typed keys. ScriptedDialogs takes the
 * place of the message boxes, so a test can read back what the operator would have been told. The
 * tests that need a path work in a temporary folder of their own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/firststart.h"
#include "app/firststartdialog.h"
#include "core/settings.h"
#include "app/startup.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/schema.h"
#include "data/serverconfig.h"
#include "staff/passwords.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testservices.h"

namespace {

// Answers that pass the check; the tests spoil one of them at a time or store them as they are.
// The blanks around the till number and the password, and the $ in the cash, are there to be
// dropped: the stored file must give back 1, s3cret and 150.
FirstStartAnswers goodAnswers()
{
    FirstStartAnswers a;
    a.businessName = QStringLiteral("Corner Pocket");
    a.hasTax = true;
    a.taxRate = QStringLiteral("7.25");
    a.tillNumber = QStringLiteral(" 1 ");
    a.startingCash = QStringLiteral("$150.00");
    a.employeeId = QStringLiteral("boss");
    a.firstName = QStringLiteral("Pat");
    a.lastName = QStringLiteral("Owner");
    a.password = QStringLiteral(" s3cret ");
    a.passwordAgain = QStringLiteral("s3cret");
    a.starterTables = 12;
    a.hourlyRate = QStringLiteral("8.00");
    return a;
}

const QSizeF kFloor(24000, 11000);

} // namespace

TEST(FirstStart, RefusesIncompleteAnswers)
{
    struct Case
    {
        // Takes a copy of the good answers and spoils one of them.
        std::function<void(FirstStartAnswers&)> change;
        const char* contains;
    };
    // Each row names a part of the message, so a refusal for another reason does not pass.
    // Together with the good answers the rows mark the borders: "S3cret" differs from "s3cret" by
    // case and is refused, while outer blanks do not matter, and a password of blanks counts as
    // none.
    const Case cases[] = {
        {[](auto& a) { a.tillNumber = QString(); }, "till number"},
        {[](auto& a) { a.tillNumber = QStringLiteral("-1"); }, "till number"},
        {[](auto& a) { a.tillNumber = QStringLiteral("123456"); }, "till number"},
        {[](auto& a) { a.taxRate = QStringLiteral("seven"); }, "tax rate"},
        {[](auto& a) { a.startingCash = QStringLiteral("lots"); }, "starting cash"},
        {[](auto& a) { a.employeeId = QStringLiteral("  "); }, "employee ID"},
        {[](auto& a) { a.lastName = QString(); }, "last name"},
        {[](auto& a) { a.password = a.passwordAgain = QStringLiteral("   "); }, "password"},
        {[](auto& a) { a.passwordAgain = QStringLiteral("S3cret"); }, "not the same"},
        {[](auto& a) { a.hourlyRate = QStringLiteral("8/h"); }, "hourly rate"},
        // No negative money, and a tax rate is a percentage.
        {[](auto& a) { a.hourlyRate = QStringLiteral("-8"); }, "hourly rate"},
        {[](auto& a) { a.hourlyRate = QStringLiteral("-0.01"); }, "hourly rate"},
        {[](auto& a) { a.startingCash = QStringLiteral("-150"); }, "starting cash"},
        {[](auto& a) { a.taxRate = QStringLiteral("-1"); }, "tax rate"},
        {[](auto& a) { a.taxRate = QStringLiteral("100.01"); }, "tax rate"},
        {[](auto& a) { a.taxRate = QStringLiteral("725"); }, "tax rate"},
    };
    // The unspoiled answers have to pass first; otherwise a refusal below would prove nothing
    // about the row's change.
    EXPECT_EQ(validateFirstStart(goodAnswers()), QString());
    for (const Case& c : cases) {
        // A fresh copy for each row keeps one row's fault out of the next.
        FirstStartAnswers a = goodAnswers();
        c.change(a);
        EXPECT_TRUE(validateFirstStart(a).contains(QLatin1String(c.contains)))
            << c.contains << ": " << validateFirstStart(a).toStdString();
    }
    // Answers that are not needed are not checked: without tax the rate may be any text, and with
    // no starter tables the hourly rate may be empty.
    FirstStartAnswers noTax = goodAnswers();
    noTax.hasTax = false;
    noTax.taxRate = QStringLiteral("whatever");
    noTax.starterTables = 0;
    noTax.hourlyRate = QString();
    EXPECT_EQ(validateFirstStart(noTax), QString());
    // The limits themselves pass.
    for (const char* rate : {"0", "100"}) {
        FirstStartAnswers edge = goodAnswers();
        edge.taxRate = QString::fromLatin1(rate);
        edge.startingCash = QStringLiteral("0");
        edge.hourlyRate = QStringLiteral("0");
        EXPECT_EQ(validateFirstStart(edge), QString()) << rate;
    }
}

TEST(FirstStart, CreatesAFileTheProgramThenOpens)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    ScriptedDialogs dialogs;
    int asked = 0;
    auto db = openOrCreateDatabase(
        path, dialogs,
        [&]() -> std::optional<FirstStartAnswers> {
            ++asked;
            return goodAnswers();
        },
        kFloor);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(asked, 1);
    // Closes the new file before it is opened a second time.
    db.reset();

    // This callback cancels, which gives no database when a set-up is needed, so a database here
    // shows that the existing file was opened without asking.
    db = openOrCreateDatabase(
        path, dialogs, [&]() -> std::optional<FirstStartAnswers> { return std::nullopt; }, kFloor);
    ASSERT_NE(db, nullptr) << "an existing file opens without set-up";
    EXPECT_EQ(dialogs.count(), 0);

    Globals g;
    loadSettings(*db, g);
    EXPECT_EQ(g.assignedTill, QStringLiteral("1"));
    EXPECT_EQ(g.currentTaxRate, 7.25);
    EXPECT_EQ(g.businessName, QStringLiteral("Corner Pocket"));

    auto till = RecordSet::onTable(*db, QStringLiteral("tblTill"));
    // tblTill keeps the till number in empid: the expected 1 comes from " 1 ", not from the
    // employee ID "boss".
    EXPECT_EQ(till[QStringLiteral("empid")].toText(), QStringLiteral("1"));
    EXPECT_EQ(till[QStringLiteral("startingCash")].toCurrency(), Currency::fromWhole(150));

    auto personal = RecordSet::onTable(*db, QStringLiteral("tblEmployeePersonal"));
    // An Argon2id hash carries a random salt, so the stored text differs from run to run; the test
    // checks the prefix and lets verifyPassword do the comparing.
    const QString stored = personal[QStringLiteral("Password")].toText();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(verifyPassword(QStringLiteral("s3cret"), stored));
    auto rights = RecordSet::onTable(*db, QStringLiteral("tblEmployeeSecurity"));
    for (int ordinal = 3; ordinal <= 8; ++ordinal)
        EXPECT_TRUE(rights.field(ordinal).toBool()) << ordinal;

    auto tables = RecordSet::onTable(*db, QStringLiteral("tblPoolTableSettings"));
    EXPECT_EQ(tables.recordCount(), 12);
    EXPECT_EQ(RecordSet::onTable(*db, QStringLiteral("tblPoolTable")).recordCount(), 12);
    // A table's far edges are left + w and top + h, and both must stay within kFloor. Each table
    // is twice as wide as it is high.
    for (tables.moveFirst(); !tables.eof(); tables.moveNext()) {
        const double left = tables[QStringLiteral("Left")].toDouble();
        const double top = tables[QStringLiteral("Top")].toDouble();
        const double w = tables[QStringLiteral("Width")].toDouble();
        const double h = tables[QStringLiteral("Height")].toDouble();
        EXPECT_GE(left, 0);
        EXPECT_GE(top, 0);
        EXPECT_LE(left + w, kFloor.width());
        EXPECT_LE(top + h, kFloor.height());
        EXPECT_DOUBLE_EQ(w, h * 2);
        // Fields 1 to 9 hold a rate for each number of players, and the one hourly rate of 8.00
        // fills all nine.
        for (int players = 1; players <= 9; ++players)
            EXPECT_EQ(tables.field(players).toCurrency(), Currency::fromWhole(8));
        EXPECT_EQ(tables[QStringLiteral("minChargePerPlayer")].toCurrency(), Currency());
    }
}

TEST(FirstStart, CancelCreatesNothingAndABadFileIsNamedAndKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    ScriptedDialogs dialogs;
    // An empty optional means the operator cancelled.
    EXPECT_EQ(openOrCreateDatabase(
                  path, dialogs, [] { return std::optional<FirstStartAnswers>(); }, kFloor),
              nullptr);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new")));
    EXPECT_EQ(dialogs.count(), 0);

    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Repeated, the 38-byte line makes 3,800 bytes, well past the 100-byte header of an SQLite
    // file, so the refusal comes from the content and not from the length.
    junk.write(QByteArray("not a database at all, just some text\n").repeated(100));
    junk.close();
    // A file that is there but cannot be opened must not lead to the set-up; the flag shows
    // whether the callback ran.
    bool asked = false;
    EXPECT_EQ(openOrCreateDatabase(
                  path, dialogs,
                  [&] {
                      asked = true;
                      return std::optional<FirstStartAnswers>();
                  },
                  kFloor),
              nullptr);
    EXPECT_FALSE(asked);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Critical);
    EXPECT_TRUE(dialogs.lastMessageText().contains(path));
    QFile reread(path);
    ASSERT_TRUE(reread.open(QIODevice::ReadOnly));
    EXPECT_TRUE(reread.readAll().startsWith("not a database at all"));
}

// On a shared server the set-up names the server and its database, where the tables will be
// made, and speaks of no file.
TEST(FirstStart, OnAServerTheDialogNamesTheServerAndTheDatabase)
{
    ScriptedDialogs dialogs;
    ServerConfig server;
    server.host = QStringLiteral("hall-server");
    server.database = QStringLiteral("tavoro");
    FirstStartDialog setup(dialogs, server);
    auto* where = setup.findChild<QLabel*>(QStringLiteral("lblNewFile"));
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(where->text(), QStringLiteral("tavoro on hall-server"));
    for (const QLabel* label : setup.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QLatin1String("file"))) << label->text().toStdString();
        EXPECT_FALSE(label->text().contains(QLatin1String(".mdb")));
    }
}

// The set-up names the file it will make in full, takes a long password whole and refuses
// it, and refuses numbers no hall could mean.
TEST(FirstStart, TheDialogNamesTheFileAndRefusesWhatItCannotKeep)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    ScriptedDialogs dialogs;
    FirstStartDialog setup(dialogs, path);
    auto* where = setup.findChild<QLabel*>(QStringLiteral("lblNewFile"));
    ASSERT_NE(where, nullptr);
    EXPECT_TRUE(where->text().contains(QDir::toNativeSeparators(path)));

    // Types key by key, as an operator would, so a field that cut or refused a character would
    // show at once: the text read back has to equal the text typed.
    const auto fill = [&](const char* name, const QString& text) {
        auto* edit = setup.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->clear();
        QTest::keyClicks(edit, text);
        EXPECT_EQ(edit->text(), text) << name << ": what is typed is kept whole";
    };
    fill("txtTillNumber", QStringLiteral("1"));
    fill("txtEmployeeId", QStringLiteral("boss"));
    fill("txtFirstName", QStringLiteral("Pat"));
    fill("txtLastName", QStringLiteral("Owner"));
    // 14 characters, four above the limit; the field takes them all and accept refuses them.
    fill("txtPassword", QStringLiteral("LongPassword12"));
    fill("txtPasswordAgain", QStringLiteral("LongPassword12"));
    setup.accept();
    // result is Rejected from the start, so this only shows that accept did not close with
    // success; the message tells the reason.
    EXPECT_EQ(setup.result(), QDialog::Rejected);
    EXPECT_EQ(dialogs.lastMessageText(),
              QStringLiteral("Please enter a password of 1 to 10 characters."));

    // Exactly 10 characters, the longest password allowed, so the refusals that follow are about
    // the numbers alone.
    fill("txtPassword", QStringLiteral("Password12"));
    fill("txtPasswordAgain", QStringLiteral("Password12"));
    // Without the tick the tax rate would not be checked.
    setup.findChild<QCheckBox*>(QStringLiteral("chkHasTax"))->setChecked(true);
    struct Number
    {
        const char* field;
        QString typed;
        const char* message;
    };
    // 400 nines and a 1 with 400 zeros lie beyond the largest double, about 1.8e308; 40 nines fit
    // a double but not a 64-bit integer.
    const Number numbers[] = {
        {"txtTaxRate", QString(400, u'9'), "Please enter the tax rate in percent, from 0 to 100."},
        {"txtTaxRate", QStringLiteral("1") + QString(400, u'0'),
         "Please enter the tax rate in percent, from 0 to 100."},
        {"txtStartingCash", QString(400, u'9'),
         "Please enter the starting cash as an amount of 0 or more."},
        {"txtHourlyRate", QString(40, u'9'),
         "Please enter the hourly rate of the tables as an amount of 0 or more."},
    };
    for (const Number& n : numbers) {
        // All three numbers are set right before each row, so the last row's fault is gone and
        // only one field can be refused.
        fill("txtTaxRate", QStringLiteral("7"));
        fill("txtStartingCash", QStringLiteral("100"));
        fill("txtHourlyRate", QStringLiteral("8"));
        // setText passes by any validator, so the number reaches the check in accept as it stands.
        setup.findChild<QLineEdit*>(QString::fromLatin1(n.field))->setText(n.typed);
        setup.accept();
        EXPECT_EQ(setup.result(), QDialog::Rejected) << n.field;
        EXPECT_EQ(dialogs.lastMessageText(), QString::fromLatin1(n.message)) << n.field;
    }
    EXPECT_FALSE(QFile::exists(path));
}

// An older file is upgraded at the start, and the operator is told so and where the old file
// is kept; the program then runs on the upgraded file.
TEST(FirstStart, AnUpgradeAtStartIsToldToTheOperator)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    createFileAtVersion(path, 1, rowsInEveryVersion1Table());
    ScriptedDialogs dialogs;
    // The callback would cancel, so a database here comes from the old file, not from a set-up.
    auto db = openOrCreateDatabase(
        path, dialogs, [] { return std::optional<FirstStartAnswers>(); }, kFloor);
    ASSERT_NE(db, nullptr) << dialogs.lastMessageText().toStdString();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Information);
    EXPECT_EQ(dialogs.lastMessageTitle(), QStringLiteral("Database Upgraded"));
    EXPECT_TRUE(dialogs.lastMessageText().contains(
        QStringLiteral("upgraded from version 1 to version %1").arg(kSchemaVersion)));
    // The old file stays in the same folder with its version in the name: tavoro.mdb becomes
    // tavoro-v1.mdb.
    EXPECT_TRUE(dialogs.lastMessageText().contains(dir.filePath(QStringLiteral("tavoro-v1.mdb"))));
}

// A newcomer answers the set-up from the keyboard: Enter moves from answer to answer and only
// presses OK once OK has the focus; an answer refused puts the focus on it.
TEST(FirstStart, EnterMovesThroughTheAnswersAndARefusalPointsAtTheAnswer)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    FirstStartDialog setup(dialogs, dir.filePath(QStringLiteral("tavoro.mdb")));
    setup.show();
    QApplication::setActiveWindow(&setup);
    // Without an active window focusWidget returns null and the key clicks would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&setup));
    // Looked up anew for each key, so the keys go where the operator's would; a wrong step sends
    // the rest of the text to the wrong field.
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto named = [&](const char* name) {
        return setup.findChild<QWidget*>(QString::fromLatin1(name));
    };
    named("txtBusinessName")->setFocus();

    QTest::keyClicks(focused(), QStringLiteral("Cue Club"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), named("txtBusinessStreet"));
    EXPECT_TRUE(setup.isVisible());
    EXPECT_EQ(dialogs.count(), 0);
    for (int i = 0; i < 6; ++i) // street .. other line, then the tax box
        QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), named("chkHasTax"));
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_TRUE(setup.findChild<QCheckBox*>(QStringLiteral("chkHasTax"))->isChecked());
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClicks(focused(), QStringLiteral("8.875"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), named("txtTillNumber"));
    // Till number, starting cash, employee ID and first name follow one another; a slip in the
    // order shows at a later focus check.
    QTest::keyClicks(focused(), QStringLiteral("1"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClicks(focused(), QStringLiteral("100"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClicks(focused(), QStringLiteral("BOSS"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClicks(focused(), QStringLiteral("Ann"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClick(focused(), Qt::Key_Return); // no last name
    QTest::keyClicks(focused(), QStringLiteral("secret1"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClicks(focused(), QStringLiteral("secret1"));
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), named("spnTables"));
    // The table count and the rate are passed over unchanged, so the values the dialog proposes
    // have to be acceptable at the last OK.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focused(), named("txtHourlyRate"));
    QTest::keyClick(focused(), Qt::Key_Return);
    // The hall's money, dates and language, proposed from the desktop, follow in their order.
    for (const char* format : {"txtCurrencyCode", "txtCurrencySymbol", "cboSymbolPlace",
                               "chkNegativeParentheses", "cboDecimalSeparator",
                               "cboGroupSeparator", "cboDateFormat", "chkClock24",
                               "chkCsvByteOrderMark", "cboLanguage"}) {
        EXPECT_EQ(focused(), named(format)) << format;
        QTest::keyClick(focused(), Qt::Key_Return);
    }
    EXPECT_EQ(focused(), named("cmdOK"));
    EXPECT_EQ(dialogs.count(), 0);

    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.lastMessageText(),
              QStringLiteral("Please enter the employee's first and last name."));
    EXPECT_EQ(focused(), named("txtLastName"));
    EXPECT_EQ(setup.result(), QDialog::Rejected);
    EXPECT_TRUE(setup.isVisible());

    // Typed without moving the focus first, because the refusal has put it on the last name.
    QTest::keyClicks(focused(), QStringLiteral("Owner"));
    // The passwords, the tables, the rate, the ten of the hall's format, OK, then pressed.
    for (int i = 0; i < 16; ++i)
        QTest::keyClick(focused(), Qt::Key_Return);
    // Of the sixteen presses, one leaves the last name, two the passwords, one the tables, one the
    // rate and ten the formats, which makes fifteen; the sixteenth presses OK.
    EXPECT_EQ(setup.result(), QDialog::Accepted);
    EXPECT_EQ(setup.answers().lastName, QStringLiteral("Owner"));
    EXPECT_EQ(setup.answers().taxRate, QStringLiteral("8.875"));
}
