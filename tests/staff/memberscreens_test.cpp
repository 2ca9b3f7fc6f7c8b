/*
 * Drives the add, list and maintenance screens of the members with key presses and clicks, then
 * compares the fields, the recorded dialogs and the rows of tblMember. A test opens a screen under
 * a shared owner widget, finds it again by type, and reaches fields by their number from 1 to 12
 * and buttons by object name. Dialogs go to a recorder in the shared services, so an answer has to
 * be set before the click that asks the question. The maintenance tests start from one stored
 * member and go from idle through loading and editing to apply, delete or cancel.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "data/recordset.h"
#include "staff/frmaddmember.h"
#include "staff/frmmemberlist.h"
#include "staff/frmmembermanagement.h"
#include "staff/memberform.h"
#include "staff/memberscreens.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testservices.h"
#include "ui/controlarray.h"
#include "ui/focuscolors.h"
#include "ui/qtdialogs.h"
#include "ui/translation.h"
#include "ui/pagedlistview.h"

namespace {

// Adding and applying changes refuse bad input with the same text, which the tests compare
// character for character.
const QString kTypeMismatch = QStringLiteral("There is a type mismatch withone or more fields.");

// The services, a main screen stand-in that owns the screens, and another screen of the
// program the operator can move to.
class MemberScreens : public ::testing::Test
{
protected:
    // The callback does nothing: this screen is there so that a test can activate it and then come
    // back, which counts as a new activation of the member screen.
    void SetUp() override { t.screens.registerScreen(&elsewhere, [] {}); }
    // The widget is destroyed before the services that hold the registry, since members go in
    // reverse order, so its registration is taken back first.
    void TearDown() override { t.screens.unregisterScreen(&elsewhere); }

    // Gives the last direct child of the owner with this type, or null when there is none. Taking
    // the last one matters when a second screen of a type is opened while a closed one may still
    // be waiting for its deletion.
    template <typename T>
    T* screen()
    {
        const auto all = owner.findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
        return all.isEmpty() ? nullptr : all.constLast();
    }
    QLineEdit* field(QWidget* screen, int i)
    {
        // Finds the field at any depth below the screen by its numbered name. The result is null
        // when there is no such field, and the callers use it unchecked.
        return screen->findChild<QLineEdit*>(indexedName(QStringLiteral("txtMemberInfo"), i));
    }
    QPushButton* button(QWidget* screen, const char* name)
    {
        return screen->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Replaces the text of a field through real key events, so length limits and key handling
    // apply as they do for an operator. An empty text just clears the field.
    void type(QWidget* screen, int i, const QString& text)
    {
        field(screen, i)->clear();
        QTest::keyClicks(field(screen, i), text);
    }
    // Fills fields 1 to 11 and leaves the member number in field 12 alone, so a proposed number
    // stays in place until the test changes it.
    void typeMember(QWidget* screen, const QString& dateOfBirth)
    {
        // The blanks around the first name let a test see them trimmed on storing. Fields 4 and 6
        // stay empty, and the member is accepted without them.
        const QStringList texts = {" Ann ", "B", "Carter", "", "12 Elm St", "", "Dayton",
                                   "OH", "45402", dateOfBirth, "F"};
        // Fields count from 1 and the list from 0, so field 10 takes texts[9], the date of birth.
        for (int i = 1; i <= texts.size(); ++i)
            type(screen, i, texts[i - 1]);
    }
    int memberCount()
    {
        // The table is opened anew on each call, so the count includes what the screens have just
        // stored or deleted.
        return RecordSet::onTable(t.database.db(), QStringLiteral("tblMember")).recordCount();
    }

    // Declared first and so destroyed last: the screens under the owner hold these services and
    // must be gone before them.
    TestServices t;
    // Parent of the opened screens; its destructor deletes those a test leaves open.
    QWidget owner;
    QWidget elsewhere;
};

TEST_F(MemberScreens, AddMemberProposesOnEveryActivationAndOnGetNumber)
{
    // Set before the screen opens, because opening already puts the proposed number into field 12.
    t.main.nextMemberNumber = QStringLiteral("ZM00007");
    openAddMember(t.services, &owner);
    auto* add = screen<frmAddMember>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->windowTitle(), QStringLiteral("Add Member"));
    EXPECT_EQ(field(add, 12)->text(), QStringLiteral("ZM00007"));

    type(add, 12, QStringLiteral("HAND1"));
    t.main.nextMemberNumber = QStringLiteral("ZM00008");
    // Opening another screen leaves the number typed by hand in place; the next proposal, ZM00008,
    // comes in when the add screen itself is activated again.
    openMemberList(t.services, &owner);
    EXPECT_EQ(field(add, 12)->text(), QStringLiteral("HAND1"));
    t.screens.activate(add);
    EXPECT_EQ(field(add, 12)->text(), QStringLiteral("ZM00008"));

    // The button replaces a number typed by hand too, without any change of screen.
    type(add, 12, QStringLiteral("HAND2"));
    t.main.nextMemberNumber = QStringLiteral("ZM00009");
    button(add, "cmdGetNumber")->click();
    EXPECT_EQ(field(add, 12)->text(), QStringLiteral("ZM00009"));
}

TEST_F(MemberScreens, AddMemberShowsALongProposalWhole)
{
    // Without a main screen the proposal is worked out from the stored members: after ZM99999
    // comes ZM100000, which has one character more and must not be cut in the field.
    t.services.main = nullptr;
    fixtureMember(t.database.db(), QStringLiteral("ZM99999"));
    openAddMember(t.services, &owner);
    auto* add = screen<frmAddMember>();
    EXPECT_EQ(field(add, 12)->text(), QStringLiteral("ZM100000"));
    typeMember(add, QStringLiteral("07/04/85"));
    // The long number is still in field 12, as filling the other fields does not touch it. Enter
    // is refused, and the one member counted below is the fixture's own.
    QTest::keyClick(field(add, 12), Qt::Key_Return);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Add Member Error"));
    EXPECT_EQ(memberCount(), 1);
}

TEST_F(MemberScreens, AddMemberFocusesTheFirstNameAfterItsTimer)
{
    openAddMember(t.services, &owner);
    auto* add = screen<frmAddMember>();
    // The focus is set by a timer after opening, so the event loop has to run. The wait ends as
    // soon as the focus is there and fails after two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return add->focusWidget() == field(add, 1); }, 2000));
}

TEST_F(MemberScreens, AddMemberStoresOnEnterInTheNumberAndCloses)
{
    // With no main screen and no stored members, the numbering starts at 00001, as checked below.
    t.services.main = nullptr;
    // The assigned till is what ends up in the empid column of the new member.
    t.globals.assignedTill = QStringLiteral("3");
    // A leap day as the day of purchase: one year on there is no February 29, so the membership
    // must expire on 2029-02-28.
    t.clock.set(QDateTime(QDate(2028, 2, 29), QTime(18, 30)));
    openAddMember(t.services, &owner);
    // The guarded pointer turns null when the screen is deleted, which the last check relies on; a
    // plain pointer would be left dangling.
    QPointer<frmAddMember> add = screen<frmAddMember>();
    typeMember(add, QStringLiteral("07/04/85"));
    QTest::keyClick(field(add, 12), Qt::Key_Return);

    RecordSet rs = RecordSet::onTable(t.database.db(), QStringLiteral("tblMember"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field(QStringLiteral("memberID")).toText(), QStringLiteral("00001"));
    EXPECT_EQ(rs.field(QStringLiteral("firstName")).toText(), QStringLiteral("Ann"));
    EXPECT_EQ(rs.field(QStringLiteral("empid")).toText(), QStringLiteral("3"));
    EXPECT_EQ(rs.field(QStringLiteral("dateOfPurchase")).toDate(), QDate(2028, 2, 29));
    EXPECT_EQ(rs.field(QStringLiteral("expiration")).toDate(), QDate(2029, 2, 28));
    EXPECT_EQ(t.dialogs.count(), 0);
    // The screen is deleted through a posted event, and no event loop runs here to deliver it.
    // Without this call the pointer would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(add.isNull());
}

TEST_F(MemberScreens, AddMemberRefusedKeepsEverythingTyped)
{
    t.main.nextMemberNumber = QStringLiteral("ZM00004");
    openAddMember(t.services, &owner);
    auto* add = screen<frmAddMember>();
    // Month 13 and day 45 cannot be a date, which makes the entry a type mismatch.
    typeMember(add, QStringLiteral("13/45/85"));
    type(add, 12, QStringLiteral("MINE"));
    // Taken after the last key and before the click, so the comparison below covers all fields as
    // they stood when the entry was refused.
    const MemberEntry typed = add->form()->entry();
    button(add, "cmdAddMember")->click();

    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().text, kTypeMismatch);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Add Member Error"));
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(add->form()->entry(), typed);
    // The refusal moves the focus back to the first field, wherever the faulty one is.
    EXPECT_EQ(add->focusWidget(), field(add, 1));
    EXPECT_EQ(memberCount(), 0);
    EXPECT_TRUE(add->isVisible());
}

TEST_F(MemberScreens, ClosingARealRefusalBoxIsNoActivation)
{
    // The recorder opens no window, so this test needs real dialogs: closing a real box gives the
    // window focus back to the add screen, which could be taken for an activation.
    QtDialogs real(t.ticks);
    // The same parts as the fixture's services except for the dialogs. Both locals end with this
    // test, before the owner does, so the screen cannot be left to the owner.
    Services services{t.database.db(), t.clock, real, t.printer, t.globals, t.screens, t.ticks,
                      &t.main};
    openAddMember(services, &owner);
    auto* add = screen<frmAddMember>();
    // The screen must really be the active window first; otherwise the box would have no
    // activation to take away and give back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(add));
    typeMember(add, QStringLiteral("13/45/85"));
    type(add, 12, QStringLiteral("MINE"));
    // A different number is ready now, so a wrongly repeated proposal would show as ZM00005 in
    // place of MINE.
    t.main.nextMemberNumber = QStringLiteral("ZM00005");
    QString boxText;
    // Has to be in place before the click, since the box holds up the click until it is closed.
    // The text is read first, while the box still exists.
    BoxAnswerer answer([&](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
            boxText = message->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    button(add, "cmdAddMember")->click();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(boxText, kTypeMismatch);
    // Gives late activation events time to arrive; checking at once could pass before the number
    // was replaced.
    QTest::qWait(50);
    EXPECT_EQ(field(add, 12)->text(), QStringLiteral("MINE"));
    EXPECT_EQ(memberCount(), 0);
    delete add; // it holds these services
}

TEST_F(MemberScreens, AddMemberArrowsAndEnterWalkTheFields)
{
    openAddMember(t.services, &owner);
    auto* add = screen<frmAddMember>();
    field(add, 1)->setFocus();
    // Up in the first field has nowhere to go and must not wrap round to the last one.
    QTest::keyClick(field(add, 1), Qt::Key_Up);
    EXPECT_EQ(add->focusWidget(), field(add, 1));
    // Odd fields are left with Enter and even ones with Down, so both keys are tried on the way
    // from 1 to 12. The loop stops before pressing Enter in field 12, which would store the
    // member.
    for (int i = 1; i < 12; ++i) {
        QTest::keyClick(field(add, i), i % 2 ? Qt::Key_Return : Qt::Key_Down);
        EXPECT_EQ(add->focusWidget(), field(add, i + 1)) << "from field " << i;
    }
    QTest::keyClick(field(add, 12), Qt::Key_Up);
    EXPECT_EQ(add->focusWidget(), field(add, 11));
}

// Both member screens' field captions speak the hall's language; the US labels read as a
// hall abroad says them, and the keys of the gender field stay M and F.
TEST(MemberForm, ItsCaptionsAreTranslated)
{
    // Switches back to English when the test ends, also when a failed ASSERT leaves it early;
    // otherwise later tests would compare English texts with German ones.
    struct English
    {
        ~English() { speakLanguage(QStringLiteral("en")); }
    } backToEnglish;
    // The language is chosen before the form is built, so the captions are made in German from the
    // start.
    ASSERT_TRUE(speakLanguage(QStringLiteral("de")));
    MemberForm form(nullptr);
    const auto caption = [&](int field) {
        return form.findChild<QLabel*>(indexedName(QStringLiteral("lblMemberInfo"), field))->text();
    };
    EXPECT_EQ(caption(1), QStringLiteral("Vorname*"));
    EXPECT_EQ(caption(8), QStringLiteral("Region*"));
    EXPECT_EQ(caption(9), QStringLiteral("Postleitzahl*"));
    EXPECT_EQ(caption(11), QStringLiteral("Geschlecht (M/F)*"));
}

TEST_F(MemberScreens, MemberListRefillsByLastNameOnEveryActivation)
{
    // The numbers run against the last names, Baker having the higher one, so sorting by name and
    // by number give different orders.
    fixtureMember(t.database.db(), QStringLiteral("ZM00002"), QStringLiteral("Baker"),
                  QStringLiteral("Al"), QStringLiteral("K"));
    fixtureMember(t.database.db(), QStringLiteral("ZM00001"), QStringLiteral("Young"),
                  QStringLiteral("Bo"));
    openMemberList(t.services, &owner);
    auto* list = screen<frmMemberList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Member List"));
    auto* lst = list->findChild<PagedListView*>(QStringLiteral("lstMembers"));
    ASSERT_NE(lst, nullptr);
    // Reads the model at each call, so the same helper shows the lines after every new sort.
    auto lines = [lst] { return lst->pagedModel().lines(); };
    // An empty middle initial still leaves its blank: "Young, Bo" is followed by that blank and
    // the four before the number, five in all, while "Baker, Al K" has four.
    EXPECT_EQ(lines(), (QStringList{"Baker, Al K    ZM00002", "Young, Bo     ZM00001"}));

    list->findChild<QAction*>(QStringLiteral("mnuSortMemberNumber"))->trigger();
    EXPECT_EQ(lines(), (QStringList{"ZM00001   Young, Bo ", "ZM00002   Baker, Al K"}));
    list->findChild<QAction*>(QStringLiteral("mnuSortFirstName"))->trigger();
    EXPECT_EQ(lines(), (QStringList{"Al Baker    ZM00002", "Bo Young    ZM00001"}));

    // Stored while the list is open and sorted by first name, so the check below shows both the
    // new member and the return to last names.
    fixtureMember(t.database.db(), QStringLiteral("ZM00003"), QStringLiteral("Adams"),
                  QStringLiteral("Cy"));
    // The list is the current screen, so another one is activated first to make the next call a
    // real activation.
    t.screens.activate(&elsewhere);
    t.screens.activate(list);
    EXPECT_EQ(lines(), (QStringList{"Adams, Cy     ZM00003", "Baker, Al K    ZM00002",
                                    "Young, Bo     ZM00001"}));
}

TEST_F(MemberScreens, MemberListOpensEmptyWithoutMembers)
{
    openMemberList(t.services, &owner);
    auto* lst = screen<frmMemberList>()->findChild<PagedListView*>(QStringLiteral("lstMembers"));
    ASSERT_NE(lst, nullptr);
    // An empty table gives no lines at all, not a blank or placeholder line.
    EXPECT_EQ(lst->pagedModel().rowCount(), 0);
}

// Starts each test with one stored member and the maintenance screen open and idle.
class MemberManagement : public MemberScreens
{
protected:
    void SetUp() override
    {
        // The base version registers the other screen, and the inherited TearDown unregisters it,
        // so it has to run here too.
        MemberScreens::SetUp();
        fixtureMember(t.database.db(), QStringLiteral("ZM00002"), QStringLiteral("Baker"),
                      QStringLiteral("Al"), QStringLiteral("K"));
        // Gives the columns that the screen has no field for known values, so that a test can show
        // that applying changes leaves them alone. It runs without a WHERE because the table holds
        // one member.
        t.database.db().write(QStringLiteral("UPDATE tblMember SET empid = 'T1', "
                                             "dateOfPurchase = '2026-01-05 00:00:00', "
                                             "expiration = '2027-01-05 00:00:00'"));
        openMemberManagement(t.services, &owner);
        m = screen<frmMemberManagement>();
    }
    // Goes the operator's way to a member: Edit opens the number field, which is locked until
    // then, and Enter in it starts the look-up. It does not check the outcome, so tests for failed
    // look-ups use it too.
    void load(const QString& typed)
    {
        button(m, "cmdEditMember")->click();
        type(m, 12, typed);
        QTest::keyClick(field(m, 12), Qt::Key_Return);
    }
    // The state before a member is loaded and after applying, deleting or cancelling: all fields
    // empty and locked, Add and Edit offered, Apply and Delete hidden.
    void expectIdle()
    {
        for (int i = 1; i <= 12; ++i) {
            EXPECT_TRUE(field(m, i)->text().isEmpty()) << "field " << i;
            EXPECT_FALSE(field(m, i)->isEnabled()) << "field " << i;
        }
        EXPECT_TRUE(button(m, "cmdAddMember")->isEnabled());
        EXPECT_TRUE(button(m, "cmdEditMember")->isEnabled());
        // isHidden tells whether the button itself was hidden, whether or not its window is on
        // show; isVisible would also be false in a window not shown.
        EXPECT_TRUE(button(m, "cmdApplyChanges")->isHidden());
        EXPECT_TRUE(button(m, "cmdDeleteMember")->isHidden());
    }

    // Belongs to the owner widget, so tests do not delete it.
    frmMemberManagement* m = nullptr;
};

TEST_F(MemberManagement, OpensIdleAndFindsANumberTypedInLowerCase)
{
    EXPECT_EQ(m->windowTitle(), QStringLiteral("MemberManagement"));
    expectIdle();
    button(m, "cmdEditMember")->click();
    EXPECT_FALSE(button(m, "cmdAddMember")->isEnabled());
    EXPECT_FALSE(button(m, "cmdEditMember")->isEnabled());
    // Between Edit and the look-up the number is the one thing to type; the other fields open once
    // a member is loaded.
    EXPECT_TRUE(field(m, 12)->isEnabled());
    EXPECT_FALSE(field(m, 1)->isEnabled());

    type(m, 12, QStringLiteral("zm00002"));
    QTest::keyClick(field(m, 12), Qt::Key_Return);
    EXPECT_EQ(t.dialogs.count(), 0);
    // The field shows the number as stored, and it is locked from here on, so the changes cannot
    // end up under another number.
    EXPECT_EQ(field(m, 12)->text(), QStringLiteral("ZM00002"));
    EXPECT_FALSE(field(m, 12)->isEnabled());
    EXPECT_EQ(field(m, 1)->text(), QStringLiteral("Al"));
    EXPECT_EQ(field(m, 3)->text(), QStringLiteral("Baker"));
    EXPECT_EQ(field(m, 10)->text(), QStringLiteral("05/17/1980"));
    for (int i = 1; i <= 11; ++i)
        EXPECT_TRUE(field(m, i)->isEnabled()) << "field " << i;
    EXPECT_FALSE(button(m, "cmdApplyChanges")->isHidden());
    EXPECT_FALSE(button(m, "cmdDeleteMember")->isHidden());
    EXPECT_EQ(m->focusWidget(), field(m, 1));
}

TEST_F(MemberManagement, AFieldWithTheFocusIsGreenWithItsTextSelected)
{
    // Focus colours and selection depend on real focus events, which a widget gets in the active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    load(QStringLiteral("ZM00002"));
    EXPECT_EQ(field(m, 1)->selectedText(), QStringLiteral("Al"));
    EXPECT_EQ(fieldBackground(field(m, 1)), kFocusGreen);
    QTest::keyClick(field(m, 1), Qt::Key_Return);
    // Enter moves on to the next field and selects its text, so typing replaces it, while the
    // field left behind turns white again.
    EXPECT_EQ(field(m, 2)->selectedText(), QStringLiteral("K"));
    EXPECT_EQ(fieldBackground(field(m, 1)), kWhite);
}

TEST_F(MemberManagement, UnknownNumberIsNoMatchWithTheNumberSelected)
{
    // Eight characters are typed but the field takes seven, in capitals, so the message names
    // ZQ12345.
    load(QStringLiteral("zq123456"));
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().text, QStringLiteral("Member number ZQ12345 not on file."));
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("No Match"));
    EXPECT_TRUE(field(m, 12)->isEnabled());
    EXPECT_EQ(m->focusWidget(), field(m, 12));
    // The number stays open and selected, so the next key typed replaces it and the operator can
    // try again at once.
    EXPECT_EQ(field(m, 12)->selectedText(), QStringLiteral("ZQ12345"));
    EXPECT_FALSE(field(m, 1)->isEnabled());
}

TEST_F(MemberManagement, AMemberThatCannotBeShownIsALoadError)
{
    // A file written by something else: a date of birth that is no date.
    t.database.db().write(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    // The table's own check would refuse this text as a date, so checks are off for this one
    // statement and on again right after it.
    t.database.db().write(QStringLiteral("UPDATE tblMember SET dateOfBirth = 'someday'"));
    t.database.db().write(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
    load(QStringLiteral("ZM00002"));
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().text, QStringLiteral("Error loading information."));
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Load Error"));
    EXPECT_TRUE(field(m, 12)->isEnabled());
    EXPECT_EQ(m->focusWidget(), field(m, 12));
    EXPECT_EQ(field(m, 12)->selectedText(), QStringLiteral("ZM00002"));
    EXPECT_FALSE(field(m, 1)->isEnabled());
    // Nothing was loaded, so Apply must stay hidden; the half-read member could otherwise be
    // stored over the real one.
    EXPECT_TRUE(button(m, "cmdApplyChanges")->isHidden());
}

TEST_F(MemberManagement, ApplyStoresIntoTheLoadedMemberAndKeepsItsNumberAndDates)
{
    load(QStringLiteral("ZM00002"));
    // Blanks around the first name are trimmed on storing, whereas those in field 6 are kept, as
    // the two checks below show.
    type(m, 1, QStringLiteral("  Alan "));
    type(m, 6, QStringLiteral(" Apt 2 "));
    type(m, 10, QStringLiteral("06/01/1981"));
    QTest::keyClick(field(m, 12), Qt::Key_Backspace); // locked while editing
    button(m, "cmdApplyChanges")->click();

    EXPECT_EQ(t.dialogs.count(), 0);
    RecordSet rs = RecordSet::onTable(t.database.db(), QStringLiteral("tblMember"));
    // Still one row: the change went into the loaded member and added no second one.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field(QStringLiteral("memberID")).toText(), QStringLiteral("ZM00002"));
    EXPECT_EQ(rs.field(QStringLiteral("firstName")).toText(), QStringLiteral("Alan"));
    EXPECT_EQ(rs.field(QStringLiteral("address2")).toText(), QStringLiteral(" Apt 2 "));
    EXPECT_EQ(rs.field(QStringLiteral("dateOfBirth")).toDate(), QDate(1981, 6, 1));
    // These three columns have no field on the screen and must keep the values the fixture gave
    // them.
    EXPECT_EQ(rs.field(QStringLiteral("empid")).toText(), QStringLiteral("T1"));
    EXPECT_EQ(rs.field(QStringLiteral("dateOfPurchase")).toDate(), QDate(2026, 1, 5));
    EXPECT_EQ(rs.field(QStringLiteral("expiration")).toDate(), QDate(2027, 1, 5));
    expectIdle();
}

TEST_F(MemberManagement, ApplyRefusedKeepsWhatWasTyped)
{
    load(QStringLiteral("ZM00002"));
    // The last name is required, so clearing it is enough to have the change refused.
    type(m, 3, QString());
    const MemberEntry typed = m->form()->entry();
    const QString before = dumpAllTables(t.database.db());
    // With the number locked, field 11 is the last one open, and Enter in it applies the changes
    // just as the button does.
    QTest::keyClick(field(m, 11), Qt::Key_Return);
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().text, kTypeMismatch);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Add Member Error"));
    EXPECT_EQ(m->form()->entry(), typed);
    EXPECT_EQ(m->focusWidget(), field(m, 1));
    // Comparing the dump of all tables also catches a partly stored change or a write to some
    // other table.
    EXPECT_EQ(dumpAllTables(t.database.db()), before);
}

TEST_F(MemberManagement, ApplyOverAChangeFromAnotherDeskIsRefusedAndShowsTheMemberAsStored)
{
    load(QStringLiteral("ZM00002"));
    // Another workstation changes the city while the member is on this screen.
    MemberEntry there = *findMember(t.database.db(), QStringLiteral("ZM00002"));
    // The entry is indexed from 0 and the field constants from 1, hence the minus one.
    there[kCity - 1] = QStringLiteral("Akron");
    // Goes straight to the database past the open screen, which still holds the member as it was
    // loaded, with the old city.
    ASSERT_TRUE(applyMemberChanges(t.database.db(), QStringLiteral("ZM00002"), there));
    const QString afterThere = dumpAllTables(t.database.db());

    // The first name is not what the other desk changed, yet the change is refused all the same:
    // the whole member is compared, not field by field.
    type(m, 1, QStringLiteral("Alan"));
    QTest::keyClick(field(m, 11), Qt::Key_Return);
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().text,
              QStringLiteral("Member ZM00002 was changed at another workstation after you "
                             "opened it.\nNothing was stored; the member is shown as it is now."));
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Member Changed"));
    EXPECT_EQ(dumpAllTables(t.database.db()), afterThere);
    // The typed Alan is gone and the fields show the stored member with Akron, so the next Apply
    // starts from the present state.
    EXPECT_EQ(m->form()->entry(), there);
    EXPECT_FALSE(button(m, "cmdApplyChanges")->isHidden());
    EXPECT_EQ(m->focusWidget(), field(m, 1));

    // Typed again over what is stored now, the change lands and keeps the other desk's city.
    type(m, 1, QStringLiteral("Alan"));
    button(m, "cmdApplyChanges")->click();
    // Still the one earlier box: the refusal reloaded the member, so the second try is no longer
    // out of date.
    EXPECT_EQ(t.dialogs.count(), 1);
    const auto stored = findMember(t.database.db(), QStringLiteral("ZM00002"));
    EXPECT_EQ(stored->at(kFirstName - 1), QStringLiteral("Alan"));
    EXPECT_EQ(stored->at(kCity - 1), QStringLiteral("Akron"));
    expectIdle();
}

TEST_F(MemberManagement, DeleteAnsweredNoKeepsMemberAndFieldsYesRemoves)
{
    load(QStringLiteral("ZM00002"));
    // A change not yet stored, to show that answering No leaves the typing as it is.
    type(m, 4, QStringLiteral("Ace"));
    const MemberEntry shown = m->form()->entry();
    // The answer is set beforehand, because the question is asked and answered within the click.
    t.dialogs.answerMessage(DialogButton::No);
    button(m, "cmdDeleteMember")->click();
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().text,
              QStringLiteral("Are you sure you want to delete\nmember ZM00002?"));
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Delete Member"));
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::QuestionYesNo);
    EXPECT_EQ(m->form()->entry(), shown);
    EXPECT_FALSE(button(m, "cmdDeleteMember")->isHidden());
    EXPECT_EQ(memberCount(), 1);

    t.dialogs.answerMessage(DialogButton::Yes);
    button(m, "cmdDeleteMember")->click();
    EXPECT_EQ(memberCount(), 0);
    expectIdle();
}

TEST_F(MemberManagement, EscResetsFromAnyField)
{
    load(QStringLiteral("ZM00002"));
    QTest::keyClick(field(m, 5), Qt::Key_Escape);
    expectIdle();
    // With all fields locked again, the focus needs another place and goes to the Cancel button.
    EXPECT_EQ(m->focusWidget(), button(m, "cmdCancel"));
}

TEST_F(MemberManagement, UpArrowStopsAtALockedField)
{
    load(QStringLiteral("ZM00002"));
    field(m, 2)->setFocus();
    QTest::keyClick(field(m, 2), Qt::Key_Up);
    EXPECT_EQ(m->focusWidget(), field(m, 1));
    // Field 1 is the first, so Up stays there and does not jump to the locked number in field 12.
    QTest::keyClick(field(m, 1), Qt::Key_Up);
    EXPECT_EQ(m->focusWidget(), field(m, 1));
    button(m, "cmdCancel")->click();
}

} // namespace

// A member number with a letter outside A-Z: the maintenance screen's capitals leave that
// letter alone, so the member is found, changed and deleted; a near twin is never added.
TEST_F(MemberScreens, AnAccentedMemberNumberIsFoundAndItsNearTwinRefused)
{
    t.main.nextMemberNumber = QStringLiteral("zé00001");
    openAddMember(t.services, &owner);
    auto* add = screen<frmAddMember>();
    typeMember(add, QStringLiteral("07/04/85"));
    QTest::keyClick(field(add, 12), Qt::Key_Return);
    ASSERT_EQ(memberCount(), 1) << t.dialogs.lastMessageText().toStdString();

    // Differs from the stored number in the case of the z and of the é. Plain A to Z folding evens
    // out the first but not the second, so this would count as a new number if it were not
    // refused.
    t.main.nextMemberNumber = QStringLiteral("ZÉ00001");
    openAddMember(t.services, &owner);
    add = screen<frmAddMember>();
    typeMember(add, QStringLiteral("07/04/85"));
    QTest::keyClick(field(add, 12), Qt::Key_Return);
    EXPECT_EQ(memberCount(), 1);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Add Member Error"));
    EXPECT_TRUE(t.dialogs.lastMessageText().contains(
        QStringLiteral("Member number ZÉ00001 differs from member number zé00001 only in the "
                       "case of a letter outside A to Z")));
    // The refused screen stays open with its entry, so it is closed by hand before the maintenance
    // screen is used.
    add->close();

    openMemberManagement(t.services, &owner);
    auto* m = screen<frmMemberManagement>();
    button(m, "cmdEditMember")->click();
    field(m, 12)->setText(QStringLiteral("zé00001")); // QTest types ASCII only
    QTest::keyClick(field(m, 12), Qt::Key_Return);
    EXPECT_EQ(field(m, 12)->text(), QStringLiteral("zé00001")); // the loaded member's number
    ASSERT_EQ(field(m, 3)->text(), QStringLiteral("Carter"))
        << t.dialogs.lastMessageText().toStdString();
    type(m, 3, QStringLiteral("Carver"));
    button(m, "cmdApplyChanges")->click();
    EXPECT_EQ(RecordSet::onTable(t.database.db(), QStringLiteral("tblMember"))
                  .field(QStringLiteral("lastName")).toText(),
              QStringLiteral("Carver"));

    // Applying went back to idle and emptied the fields, so the member has to be looked up again
    // before it can be deleted.
    button(m, "cmdEditMember")->click();
    field(m, 12)->setText(QStringLiteral("zé00001"));
    QTest::keyClick(field(m, 12), Qt::Key_Return);
    t.dialogs.answerMessage(DialogButton::Yes);
    button(m, "cmdDeleteMember")->click();
    EXPECT_EQ(memberCount(), 0);
}

// The file moved away under the running program: the member is not "stored" into a file that
// is no longer at its place; the box names the file and says what to do, the screen keeps
// everything typed, and once the file is back the same Enter stores the member.
TEST_F(MemberScreens, AddMemberWhileTheFileIsAwayIsRefusedUntilItIsBack)
{
    t.main.nextMemberNumber = QStringLiteral("ZM00009");
    openAddMember(t.services, &owner);
    // Guarded, so the check further down can tell whether the screen was closed and deleted in
    // spite of the refusal.
    QPointer<frmAddMember> add = screen<frmAddMember>();
    typeMember(add, QStringLiteral("07/04/85"));
    const QString away = t.database.folder() + QStringLiteral("/moved.mdb");
    // Where an open file can be renamed, the connection still reaches it under its new name, and a
    // plain insert would succeed there. The refusal must therefore come from looking at the path.
    ASSERT_TRUE(QFile::rename(t.database.path(), away));
    QTest::keyClick(field(add, 12), Qt::Key_Return);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
    EXPECT_TRUE(t.dialogs.lastMessageText().contains(t.database.path()));
    EXPECT_TRUE(t.dialogs.lastMessageText().contains(QLatin1String("Nothing was stored")));
    ASSERT_FALSE(add.isNull());
    EXPECT_EQ(field(add, 3)->text(), QStringLiteral("Carter"));

    ASSERT_TRUE(QFile::rename(away, t.database.path()));
    // Counted once the file is back: the refused try must not have left a row in the file while it
    // was moved.
    EXPECT_EQ(memberCount(), 0);
    QTest::keyClick(field(add, 12), Qt::Key_Return);
    EXPECT_EQ(memberCount(), 1);
}

// A date of birth with a four-digit year is taken whole on both screens, never cut to
// "07/04/19" and stored as another year.
TEST_F(MemberManagement, FourDigitYearsOfBirthAreStoredAsTypedOnBothScreens)
{
    // The fixture has opened the maintenance screen with ZM00002 already, so the add screen gets
    // another number and both are tried in one test.
    t.main.nextMemberNumber = QStringLiteral("ZM00003");
    openAddMember(t.services, &owner);
    auto* add = screen<frmAddMember>();
    typeMember(add, QStringLiteral("07/04/1988"));
    EXPECT_EQ(field(add, 10)->text(), QStringLiteral("07/04/1988"));
    QTest::keyClick(field(add, 12), Qt::Key_Return);
    // The table holds two members now, so the new one is picked by its number.
    RecordSet rs = RecordSet::onQuery(t.database.db(), QStringLiteral("tblMember"),
                                      Criteria::eq(QStringLiteral("memberID"), "ZM00003"));
    ASSERT_EQ(rs.recordCount(), 1) << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(rs.field(QStringLiteral("dateOfBirth")).toDate(), QDate(1988, 7, 4));

    load(QStringLiteral("ZM00002"));
    type(m, 10, QStringLiteral("12/31/1999"));
    EXPECT_EQ(field(m, 10)->text(), QStringLiteral("12/31/1999"));
    button(m, "cmdApplyChanges")->click();
    // Queried again after the change, this time for the member edited on the maintenance screen.
    rs = RecordSet::onQuery(t.database.db(), QStringLiteral("tblMember"),
                            Criteria::eq(QStringLiteral("memberID"), "ZM00002"));
    EXPECT_EQ(rs.field(QStringLiteral("dateOfBirth")).toDate(), QDate(1999, 12, 31));
}
