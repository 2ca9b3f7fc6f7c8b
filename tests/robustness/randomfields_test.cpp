/*
 * Feeds random keys to entry fields and, alongside, to small models that predict the text each
 * field should hold and the value read from it. Each case starts from a known state, types,
 * compares, confirms or cancels, and returns to that state, so one screen serves thousands of
 * cases. The asserts at the head of a case therefore also check the clean-up of the case before
 * it. Database dumps, row counts or stored values then show whether the input changed only what it
 * should.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "sale/frmpurchase.h"
#include "sale/salescreen.h"
#include "tests/support/saledriver.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/statusfixtures.h"
#include "tests/support/testservices.h"
#include "floor/signinpanel.h"

// Seeded random typing into the sale screen's amount-paid field and the main screen's
// table-number field, checked against small models of what each field may hold and what is
// read from it.
namespace {

// The amount field holds digits with at most one point; a keystroke that breaks that
// empties it.
QString amountFieldAfter(const QString& text, QChar typed)
{
    // A rejected key loses the whole text and not just itself: "1.2" and then a point gives two
    // points and an empty field, and a following 5 starts over as "5". A lone point is kept.
    const QString next = text + typed;
    int points = 0;
    for (const QChar c : next) {
        if (c == u'.')
            ++points;
        else if (!(c >= u'0' && c <= u'9'))
            return QString();
    }
    return points <= 1 ? next : QString();
}

// The amount in ten-thousandths: the exact decimal value, the fifth decimal and beyond
// rounded to the nearest, ties to the even last digit. Texts here stay far below the limit
// of the currency type.
qint64 amountUnits(const QString& text)
{
    // Without a point the whole text is the whole part, the fraction is empty and the denominator
    // stays 1. A lone point has no digits at all and comes out as 0.
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // The digits are read as one whole number over a power of ten, so a tie shows up exactly,
    // which floating point would blur. "1.25" becomes 125 over 100, and 1250000 / 100 gives 12500
    // units.
    __int128 numerator = 0;
    for (const QChar c : whole + fraction)
        numerator = numerator * 10 + c.digitValue();
    __int128 denominator = 1;
    for (qsizetype i = 0; i < fraction.size(); ++i)
        denominator *= 10;
    const __int128 scaled = numerator * 10000;
    __int128 units = scaled / denominator;
    // Half to even: "1.00005" leaves 10000 with a rest of exactly half and stays, as 10000 is
    // even. "1.00015" leaves 10001 with the same rest and goes up to 10002.
    const __int128 rest = scaled % denominator;
    if (rest * 2 > denominator || (rest * 2 == denominator && units % 2 != 0))
        ++units;
    return static_cast<qint64>(units);
}

} // namespace

TEST(RandomInput, SaleAmountPaidField)
{
    TestServices t;
    Database& db = t.database.db();
    fixtureTill(db, QStringLiteral("1"));
    t.globals.assignedTill = QStringLiteral("1");
    fixtureItem(db, QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00));
    openSaleScreen(t.services, nullptr);
    SaleDriver sale;
    ASSERT_TRUE(sale.attach());
    sale.sell({{"CK", "25"}}); // $50.00 due
    auto* amount = sale.screen()->findChild<QLineEdit*>(QStringLiteral("txtAmountPaid"));
    ASSERT_NE(amount, nullptr);

    // The point is repeated so that second points, which empty the field, come up often. The
    // letters, signs and blank test the other way of emptying it.
    static const QString alphabet = QStringLiteral("0123456789........ab-,$ eE+*");
    // A fixed seed repeats the same keys on each run with the same standard library, so a reported
    // case number can be reached again. The standard does not fix how uniform_int_distribution
    // maps its numbers, so another library may give other keys.
    std::mt19937 rng(4711);
    QElapsedTimer clock;
    clock.start();
    int cases = 0;
    // At least 1000 cases however loaded the machine is; more while the time allows.
    for (; cases < 3000 && (cases < 1000 || clock.elapsed() < 20000); ++cases) {
        // From the bag to the amount field: Enter on the empty code, past the discount
        // type, Cash as the method.
        sale.toPayment();
        sale.key(Qt::Key_Return);
        ASSERT_EQ(SaleDriver::focused(), QStringLiteral("txtAmountPaid"));
        ASSERT_TRUE(amount->text().isEmpty());

        QString model;
        QString keys;
        const int n = std::uniform_int_distribution<int>(1, 12)(rng);
        for (int k = 0; k < n; ++k) {
            // About one key in ten is a Backspace. chop(1) on an empty model does nothing, as
            // Backspace does in an empty field.
            if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) {
                sale.key(Qt::Key_Backspace);
                model.chop(1);
                keys += QStringLiteral("<bs>");
            } else {
                const QChar c = alphabet[std::uniform_int_distribution<int>(
                    0, static_cast<int>(alphabet.size()) - 1)(rng)];
                sale.type(QString(c));
                model = amountFieldAfter(model, c);
                keys += c;
            }
            // Compared after each key, so a mismatch is reported with the shortest run of keys
            // that leads to it.
            ASSERT_EQ(amount->text(), model) << "case " << cases << " keys " << qPrintable(keys);
        }
        sale.key(Qt::Key_Return);
        // A cent is 100 units, so the remainder by 100 finds fractions of a cent. "1.5" is 15000
        // and is taken; "1.005" is 10050 and is refused; "1.00004" rounds to 10000 first and so
        // counts as a plain $1.00.
        const Currency paid = sale.screen()->payment().paid()[PaymentMethod::Cash];
        if (model.isEmpty()) {
            EXPECT_EQ(paid, Currency()) << "case " << cases;
        } else if (amountUnits(model) % 100 != 0) {
            // A fraction of a cent is refused with a message and nothing is taken.
            EXPECT_EQ(paid, Currency()) << "case " << cases << " text " << qPrintable(model);
        } else {
            EXPECT_EQ(paid.units(), amountUnits(model))
                << "case " << cases << " text " << qPrintable(model);
        }
        // Back to the bag with nothing taken: N at the question, Esc anywhere else.
        if (sale.isShown("lblCorrect"))
            sale.key(Qt::Key_N);
        else
            sale.key(Qt::Key_Escape);
        // Whatever was paid must be undone before the next case, or it would count towards that
        // case's amount. The Enter below is the last step of the way back to the bag.
        ASSERT_EQ(sale.screen()->payment().paid()[PaymentMethod::Cash], Currency());
        ASSERT_FALSE(sale.screen()->entryMode());
        sale.key(Qt::Key_Return);
    }
    EXPECT_GE(cases, 1000) << "too few cases in the time allowed";
    std::printf("random inputs tried (amount paid): %d\n", cases);
    EXPECT_EQ(rowCount(db, QStringLiteral("tblTransaction")), 0);
    // The screen was opened without a parent, so the test deletes it itself, while the services it
    // uses still exist.
    delete sale.screen();
}

namespace {

// The table-number box: at most two characters, only digits reach it, and a second digit
// or Enter decides. The caret may be moved and characters deleted on either side of it.
struct TableNoModel
{
    QString text;
    // Stays between 0 and the length of the text: insertion moves it on, Backspace moves it back,
    // and Delete leaves it where it is.
    int caret = 0;
    bool decided = false;

    // Takes a character for typed keys and a key code for the others. A default QChar is no digit,
    // so the editing keys reach the switch, and a refused character comes with key 0 and ends in
    // the default. Not to be called once decided is set.
    void key(int k, QChar ch)
    {
        if (ch.isDigit()) {
            if (text.size() < 2) {
                // Digits go in at the caret, not at the end: 5, Left, 3 gives "35". The second
                // digit decides wherever it lands.
                text.insert(caret++, ch);
                decided = text.size() == 2;
            }
            return;
        }
        switch (k) {
        case Qt::Key_Backspace:
            if (caret > 0)
                text.remove(--caret, 1);
            return;
        case Qt::Key_Delete:
            if (caret < text.size())
                text.remove(caret, 1);
            return;
        case Qt::Key_Left:
            caret = std::max(0, caret - 1);
            return;
        case Qt::Key_Right:
            caret = std::min(static_cast<int>(text.size()), caret + 1);
            return;
        case Qt::Key_Return:
            decided = true;
            return;
        default:
            return; // refused: the text stays as it was
        }
    }
};

} // namespace

TEST(RandomInput, MainScreenTableNumberField)
{
    constexpr int kTables = 20;
    MainScreenFixture f(kTables);
    SignInPanel& signIn = f.main().signIn();
    // Taken before any typing and compared after the last case, so a write made by any case in
    // between shows up.
    const QString before = dumpAllTables(f.db());

    static const QString others = QStringLiteral("ab.-,/ ");
    std::mt19937 rng(1222);
    QElapsedTimer clock;
    clock.start();
    int cases = 0;
    // At least 1000 cases however loaded the machine is; more while the time allows.
    for (; cases < 3000 && (cases < 1000 || clock.elapsed() < 20000); ++cases) {
        ASSERT_TRUE(f.main().isIdle()) << "case " << cases;
        const bool keypad = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
        const int first = std::uniform_int_distribution<int>(0, 9)(rng);
        // The first digit goes to the screen and not to the field. It opens the box with that
        // digit already in it, which is why the model starts with one character and the caret
        // behind it.
        QTest::keyClick(f.screen.get(), static_cast<Qt::Key>(Qt::Key_0 + first),
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        ASSERT_TRUE(signIn.entryVisible()) << "case " << cases;
        QLineEdit* field = signIn.tableNoField();
        TableNoModel model{QString::number(first), 1, false};
        QString keys = QString::number(first);
        for (int k = 0; k < 8 && !model.decided; ++k) {
            // Out of ten, four picks are digits, one of them from the keypad, two are characters
            // the box refuses, and four are editing keys or Enter.
            const int p = std::uniform_int_distribution<int>(0, 9)(rng);
            int key = 0;
            QChar ch;
            if (p < 4) {
                ch = QChar(u'0' + std::uniform_int_distribution<int>(0, 9)(rng));
                key = Qt::Key_0 + ch.digitValue();
                QTest::keyClick(field, static_cast<Qt::Key>(key),
                                p == 3 ? Qt::KeypadModifier : Qt::NoModifier);
                keys += ch;
            } else if (p < 6) {
                ch = others[std::uniform_int_distribution<int>(
                    0, static_cast<int>(others.size()) - 1)(rng)];
                QTest::keyClick(field, ch.toLatin1());
                keys += ch;
            } else {
                static const int special[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                              Qt::Key_Right, Qt::Key_Return};
                key = special[std::uniform_int_distribution<int>(0, 4)(rng)];
                QTest::keyClick(field, static_cast<Qt::Key>(key));
                // Editing keys have no printable character, so the failure message shows their Qt
                // key code in hexadecimal.
                keys += QStringLiteral("<%1>").arg(key, 0, 16);
            }
            model.key(key, ch);
            // Once the number is decided the screen moves on from this box, so its text is
            // compared only up to then.
            if (!model.decided) {
                ASSERT_EQ(field->text(), model.text)
                    << "case " << cases << " " << qPrintable(keys);
            }
        }
        if (!model.decided) {
            // Eight more keys need not decide anything, for instance when digits keep being
            // deleted, so Enter ends the entry.
            QTest::keyClick(field, Qt::Key_Return);
            model.decided = true;
        }
        // A leading zero is harmless: "07" reads 7. "00" and an empty box both read 0, which is no
        // table, and like 21 to 99 they must bring the screen back to idle.
        const int n = model.text.toInt(); // empty reads 0
        if (n < 1 || n > kTables) {
            EXPECT_TRUE(f.main().isIdle()) << "case " << cases << " " << qPrintable(keys);
            EXPECT_FALSE(signIn.entryVisible());
            continue;
        }
        ASSERT_EQ(QApplication::focusWidget(), signIn.numPlayersField())
            << "case " << cases << " " << qPrintable(keys);
        // The number of players: 1 to 9 opens the sign-in for the table read, anything
        // else is emptied away.
        const QChar players = QStringLiteral("0123456789x.")[std::uniform_int_distribution<int>(
            0, 11)(rng)];
        QTest::keyClick(signIn.numPlayersField(), players.toLatin1());
        if (players >= u'1' && players <= u'9') {
            EXPECT_TRUE(signIn.playerPanelVisible()) << "case " << cases;
            auto* title = f.main().findChild<QLabel*>(QStringLiteral("lblSignInTableNo"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), QStringLiteral("Table ") + QString::number(n));
            // The panel shows one member row per player: for 3 players, rows 1 to 3 are visible
            // and rows 4 to 9 are not.
            for (int row = 1; row <= 9; ++row)
                EXPECT_EQ(signIn.memberNoField(row)->isVisible(), row <= players.digitValue());
        } else {
            EXPECT_EQ(signIn.numPlayersField()->text(), QString()) << "case " << cases;
        }
        // The limit keeps a screen that does not return to idle from looping here; the idle check
        // of the next case reports it instead.
        for (int esc = 0; esc < 3 && !f.main().isIdle(); ++esc)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    EXPECT_GE(cases, 1000) << "too few cases in the time allowed";
    std::printf("random inputs tried (table number): %d\n", cases);
    EXPECT_EQ(dumpAllTables(f.db()), before) << "typing a table number stored something";
}

namespace {

// True for an empty text, and callers rely on it: empty minutes stay as they are, and an empty
// table number is accepted. The explicit range takes only 0 to 9, whereas QChar::isDigit() also
// accepts digits of other scripts.
bool allDigits(const QString& text)
{
    for (const QChar c : text) {
        if (!(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

} // namespace

TEST(RandomInput, AlarmFields)
{
    MainScreenFixture f(8);
    PendingAlarm& pending = f.main().pendingAlarm();
    auto* minutes = f.find<QLineEdit>(QStringLiteral("txtAlarmMinutes"));
    auto* amount = f.find<QLineEdit>(QStringLiteral("txtAlarmAmount"));
    ASSERT_NE(minutes, nullptr);
    ASSERT_NE(amount, nullptr);

    static const QString alphabet = QStringLiteral("0123456789012345.....x- ,yn");
    std::mt19937 rng(2707);
    // The length runs from 0 to the limit given. Callers pass more than the box holds, 7 for five
    // characters and 8 for six, so that the length limits are tried as well.
    auto randomText = [&](int longest) {
        QString s;
        const int n = std::uniform_int_distribution<int>(0, longest)(rng);
        for (int i = 0; i < n; ++i)
            s += alphabet[std::uniform_int_distribution<int>(
                0, static_cast<int>(alphabet.size()) - 1)(rng)];
        return s;
    };
    QElapsedTimer clock;
    clock.start();
    int cases = 0;
    int stored = 0;
    // At least 1000 cases however loaded the machine is; more while the time allows.
    for (; cases < 3000 && (cases < 1000 || clock.elapsed() < 25000); ++cases) {
        ASSERT_TRUE(f.main().isIdle()) << "case " << cases;
        // Opens the sign-in for table 7 with two players, and A then leads to the alarm boxes,
        // minutes first.
        f.type(QStringLiteral("7\n2A"));
        ASSERT_EQ(QApplication::focusWidget(), minutes) << "case " << cases;

        // The minutes box takes five characters of anything and drops it all on leaving
        // unless it is digits only; the amount box empties as soon as it stops being digits
        // with at most one point, and takes six characters.
        const QString typedMinutes = randomText(7);
        // Half the cases type no amount, otherwise the two boxes would mostly be filled together
        // and the minutes would seldom be tried alone.
        const QString typedAmount = std::uniform_int_distribution<int>(0, 1)(rng) ? randomText(8)
                                                                                    : QString();
        QString modelMinutes;
        for (const QChar c : typedMinutes) {
            QTest::keyClick(minutes, c.toLatin1());
            if (modelMinutes.size() < 5)
                modelMinutes += c;
        }
        ASSERT_EQ(minutes->text(), modelMinutes) << "case " << cases;
        QTest::keyClick(minutes, Qt::Key_Return);
        if (!allDigits(modelMinutes))
            modelMinutes.clear();
        ASSERT_EQ(minutes->text(), modelMinutes) << "case " << cases;
        QString modelAmount;
        for (const QChar c : typedAmount) {
            QTest::keyClick(amount, c.toLatin1());
            // A full box ignores the key altogether, even a bad one: "123456" and then x stays,
            // while "12345" and then x is emptied.
            if (modelAmount.size() < 6)
                modelAmount = amountFieldAfter(modelAmount, c);
            ASSERT_EQ(amount->text(), modelAmount)
                << "case " << cases << " typed " << qPrintable(typedAmount);
        }
        QTest::keyClick(amount, Qt::Key_Return);
        const QString context = QStringLiteral("case %1: minutes '%2' amount '%3'")
                                    .arg(cases)
                                    .arg(modelMinutes, modelAmount);
        // Earlier boxes are dropped so that the message checks below can only see what this Y
        // brought up.
        f.t.dialogs.clear();
        if (!modelMinutes.isEmpty() || !modelAmount.isEmpty())
            f.type(QStringLiteral("Y"));

        // The defaults describe an alarm that was not set, which is also what a refused entry must
        // leave behind.
        bool expectSet = false;
        qint16 expectMinutes = 0;
        qint64 expectUnits = 0;
        bool refused = false;
        if (!modelMinutes.isEmpty() && !modelAmount.isEmpty()) {
            refused = true;
            EXPECT_EQ(f.t.dialogs.lastMessageText(),
                      QStringLiteral("You can only set one type of alarm."))
                << qPrintable(context);
        } else if (!modelMinutes.isEmpty()) {
            // Five digits reach 99999, but the minutes are kept in 16 bits. The text is read into
            // a wider type first, so that 32768 is seen as too large and not wrapped; 32767 is
            // still taken.
            const qint64 value = modelMinutes.toLongLong();
            if (value > 32767) {
                refused = true;
                EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Alarm Error"))
                    << qPrintable(context);
            } else {
                expectSet = true;
                expectMinutes = static_cast<qint16>(value);
            }
        } else if (!modelAmount.isEmpty()) {
            // Any text left in the amount box sets the alarm, even a lone point or "0", which
            // gives an amount of 0 units.
            expectSet = true;
            expectUnits = amountUnits(modelAmount);
        }
        EXPECT_EQ(pending.set, expectSet) << qPrintable(context);
        EXPECT_EQ(pending.minutes, expectMinutes) << qPrintable(context);
        EXPECT_EQ(pending.amount.units(), expectUnits) << qPrintable(context);

        // Now and then the sign-in is stored: the table keeps only what may be armed.
        if (!refused && expectSet && cases % 20 == 0) {
            // The first Y accepted the alarm; this one stores the sign-in with it.
            f.type(QStringLiteral("Y"));
            ++stored;
            const StoredTable t = storedTable(f.db(), 7);
            // A pending alarm may hold nothing to arm: "0" minutes or an amount of "." is set on
            // the screen, yet the stored table must show no alarm. Minutes from 1 up arm the time
            // limit, and an amount above zero arms the cost alarm.
            const bool time = expectMinutes >= 1;
            const bool cost = !time && expectUnits > 0;
            EXPECT_EQ(t.alarmSet, time || cost) << qPrintable(context);
            EXPECT_EQ(t.timeLimitSet, time) << qPrintable(context);
            EXPECT_EQ(t.timeLimit, time ? expectMinutes : 0) << qPrintable(context);
            EXPECT_EQ(t.costSet, cost) << qPrintable(context);
            EXPECT_EQ(t.costAlarm.units(), cost ? expectUnits : 0) << qPrintable(context);
            // Table 7 is now in use, so the tables are reset to free it for the next case. That
            // takes the place of the Escape keys below.
            f.t.dialogs.answerMessage(DialogButton::Yes);
            f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();
            continue;
        }
        for (int esc = 0; esc < 4 && !f.main().isIdle(); ++esc)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    EXPECT_GE(cases, 1000) << "too few cases in the time allowed";
    // At least 1000 cases give 50 or more whose number divides by 20, but only those with an
    // accepted alarm are stored. This makes sure that the branch was not skipped nearly every
    // time.
    EXPECT_GT(stored, 10);
    std::printf("random inputs tried (alarm fields): %d\n", cases);
}

TEST(RandomInput, SaleOpenOrderTableAndPlayerFields)
{
    TestServices t;
    Database& db = t.database.db();
    fixtureTill(db, QStringLiteral("1"));
    t.globals.assignedTill = QStringLiteral("1");
    fixtureItem(db, QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00));
    fixturePoolTable(db, 3);
    fixtureTableInUse(db, 3, 1, 0);
    fixturePlayer(db, 3, 2);

    SaleDriver sale;
    QLineEdit* tableNo = nullptr;
    QLineEdit* playerNo = nullptr;
    // Opens a sale with one cola and looks the fields up again. It is called anew after each order
    // left, because that closes the screen and the old pointers go with it.
    auto openSale = [&] {
        openSaleScreen(t.services, nullptr);
        ASSERT_TRUE(sale.attach());
        sale.sell({{"CK", "1"}});
        sale.key(Qt::Key_Escape);
        tableNo = sale.screen()->findChild<QLineEdit*>(QStringLiteral("txtTableNo"));
        playerNo = sale.screen()->findChild<QLineEdit*>(QStringLiteral("txtPlayerNo"));
        ASSERT_TRUE(tableNo && playerNo);
    };
    openSale();

    // A table text is taken when it is 0 to 99 written plainly or with one leading zero,
    // which in a box of two characters is any digits at all; only the one signed-in player
    // takes the order.
    auto tableTextTaken = [](const QString& s) { return allDigits(s); };
    // The extra 0, 2 and 3, and the second 2 among the player keys below, make table 3 with player
    // 2 turn up often enough to leave some orders.
    static const QString alphabet = QStringLiteral("0123456789023x.- ");
    std::mt19937 rng(333);
    QElapsedTimer clock;
    clock.start();
    int cases = 0;
    int left = 0;
    // At least 1000 cases however loaded the machine is; more while the time allows.
    for (; cases < 3000 && (cases < 1000 || clock.elapsed() < 25000); ++cases) {
        sale.key(Qt::Key_C);
        ASSERT_EQ(SaleDriver::focused(), QStringLiteral("txtTableNo")) << "case " << cases;
        QString modelTable;
        const int n = std::uniform_int_distribution<int>(0, 3)(rng);
        for (int k = 0; k < n; ++k) {
            const QChar c = alphabet[std::uniform_int_distribution<int>(
                0, static_cast<int>(alphabet.size()) - 1)(rng)];
            sale.type(QString(c));
            if (modelTable.size() < 2)
                modelTable += c;
        }
        ASSERT_EQ(tableNo->text(), modelTable) << "case " << cases;
        sale.key(Qt::Key_Return);
        // A refused table text is emptied and the caret stays in the box. Escape then leaves the
        // entry, so the next case can begin with C again.
        if (!tableTextTaken(modelTable)) {
            EXPECT_EQ(tableNo->text(), QString()) << "case " << cases;
            EXPECT_EQ(SaleDriver::focused(), QStringLiteral("txtTableNo")) << "case " << cases;
            sale.key(Qt::Key_Escape);
            continue;
        }
        ASSERT_EQ(SaleDriver::focused(), QStringLiteral("txtPlayerNo")) << "case " << cases;
        // The player box keeps one digit; any other character empties it.
        const QChar p = QStringLiteral("0123456789x.2")[std::uniform_int_distribution<int>(
            0, 12)(rng)];
        sale.type(QString(p));
        const QString modelPlayer = p.isDigit() ? QString(p) : QString();
        ASSERT_EQ(playerNo->text(), modelPlayer) << "case " << cases;
        sale.key(Qt::Key_Return);
        ASSERT_TRUE(sale.isShown("lblOpenCorrect"));
        // Taken just before the Y, so any difference afterwards comes from confirming this order.
        const QString before = dumpAllTables(db);
        sale.key(Qt::Key_Y);
        // Empty boxes read 0, which matches neither the table nor the player. "3" and "03" both
        // mean table 3.
        const int table = modelTable.isEmpty() ? 0 : modelTable.toInt();
        const int player = modelPlayer.isEmpty() ? 0 : modelPlayer.toInt();
        if (table == 3 && player == 2) {
            ++left;
            ASSERT_TRUE(sale.closed()) << "case " << cases;
            // Each order left adds one $2.00 cola to the same player, so after the third the open
            // orders come to $6.00.
            EXPECT_EQ(openOrderCostOf(db, 3, 2), money(2.00) * left);
            openSale();
            continue;
        }
        EXPECT_EQ(dumpAllTables(db), before) << "case " << cases << ": table '"
                                             << qPrintable(modelTable) << "' player '"
                                             << qPrintable(modelPlayer) << "'";
        // A refused order keeps the sale open, empties both boxes and goes back to the table
        // number. It does so without a message, which the dialog count at the end confirms for the
        // whole run.
        EXPECT_FALSE(sale.closed());
        EXPECT_EQ(tableNo->text(), QString());
        EXPECT_EQ(playerNo->text(), QString());
        EXPECT_EQ(SaleDriver::focused(), QStringLiteral("txtTableNo"));
        sale.key(Qt::Key_Escape);
    }
    EXPECT_GE(cases, 1000) << "too few cases in the time allowed";
    EXPECT_GT(left, 0);
    EXPECT_EQ(t.dialogs.count(), 0);
    std::printf("random inputs tried (open-order table and player): %d\n", cases);
    delete sale.screen();
}
