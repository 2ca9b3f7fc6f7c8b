/*
 * Each case picks one quantity field at random, types one to eight keys into it and repeats each
 * key on that field's MaskModel, comparing the two after each key and again after Return. Models
 * and counts outlive the cases, so what one case leaves in a field is what the next case there
 * starts from. After the loop the counts read from the models give the expected cash total and the
 * expected columns of the stored row.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSqlQuery>
#include <QTest>

#include "till/frmtillcountdown.h"
#include "till/tillcount.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"
#include "ui/controlarray.h"
#include "ui/maskedfield.h"
#include "ui/moneytext.h"

// Seeded random keystrokes into the count-down's masked quantity fields, checked against a
// model of a four-position digit box: what the field shows, the count read on leaving it,
// the cash total, and what the confirmed count stores.
namespace {

// Four digit positions, a caret, and whether everything is selected (as on arriving).
struct MaskModel
{
    std::array<int, 4> digit{}; // -1: blank
    // Runs from 0 to 4; 4 is past the last position, where a typed digit has nothing to fill.
    int caret = 4;
    bool allSelected = true;

    void clear() { digit.fill(-1); }
    // Any key ends the selection, even an arrow, so the old state is kept in wasSelected for the
    // branches that must clear the box first. From a selected 0000, the keys 1, 2, Backspace show
    // 1___ with the caret at 1.
    void key(int k, QChar ch)
    {
        const bool wasSelected = allSelected;
        allSelected = false;
        // A digit fills the position at the caret; the prompt character itself blanks it.
        if (ch.isDigit() || ch == MaskedField::kPrompt) {
            if (wasSelected) {
                clear();
                caret = 0;
            }
            // At the end the key is dropped, not written over the last digit: 12345 leaves 1234.
            if (caret < 4)
                digit[caret++] = ch.isDigit() ? ch.digitValue() : -1;
            return;
        }
        switch (k) {
        case Qt::Key_Backspace:
            if (wasSelected) {
                clear();
                caret = 0;
            } else if (caret > 0) {
                // Blanks in place; digits to the right do not move up to close the gap.
                digit[--caret] = -1;
            }
            return;
        case Qt::Key_Delete:
            if (wasSelected) {
                clear();
                caret = 0;
            } else if (caret < 4) {
                digit[caret] = -1;
            }
            return;
        case Qt::Key_Left:
            // The arrows leave the digits alone even when the box was selected. The caret is at 4
            // on arrival, so Left then 5 turns 0000 into 0005.
            caret = std::max(0, caret - 1);
            return;
        case Qt::Key_Right:
            caret = std::min(4, caret + 1);
            return;
        case Qt::Key_Home:
            caret = 0;
            return;
        case Qt::Key_End:
            caret = 4;
            return;
        default:
            // Any other character is refused, but typed over a selection it still takes the
            // selected text away.
            if (wasSelected) {
                clear();
                caret = 0;
            }
            return;
        }
    }
    QString shown() const
    {
        QString s;
        for (int d : digit)
            s += d < 0 ? QChar(u'_') : QChar(u'0' + d);
        return s;
    }
    // Leaving: an untouched-looking box (no digit) becomes "0000"; every digit shown counts,
    // read left to right.
    int leave()
    {
        // Blanks are skipped and do not count as zeros: 1__2 reads as 12, and the field goes on
        // showing 1__2. Only a box without a digit is rewritten, so the result stays within 0 to
        // 9999.
        bool any = false;
        int value = 0;
        for (int& d : digit) {
            if (d >= 0) {
                any = true;
                value = value * 10 + d;
            }
        }
        if (!any)
            digit.fill(0);
        caret = 4;
        allSelected = true;
        return value;
    }
};

// A null ch marks an editing key, sent by its key code; otherwise the character is what gets typed
// and key may be 0.
struct KeyChoice
{
    int key;
    QChar ch;
};

// Of the 100 values of p, 55 give a digit, 20 another character and 25 an editing key.
KeyChoice randomKey(std::mt19937& rng)
{
    // The ten digits must stay in front, because the two draws below split the string at index 10.
    // The underscore among the rest exercises blanking by the prompt.
    static const QString typed = QStringLiteral("0123456789abzXYN -.,$_*/+");
    static const int special[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                  Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};
    std::uniform_int_distribution<int> pick(0, 99);
    const int p = pick(rng);
    if (p < 55) {
        const QChar c = typed[std::uniform_int_distribution<int>(0, 9)(rng)];
        return {Qt::Key_0 + c.digitValue(), c};
    }
    if (p < 75) {
        const QChar c = typed[std::uniform_int_distribution<int>(10, typed.size() - 1)(rng)];
        return {0, c};
    }
    return {special[std::uniform_int_distribution<int>(0, 5)(rng)], QChar()};
}

// Value in cents of each quantity field, in the order of the field indexes. 100 occurs twice, so
// the index and not the value tells the fields apart.
const qint64 kCents[kDenominationCount] = {10000, 5000, 2000, 1000, 500, 200, 100,
                                           100,   50,   25,   10,   5,   1};

} // namespace

TEST(RandomInput, CountDownQuantityFields)
{
    TestServices t;
    Database& db = t.database.db();
    fixtureTill(db, QStringLiteral("A1"));
    fixtureTill(db, QStringLiteral("3"), Currency::fromWhole(100));
    t.globals.assignedTill = QStringLiteral("A1");
    frmTillCountDown screen(t.services, nullptr);
    screen.showScreen();
    // The keys below go to the application's focus widget, which is null while no window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.phase(), frmTillCountDown::Phase::Counting);

    std::array<MaskModel, kDenominationCount> models;
    std::array<int, kDenominationCount> counts{};
    // The fields start out showing 0000, while a new model is blank; without this a first key such
    // as Left would already show a difference.
    for (MaskModel& m : models)
        m.digit.fill(0);

    // A fixed seed replays the same keys on each run with the same standard library, so a reported
    // case can be reached again.
    std::mt19937 rng(20261222);
    QElapsedTimer clock;
    clock.start();
    int cases = 0;
    // At least 1000 cases however loaded the machine is; more while the time allows.
    for (; cases < 5000 && (cases < 1000 || clock.elapsed() < 20000); ++cases) {
        const int i = std::uniform_int_distribution<int>(0, kDenominationCount - 1)(rng);
        auto* field =
            screen.findChild<MaskedField*>(indexedName(QStringLiteral("mskQuantity"), i));
        ASSERT_NE(field, nullptr);
        field->setFocus(Qt::OtherFocusReason);
        // Needed when the field already has the focus, as setFocus then does nothing. The model is
        // put into the same state just below.
        field->selectAll();
        MaskModel& m = models[i];
        m.caret = 4;
        m.allSelected = true;
        QString keys;
        const int n = std::uniform_int_distribution<int>(1, 8)(rng);
        for (int k = 0; k < n; ++k) {
            const KeyChoice c = randomKey(rng);
            if (c.ch.isNull()) {
                QTest::keyClick(field, static_cast<Qt::Key>(c.key));
                // Editing keys are logged as hexadecimal codes, so Backspace reads <1000003> in a
                // failure message.
                keys += QStringLiteral("<%1>").arg(c.key, 0, 16);
            } else {
                QTest::keyClick(field, c.ch.toLatin1());
                keys += c.ch;
            }
            m.key(c.key, c.ch);
            // Compared after each key, so the last entry in the message is the key that made the
            // two differ.
            ASSERT_EQ(field->maskText(), m.shown())
                << "case " << cases << " keys " << qPrintable(keys);
        }
        QTest::keyClick(field, Qt::Key_Return);
        // Leaving changes the model too, so it must come before the comparison of the text.
        counts[i] = m.leave();
        ASSERT_EQ(field->maskText(), m.shown()) << "case " << cases << " keys " << qPrintable(keys);
        ASSERT_EQ(screen.counts()[i], counts[i]) << "case " << cases << " keys "
                                                 << qPrintable(keys);
        ASSERT_GE(screen.counts()[i], 0);
        ASSERT_LE(screen.counts()[i], 9999);
    }
    EXPECT_GE(cases, 1000) << "too few cases in the time allowed";
    std::printf("random inputs tried (count-down quantities): %d\n", cases);

    // Summed as whole cents to keep it exact: 3 in field 0 and 2 in field 12 make 30002.
    qint64 cents = 0;
    for (int i = 0; i < kDenominationCount; ++i)
        cents += kCents[i] * counts[i];
    auto* cashCounted = screen.findChild<QLabel*>(QStringLiteral("lblCashCounted"));
    EXPECT_EQ(cashCounted->text(), moneyText(Currency::fromCents(cents)));

    // The count as confirmed is what the closed-till row keeps.
    screen.findChild<QWidget*>(QStringLiteral("txtChecks"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.phase(), frmTillCountDown::Phase::Confirming);
    QTest::keyClick(&screen, Qt::Key_Y);
    QSqlQuery q = db.read(QStringLiteral("SELECT * FROM tblClosedTill"));
    ASSERT_TRUE(q.next());
    for (int i = 0; i < kDenominationCount; ++i)
        EXPECT_EQ(q.value(denominations()[i].column).toInt(), counts[i]) << i;
    // The column holds the raw units of Currency, not cents, hence the conversion before
    // comparing.
    EXPECT_EQ(q.value(QStringLiteral("cashCounted")).toLongLong(),
              Currency::fromCents(cents).units());
}
