/*
 * Tests the dialog that edits one pool table's rates, minimum charge and colour, by driving the
 * real widgets and comparing the stored row. Amounts are stored as whole ten-thousandths, so 7.5
 * on screen is 75000 in the table. Checking a field and saving it are separate paths: leaving a
 * field by key refuses a bad character, while Save takes the number at the start of the text. The
 * tests cover both, along with focus moves, cancelling and a row that is missing or disappears.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "tests/support/boxanswerer.h"
#include "tests/support/testservices.h"
#include "tabletime/frmedittablesettings.h"
#include "ui/colors.h"
#include "ui/controlarray.h"
#include "ui/focuscolors.h"

namespace {

class RateDialogTest : public testing::Test
{
public:
    void SetUp() override
    {
        // Tables 1 to 12 exist and 13 does not. Each gets one rate equal to its number, which the
        // fixture repeats, so the rates of table 12 not set below stay at 120000.
        for (int n = 1; n <= 12; ++n)
            fixturePoolTable(t.services.db, n, {double(n)});
        // Distinct values for the fields the tests read: 7.5, 8 and a minimum charge of 1.25.
        // Colour 255 is pure red, as red sits in the lowest byte.
        t.services.db.write("UPDATE tblPoolTableSettings SET rate1 = 75000, rate2 = 80000, "
                            "minChargePerPlayer = 12500, tableColor = 255 WHERE tableNo = 12");
    }

    frmEditTableSettings& open()
    {
        // Replaces the dialog of an earlier open(), so references and field pointers taken from
        // that one are no longer valid.
        m_dialog = std::make_unique<frmEditTableSettings>(t.services, nullptr, 12);
        // EXPECT rather than ASSERT in these helpers, because a fatal assertion can only be used
        // in a function returning void.
        EXPECT_TRUE(m_dialog->load());
        m_dialog->show();
        m_dialog->activateWindow();
        // Focus and selection checks need an active window, as a widget has the focus only while
        // its window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_dialog.get(), 2000));
        settle();
        return *m_dialog;
    }

    QLineEdit* amount(int i)
    {
        // Fields 1 to 9 are the rates for that many players and field 10 is the minimum charge,
        // whose label has index 0.
        auto* field = m_dialog->findChild<QLineEdit*>(indexedName("txtAmount", i));
        EXPECT_NE(field, nullptr) << i;
        return field;
    }
    QPushButton* button(const char* name)
    {
        return m_dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    static void settle()
    {
        // Handling one event can post another, so a single pass might leave a focus change half
        // done.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QString storedRow(int tableNo)
    {
        QSqlQuery q = t.services.db.read("SELECT * FROM tblPoolTableSettings WHERE tableNo = ?",
                                         {tableNo});
        // Column 0 is left out; the cells are the nine rates, the minimum charge and the colour,
        // in that order. A missing row gives an empty string.
        QStringList cells;
        if (q.next()) {
            for (int i = 1; i <= 11; ++i)
                cells << q.value(i).toString();
        }
        return cells.join(u',');
    }

    TestServices t;
    // Declared after the services so that it is destroyed first, while what it refers to still
    // exists.
    std::unique_ptr<frmEditTableSettings> m_dialog;
};

TEST_F(RateDialogTest, ShowsTheTablesTenAmountsAsPlainNumbersAndItsColour)
{
    frmEditTableSettings& dialog = open();
    EXPECT_EQ(dialog.windowTitle(), "Edit Table Settings");
    EXPECT_EQ(dialog.findChild<QLabel*>("lblTableX")->text(), "Table 12");
    EXPECT_EQ(dialog.findChild<QLabel*>(indexedName("lblRate", 9))->text(), "9 Player Rate");
    EXPECT_EQ(dialog.findChild<QLabel*>(indexedName("lblRate", 0))->text(),
              "Minimum Charge Per Player");
    // Trailing zeros are dropped: 75000 shows as 7.5, 80000 as 8 and the minimum charge of 12500
    // as 1.25.
    QStringList texts;
    for (int i = 1; i <= 10; ++i)
        texts << amount(i)->text();
    EXPECT_EQ(texts.join(u' '), "7.5 8 12 12 12 12 12 12 12 1.25");
    EXPECT_EQ(dialog.shownColor(), QColor(255, 0, 0));
    EXPECT_EQ(amount(1)->maxLength(), 6);
    EXPECT_TRUE(amount(1)->hasFocus());
    EXPECT_EQ(amount(1)->selectedText(), "7.5");
    EXPECT_EQ(fieldBackground(amount(1)), kFocusGreen);
}

TEST_F(RateDialogTest, AMissingRowIsReportedAndNothingOpens)
{
    const QString before = dumpAllTables(t.services.db);
    frmEditTableSettings dialog(t.services, nullptr, 13);
    EXPECT_FALSE(dialog.load());
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(t.dialogs.last().text, "Table 13 was not found in the database.");
    EXPECT_EQ(t.dialogs.last().title, "Database Error");

    // If a dialog did open, this would reject it so that the modal call returns; answered()
    // staying false shows that none came up.
    BoxAnswerer none([](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
    editTableSettings(t.services, nullptr, 13);
    EXPECT_FALSE(none.answered());
    EXPECT_EQ(dumpAllTables(t.services.db), before);
}

TEST_F(RateDialogTest, LeavingAFieldSelectsTheFirstCharacterNotAllowed)
{
    const struct
    {
        // The position counts from 0: in "1.2.3" the second point, at 3, is the first character
        // refused. An empty field passes.
        const char* text;
        int at; // -1: passes
    } cases[] = {{"1.2.3", 3}, {"12a", 2}, {"7 5", 1}, {"-5", 0}, {"", -1}, {"7.50", -1},
                 {"-8", 0}, {"+8", 0}, {" 8", 0}, {"8-", 1}, {"$8", 0}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        amount(4)->setFocus();
        settle();
        amount(4)->setText(c.text);
        QTest::keyClick(amount(4), Qt::Key_Down);
        settle();
        if (c.at < 0) {
            EXPECT_TRUE(amount(5)->hasFocus());
        } else {
            // A refused text brings the focus back with just the offending character selected,
            // ready to be typed over.
            EXPECT_TRUE(amount(4)->hasFocus());
            EXPECT_EQ(amount(4)->selectionStart(), c.at);
            EXPECT_EQ(amount(4)->selectionLength(), 1);
        }
    }
}

TEST_F(RateDialogTest, EnterAndArrowsMoveBetweenFieldsAndEnterInTheLastSaves)
{
    frmEditTableSettings& dialog = open();
    QTest::keyClick(amount(1), Qt::Key_Up);
    EXPECT_TRUE(amount(1)->hasFocus());
    QTest::keyClick(amount(1), Qt::Key_Return);
    settle();
    EXPECT_TRUE(amount(2)->hasFocus());
    EXPECT_EQ(amount(2)->selectedText(), "8");
    QTest::keyClick(amount(2), Qt::Key_Up);
    EXPECT_TRUE(amount(1)->hasFocus());

    amount(9)->setFocus();
    settle();
    QTest::keyClick(amount(9), Qt::Key_Enter);
    settle();
    EXPECT_TRUE(amount(10)->hasFocus());
    // Enter here saves before the field is checked: its leading number is stored.
    amount(10)->setText("3x");
    QTest::keyClick(amount(10), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // "3x" is stored as 3, or 30000, in the minimum charge; the rates and colour keep their
    // values.
    EXPECT_EQ(storedRow(12), "75000,80000,120000,120000,120000,120000,120000,120000,120000,"
                             "30000,255");
}

TEST_F(RateDialogTest, SavesLeadingNumbersAnEmptiedFieldAsZeroAndRoundTrips750)
{
    open();
    amount(1)->setText("7.50");
    amount(2)->clear();
    amount(3)->setText(".25");
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    EXPECT_FALSE(m_dialog->isVisible());
    // ".25" becomes 2500 and the emptied field 0, while untouched fields are written back
    // unchanged.
    EXPECT_EQ(storedRow(12), "75000,0,2500,120000,120000,120000,120000,120000,120000,12500,255");

    open();
    EXPECT_EQ(amount(1)->text(), "7.5");
    EXPECT_EQ(amount(2)->text(), "0");
    EXPECT_EQ(amount(3)->text(), "0.25");
}

// Save stores each field's number as it stands at the start of the text: digits with an
// optional decimal point and no sign, so no text can store a negative rate, whichever way
// the dialog is saved.
TEST_F(RateDialogTest, SaveStoresNoSignSoNoTextGivesANegativeAmount)
{
    const struct
    {
        const char* text;
        qint64 stored;
    } texts[] = {
        {"-8", 0},          {"-8.50", 0},     {"+8", 0},       {" 8", 0},
        {"8-", 80000},      {"12.5.6", 125000}, {".5", 5000},  {"-.5", 0},
        {"7.12345", 71234}, {"abc", 0},
    };
    static_assert(std::size(texts) == 10, "one text for each amount field");
    open();
    for (int i = 1; i <= 10; ++i)
        amount(i)->setText(QString::fromLatin1(texts[i - 1].text));
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    QStringList expected;
    // Inside this loop t is an entry of texts and hides the fixture's services.
    for (const auto& t : texts)
        expected << QString::number(t.stored);
    EXPECT_EQ(storedRow(12), expected.join(u',') + QStringLiteral(",255"));

    // "-8" in the field being typed in, saved before the field is checked: by the Save
    // button clicked from the field and by Enter in the last field.
    const struct
    {
        const char* route;
        int field;
        bool enter;
    } routes[] = {{"Save clicked from the field", 3, false},
                  {"Enter in the last field", 10, true}};
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        // Both columns go back to 80000 for each route, so a 0 afterwards must come from this save
        // and not the one before.
        t.services.db.write("UPDATE tblPoolTableSettings SET rate3 = 80000, "
                            "minChargePerPlayer = 80000 WHERE tableNo = 12");
        open();
        amount(r.field)->setFocus();
        settle();
        amount(r.field)->setText("-8");
        if (r.enter)
            QTest::keyClick(amount(r.field), Qt::Key_Return);
        else
            QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
        settle();
        EXPECT_FALSE(m_dialog->isVisible());
        QSqlQuery q = t.services.db.read("SELECT rate3, minChargePerPlayer FROM "
                                         "tblPoolTableSettings WHERE tableNo = 12");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(r.field == 3 ? 0 : 1).toLongLong(), 0);
    }
}

TEST_F(RateDialogTest, ColourIsStoredOnlyBySaveAndACancelledChoiceKeepsIt)
{
    const QString before = storedRow(12);
    open();
    // The answer is queued before the click, because the colour choice is asked for while the
    // click is handled.
    t.dialogs.answerColor({true, QColor(0, 0, 255)});
    QTest::mouseClick(button("cmdChangeColor"), Qt::LeftButton);
    EXPECT_EQ(m_dialog->shownColor(), QColor(0, 0, 255));
    QTest::mouseClick(button("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(storedRow(12), before);

    open();
    t.dialogs.answerColor({false, QColor()});
    QTest::mouseClick(button("cmdChangeColor"), Qt::LeftButton);
    EXPECT_EQ(m_dialog->shownColor(), QColor(255, 0, 0));
    t.dialogs.answerColor({true, QColor(0, 128, 0)});
    QTest::mouseClick(button("cmdChangeColor"), Qt::LeftButton);
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    // The comma makes the whole last cell count, not just its final digits.
    EXPECT_TRUE(storedRow(12).endsWith("," + QString::number(storedFromColor(QColor(0, 128, 0)))));
}

TEST_F(RateDialogTest, SaveAfterTheRowWentAwayWritesNothing)
{
    open();
    t.services.db.write("DELETE FROM tblPoolTableSettings WHERE tableNo = 12");
    // Taken after the delete, so an equal dump shows that Save neither put the row back nor
    // touched another table.
    const QString before = dumpAllTables(t.services.db);
    QTest::mouseClick(button("cmdSave"), Qt::LeftButton);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(t.dialogs.lastMessageText(), "Table 12 was not found in the database.");
    EXPECT_EQ(dumpAllTables(t.services.db), before);
}

} // namespace

namespace {

// An amount stored from elsewhere (the first start takes any length) that is longer than
// the six characters one can type is shown whole, and saving leaves it as it was.
TEST_F(RateDialogTest, AStoredAmountLongerThanTheFieldIsShownWholeAndKept)
{
    t.services.db.write("UPDATE tblPoolTableSettings SET rate3 = 123456, rate4 = 12345000 "
                        "WHERE tableNo = 12");
    const QString before = storedRow(12);
    open();
    // Seven characters, one more than the limit for typing. Cut to 12.345 it would be saved as
    // 123450, and the stored row would change without an edit.
    EXPECT_EQ(amount(3)->text(), "12.3456");
    EXPECT_EQ(amount(4)->text(), "1234.5");
    button("cmdSave")->click();
    EXPECT_EQ(storedRow(12), before);
}

} // namespace
