// A translation's menus mark no letters of their own: each menu bar and menu marks them as it is
// shown, one per caption, none twice, and the translator's or the screen's own letters stay.
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include "tests/support/mainscreenfixture.h"
#include "ui/mnemonics.h"
#include "ui/translation.h"

namespace {

QStringList completed(const QStringList& captions)
{
    QList<std::shared_ptr<QAction>> owned;
    QList<QAction*> actions;
    for (const QString& caption : captions) {
        owned << std::make_shared<QAction>(caption);
        if (caption == u"-")
            owned.back()->setSeparator(true);
        actions << owned.back().get();
    }
    completeMnemonics(actions);
    QStringList texts;
    for (const QAction* a : actions)
        texts << a->text();
    return texts;
}

TEST(CompleteMnemonics, AWordsFirstLetterElseAnyFreeOneAndTheOwnLettersStay)
{
    const struct
    {
        QStringList captions;
        QStringList marked;
    } cases[] = {
        {{"Datei", "Extras", "Hilfe"}, {"&Datei", "&Extras", "&Hilfe"}},
        // A taken first letter gives way to the next word's, then to any free letter.
        {{"Datei", "Drucken", "Daten sichern"}, {"&Datei", "D&rucken", "Daten &sichern"}},
        // The letter a caption marks itself stays, and the others keep off it.
        {{"Datei", "&Drucken"}, {"D&atei", "&Drucken"}},
        // A literal ampersand is no mnemonic; separators take no letter.
        {{"Ein && Aus", "-", "Aus"}, {"&Ein && Aus", "-", "&Aus"}},
        // A caption with no other letter takes its own back; the one before moves on.
        {{"ab", "a"}, {"a&b", "&a"}},
        // Every letter taken: the caption stays unmarked rather than clashing.
        {{"&a", "&b", "ab"}, {"&a", "&b", "ab"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(completed(c.captions), c.marked) << c.captions.join(u'|').toStdString();
}

void expectOwnLetters(const QList<QAction*>& actions, const QString& where)
{
    QSet<QChar> seen;
    for (const QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QChar letter = mnemonicLetter(a->text());
        EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": " << a->text().toStdString();
        EXPECT_FALSE(seen.contains(letter))
            << where.toStdString() << ": " << a->text().toStdString() << " shares its letter";
        seen.insert(letter);
    }
}

class TranslatedMenus : public ::testing::TestWithParam<const char*>
{
protected:
    ~TranslatedMenus() override { speakLanguage(QStringLiteral("en")); }
};

TEST_P(TranslatedMenus, EveryMenuAndItemOfTheMainScreenIsReachedByItsOwnAltLetter)
{
    ASSERT_TRUE(speakLanguage(QString::fromLatin1(GetParam())));
    MainScreenFixture f(3);
    QMenuBar* bar = f.main().menuBar();
    expectOwnLetters(bar->actions(), QStringLiteral("menu bar"));
    for (QAction* item : bar->actions()) {
        QMenu* menu = item->menu();
        if (!menu)
            continue;
        menu->popup(QPoint(0, 0));
        expectOwnLetters(menu->actions(), menu->title());
        menu->hide();
    }
    // The operator's Alt and the marked letter opens the menu.
    auto* utilities = f.find<QMenu>(QStringLiteral("mnuUtilities"));
    ASSERT_NE(utilities, nullptr);
    const QChar letter = mnemonicLetter(utilities->title());
    ASSERT_FALSE(letter.isNull());
    QTest::keyClick(&f.main(), letter.toLatin1(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return utilities->isVisible(); }, 5000))
        << utilities->title().toStdString();
    utilities->hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedMenus, ::testing::Values("de", "es", "fr"));

} // namespace
