/*
 * Runs the layout editor on its own against a test database of five tables, with no main screen
 * built and the dialog answers scripted. Each test changes the editor's selection or its on-screen
 * places, then checks what the dialogs showed and what the database holds. An answer has to be
 * queued before the call that opens the box. reload() serves two ends: it brings in rows the test
 * wrote behind the editor, and it drops unsaved places so that place() shows what was really
 * stored.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "tests/support/testservices.h"
#include "layout/layouteditor.h"
#include "layout/layoutstore.h"
#include "ui/colors.h"

namespace {

class LayoutEditorTest : public testing::Test
{
public:
    // The editor is a member and so exists before the tables do; reload() at the end is what makes
    // the five new tables known to it.
    void SetUp() override
    {
        for (int n = 1; n <= 5; ++n)
            fixturePoolTable(db(), n);
        db().write("UPDATE tblPoolTable SET playersActive = 2 WHERE tableNo = 2");
        // Wide enough that no edge interferes with the moves below: table 5 starts at 4200 and
        // ends at 5000, far from 12000.
        editor.setFloorSize({12000, 8000});
        ASSERT_TRUE(editor.reload());
    }
    Database& db() { return t.services.db; }
    // Joins the stored numbers in ascending order, such as "1 2 3 4 5", so that one comparison
    // shows both a missing table and a gap in the numbering.
    QString tableNumbers()
    {
        QStringList out;
        QSqlQuery q = db().read("SELECT tableNo FROM tblPoolTableSettings ORDER BY tableNo");
        while (q.next())
            out << q.value(0).toString();
        return out.join(u' ');
    }

    // Must stay above the editor, whose initializer uses t.services: members are built in
    // declaration order and destroyed in reverse.
    TestServices t;
    LayoutEditor editor{t.services, nullptr};
};

TEST_F(LayoutEditorTest, RemoveAsksAboutTheSelectedTableAndRefusesWithoutOne)
{
    const QString before = dumpAllTables(db());
    EXPECT_FALSE(editor.removeSelectedTable());
    EXPECT_EQ(t.dialogs.lastMessageText(), "A table must be selected before it can be removed.");
    EXPECT_EQ(t.dialogs.lastMessageTitle(), "Selection Error");
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Information);

    editor.select(3);
    t.dialogs.answerMessage(DialogButton::No);
    EXPECT_FALSE(editor.removeSelectedTable());
    EXPECT_EQ(t.dialogs.last().text, "Are you sure you want to remove table 3?");
    EXPECT_EQ(t.dialogs.last().title, "Remove Table");
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::QuestionYesNo);
    // The dump dates from before both attempts, so neither the refusal without a selection nor the
    // answer No may have written to the database.
    EXPECT_EQ(dumpAllTables(db()), before);
    EXPECT_EQ(editor.selectedTable(), 3);
}

TEST_F(LayoutEditorTest, RemoveRefusesAnActiveTable)
{
    editor.select(2);
    // With Yes queued, a declined question cannot be the reason the removal fails; only the active
    // state is left.
    t.dialogs.answerMessage(DialogButton::Yes);
    EXPECT_FALSE(editor.removeSelectedTable());
    EXPECT_EQ(t.dialogs.lastMessageText(),
              "Table 2 is currently active.\nYou cannot remove active tables.");
    EXPECT_EQ(t.dialogs.lastMessageTitle(), "Remove Table Error");
    EXPECT_EQ(tableNumbers(), "1 2 3 4 5");
}

TEST_F(LayoutEditorTest, RemoveStoresTheShownPlacesThenClosesTheGap)
{
    // Moves table 5 on screen only, from 4200 to 4300, and never applies it. The removal itself
    // has to store that place, or the reload below would bring back 4200.
    editor.edit(5, LayoutEdit::MoveRight, 100);
    editor.select(3);
    t.dialogs.answerMessage(DialogButton::Yes);
    EXPECT_TRUE(editor.removeSelectedTable());
    // The selection is dropped because number 3 now belongs to the former table 4; keeping it
    // would aim the next command at a different table.
    EXPECT_EQ(editor.selectedTable(), 0);
    EXPECT_EQ(tableNumbers(), "1 2 3 4");
    ASSERT_TRUE(editor.reload());
    // Old table 5 moved 100 twips right before it became table 4.
    EXPECT_EQ(editor.place(4)->left, 200 + 4 * 1000 + 100);
}

TEST_F(LayoutEditorTest, AFailedRemovalSaysSoAndLeavesTheFloorAsStored)
{
    const QString before = dumpAllTables(db());
    editor.select(3);
    t.dialogs.answerMessage(DialogButton::Yes);
    // Failing a later write rather than the first lets part of the removal go through, so the
    // equal dump below shows that the earlier writes were undone too.
    db().failNthWrite(4);
    EXPECT_TRUE(editor.removeSelectedTable()); // the screen redraws from the database
    EXPECT_EQ(t.dialogs.lastMessageTitle(), "Database Error");
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Critical);
    EXPECT_EQ(dumpAllTables(db()), before);
}

// Another desk removed a table while this floor was shown (the "Are you sure" box open), so
// the highest number shown is gone and this desk's table 3 may be another table now: nothing
// is removed, and the floor is read again.
TEST_F(LayoutEditorTest, ARemovalOnAFloorChangedAtAnotherDeskIsRefused)
{
    editor.select(3);
    QString before;
    t.dialogs.setOnShow([&](const ShownBox& box) {
        // The refusal message passes through this hook as well. Without the early return the dump
        // would be taken again after the attempt, and the last check would compare the database
        // with itself.
        if (box.kind != MessageKind::QuestionYesNo)
            return;
        db().write("DELETE FROM tblPoolTable WHERE tableNo = 5");
        db().write("DELETE FROM tblPoolTableSettings WHERE tableNo = 5");
        // Taken after the other desk's deletes, so the comparison at the end sees only what this
        // desk wrote.
        before = dumpAllTables(db());
    });
    t.dialogs.answerMessage(DialogButton::Yes);
    EXPECT_TRUE(editor.removeSelectedTable());
    EXPECT_EQ(t.dialogs.lastMessageText(), floorChangedText());
    EXPECT_EQ(t.dialogs.lastMessageTitle(), "Remove Table Error");
    EXPECT_EQ(dumpAllTables(db()), before);
}

TEST_F(LayoutEditorTest, EditsLiveOnlyOnScreenUntilApplied)
{
    const TableRect stored = *editor.place(1);
    EXPECT_EQ(editor.edit(1, LayoutEdit::Rotate, 25)->width, 400);
    // The rotation just before left the table 400 by 800, so centring it on (3000, 2000) gives
    // left 3000 - 200 = 2800 and top 2000 - 400 = 1600.
    EXPECT_EQ(editor.drop(1, 3000, 2000), (TableRect{2800, 1600, 400, 800}));
    // The floor has five tables, so number 6 gives an empty result instead of a place.
    EXPECT_FALSE(editor.edit(6, LayoutEdit::MoveUp, 25).has_value());

    ASSERT_TRUE(editor.reload());
    EXPECT_EQ(*editor.place(1), stored);

    editor.edit(1, LayoutEdit::Grow, 25);
    editor.applyChanges();
    ASSERT_TRUE(editor.reload());
    EXPECT_EQ(*editor.place(1), (TableRect{200, 200, 850, 425}));
}

TEST_F(LayoutEditorTest, AddingToAFullFloorIsRefusedWithAMessage)
{
    for (int n = 6; n <= 99; ++n)
        fixturePoolTable(db(), n);
    // The added tables went straight into the database, so the editor must read them before it can
    // know that the floor is full.
    ASSERT_TRUE(editor.reload());
    editor.select(4);
    EXPECT_FALSE(editor.addTable());
    EXPECT_EQ(t.dialogs.lastMessageTitle(), "Add Table Error");
    EXPECT_TRUE(t.dialogs.lastMessageText().contains("99 tables"));
    EXPECT_EQ(editor.selectedTable(), 4);

    // A table has a row in each of these two tables, and both must go to free number 99.
    db().write("DELETE FROM tblPoolTable WHERE tableNo = 99");
    db().write("DELETE FROM tblPoolTableSettings WHERE tableNo = 99");
    ASSERT_TRUE(editor.reload());
    EXPECT_TRUE(editor.addTable());
    // A successful add clears the selection, while the refused one above left table 4 selected.
    EXPECT_EQ(editor.selectedTable(), 0);
}

TEST_F(LayoutEditorTest, ACancelledColourDialogKeepsTheFloorColour)
{
    db().write("UPDATE tblSettings SET layoutBackColor = 12345");
    t.dialogs.answerColor({false, QColor()});
    EXPECT_FALSE(editor.changeBackgroundColor().has_value());
    QSqlQuery q = db().read("SELECT layoutBackColor FROM tblSettings");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 12345);

    t.dialogs.answerColor({true, QColor(0, 0, 128)});
    EXPECT_EQ(editor.changeBackgroundColor(), QColor(0, 0, 128));
    q = db().read("SELECT layoutBackColor FROM tblSettings");
    ASSERT_TRUE(q.next());
    // The column holds a converted number, not a QColor, so the expected value goes through the
    // same conversion.
    EXPECT_EQ(q.value(0).toInt(), storedFromColor(QColor(0, 0, 128)));
}

TEST_F(LayoutEditorTest, EditingRatesNeedsASelectedTable)
{
    EXPECT_FALSE(editor.tableToEdit().has_value());
    EXPECT_EQ(t.dialogs.lastMessageText(), "A table must be selected before it can be edited.");
    EXPECT_EQ(t.dialogs.lastMessageTitle(), "Selection Error");
    editor.select(5);
    EXPECT_EQ(editor.tableToEdit(), 5);
}

} // namespace
