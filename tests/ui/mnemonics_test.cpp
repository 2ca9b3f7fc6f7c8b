// No screen shows two controls with one Alt letter in English, and a translation, which gives
// every screen's mnemonics anew, brings no clash of its own and leaves no caption in English.
#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "app/firststartdialog.h"
#include "audit/frmaudittrail.h"
#include "journal/frmrefund.h"
#include "journal/frmsalesjournal.h"
#include "lights/frmlights.h"
#include "reports/frmreports.h"
#include "reservations/frmleagues.h"
#include "reservations/frmreservations.h"
#include "reservations/frmwaitinglist.h"
#include "sale/frminventory.h"
#include "sale/frmpurchase.h"
#include "settings/frmdiscounts.h"
#include "settings/frmpackages.h"
#include "settings/frmsettings.h"
#include "staff/frmaddmember.h"
#include "staff/frmemployee.h"
#include "staff/frmlogin.h"
#include "staff/frmmemberlist.h"
#include "staff/frmmembermanagement.h"
#include "staff/frmpunchcorrections.h"
#include "staff/frmtimeclock.h"
#include "tabletime/frmedittablesettings.h"
#include "tabletime/frmrateperiods.h"
#include "tests/support/testservices.h"
#include "till/frmtillcountdown.h"
#include "till/frmtillmanagement.h"
#include "ui/translation.h"

namespace {

QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// The screen shows the control with it: the control is not put away (as the buttons of
// another state of the screen are) and is not in a window of its own.
bool shownWith(QObject* o, QWidget* screen)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return true;
    // A menu is a window of its own that belongs to its menu bar's.
    if (qobject_cast<QMenu*>(w))
        return w->parentWidget() && w->parentWidget()->window() == screen;
    return w->window() == screen
           && !(w->testAttribute(Qt::WA_WState_ExplicitShowHide)
                && w->testAttribute(Qt::WA_WState_Hidden));
}

// The controls of one screen that share their mnemonic with another, by their place in it,
// with their texts; all of its controls, or only those it shows together.
QMap<QString, QString> clashes(QWidget* screen, bool onlyShownTogether = false)
{
    QList<QPair<QString, QString>> marked; // place, text
    int place = 0;
    for (QObject* o : screen->findChildren<QObject*>()) {
        QString text;
        if (onlyShownTogether && !shownWith(o, screen)) {
            marked.append({QStringLiteral("%1").arg(place++), text});
            continue;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(o))
            text = l->buddy() ? l->text() : QString();
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            text = g->title();
        else if (auto* m = qobject_cast<QMenu*>(o))
            text = m->title();
        marked.append({QStringLiteral("%1").arg(place++), text});
    }
    QMap<QChar, QStringList> byLetter;
    for (const auto& [where, text] : marked) {
        if (const QChar letter = mnemonicOf(text); !letter.isNull())
            byLetter[letter] << where;
    }
    QMap<QString, QString> clashing;
    for (const QStringList& places : byLetter) {
        if (places.size() > 1)
            for (const QString& p : places)
                clashing.insert(p, marked[p.toInt()].second);
    }
    return clashing;
}

using ScreenMaker = std::function<std::unique_ptr<QWidget>(TestServices&, QWidget*)>;

template <typename Screen>
ScreenMaker made()
{
    return [](TestServices& t, QWidget* owner) {
        return std::unique_ptr<QWidget>(new Screen(t.services, owner));
    };
}

class Mnemonics : public ::testing::TestWithParam<const char*>
{
protected:
    ~Mnemonics() override { speakLanguage(QStringLiteral("en")); }
};

QList<QPair<const char*, ScreenMaker>> everyScreen()
{
    return {
        {"frmSettings", made<frmSettings>()},
        {"frmEmployee", made<frmEmployee>()},
        {"frmAddMember", made<frmAddMember>()},
        {"frmMemberList", made<frmMemberList>()},
        {"frmTillManagement", made<frmTillManagement>()},
        {"frmTillCountDown", made<frmTillCountDown>()},
        {"frmReports", made<frmReports>()},
        {"frmAuditTrail", made<frmAuditTrail>()},
        {"frmSalesJournal", made<frmSalesJournal>()},
        {"frmRatePeriods", made<frmRatePeriods>()},
        {"frmInventory", made<frmInventory>()},
        {"frmPurchase", made<frmPurchase>()},
        {"frmMemberManagement", made<frmMemberManagement>()},
        {"frmLights", made<frmLights>()},
        {"frmDiscounts", made<frmDiscounts>()},
        {"frmPackages", made<frmPackages>()},
        {"frmReservations", made<frmReservations>()},
        {"frmLeagues", made<frmLeagues>()},
        {"frmWaitingList", made<frmWaitingList>()},
        {"frmTimeClock", made<frmTimeClock>()},
        {"frmPunchCorrections",
         [](TestServices& t, QWidget* owner) {
             return std::unique_ptr<QWidget>(
                 new frmPunchCorrections(t.services, owner, QStringLiteral("1")));
         }},
        {"frmEditTableSettings",
         [](TestServices& t, QWidget* owner) {
             return std::unique_ptr<QWidget>(new frmEditTableSettings(t.services, owner, 1));
         }},
        {"frmRefund",
         [](TestServices& t, QWidget* owner) {
             return std::unique_ptr<QWidget>(
                 new frmRefund(t.services, owner, RefundableSale{}, [] {}));
         }},
        {"frmLogin",
         [](TestServices& t, QWidget* owner) {
             return std::unique_ptr<QWidget>(new frmLogin(t.services, owner, 1));
         }},
        {"FirstStartDialog",
         [](TestServices& t, QWidget* owner) {
             return std::unique_ptr<QWidget>(
                 new FirstStartDialog(t.dialogs, QStringLiteral("tavoro.mdb"), owner));
         }},
    };
}

TEST(EnglishMnemonics, NoScreenShowsTwoControlsWithOneLetter)
{
    TestServices t;
    QWidget owner;
    for (const auto& [name, make] : everyScreen()) {
        const QMap<QString, QString> clashing = clashes(make(t, &owner).get(), true);
        EXPECT_TRUE(clashing.isEmpty()) << name << ": " << clashing.values().join(u'|').toStdString();
    }
}

TEST_P(Mnemonics, NoScreenGainsAClash)
{
    TestServices t;
    QWidget owner;
    for (const auto& [name, make] : everyScreen()) {
        speakLanguage(QStringLiteral("en"));
        const QMap<QString, QString> english = clashes(make(t, &owner).get());
        ASSERT_TRUE(speakLanguage(QString::fromLatin1(GetParam())));
        const QMap<QString, QString> translated = clashes(make(t, &owner).get());
        QStringList gained;
        for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
            if (!english.contains(it.key()))
                gained << it.value();
        }
        EXPECT_TRUE(gained.isEmpty())
            << name << " in " << GetParam() << ": " << translated.values().join(u'|').toStdString();
    }
}

// The texts a screen shows in its labels, buttons, boxes and menus, by their place in it
// (empty where an object shows none).
QStringList captions(QWidget* screen)
{
    QStringList texts;
    for (QObject* o : screen->findChildren<QObject*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            texts << b->text();
        else if (auto* l = qobject_cast<QLabel*>(o))
            texts << l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            texts << g->title();
        else if (auto* m = qobject_cast<QMenu*>(o))
            texts << m->title();
        else
            texts << QString();
    }
    return texts;
}

// Words of the program's, not a figure, a key, a denomination or a path the screen shows.
bool isWording(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[a-z]{2,}"));
    return text.contains(word) && !text.startsWith(u'/');
}

// The texts the language's translation says the same way as English ("Name", French
// "Table %1"), as patterns whose placeholders stand for any text; a text of placeholders
// alone ("%1 (%2)") is no wording of its own.
QList<QRegularExpression> saidAlike(const QString& language)
{
    QFile file(QDir(QStringLiteral(TAVORO_SOURCE_DIR))
                   .filePath(QStringLiteral("translations/tavoro_%1.ts").arg(language)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    QList<QRegularExpression> alike;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation" && xml.readElementText() == source
                   && isWording(QString(source).remove(placeholder))) {
            QStringList pieces;
            for (const QString& piece : source.split(placeholder))
                pieces << QRegularExpression::escape(piece);
            alike << QRegularExpression(QRegularExpression::anchoredPattern(
                pieces.join(QStringLiteral(".*"))));
        }
    }
    return alike;
}

class TranslatedScreens : public Mnemonics
{
};

// A caption the translation never saw (made from text that is not marked for it) stays
// English on a translated screen.
TEST_P(TranslatedScreens, NoCaptionStaysEnglish)
{
    const QString language = QString::fromLatin1(GetParam());
    const QList<QRegularExpression> alike = saidAlike(language);
    ASSERT_FALSE(alike.isEmpty());
    const auto saidSo = [&](const QString& text) {
        return std::any_of(alike.cbegin(), alike.cend(),
                           [&](const QRegularExpression& a) { return a.match(text).hasMatch(); });
    };
    TestServices t;
    QWidget owner;
    for (const auto& [name, make] : everyScreen()) {
        speakLanguage(QStringLiteral("en"));
        const QStringList english = captions(make(t, &owner).get());
        ASSERT_TRUE(speakLanguage(language));
        const QStringList translated = captions(make(t, &owner).get());
        ASSERT_EQ(translated.size(), english.size()) << name;
        QStringList untranslated;
        for (qsizetype i = 0; i < english.size(); ++i) {
            const QString& text = english[i];
            if (isWording(text) && translated[i] == text && !saidSo(text))
                untranslated << text;
        }
        EXPECT_TRUE(untranslated.isEmpty())
            << name << " in " << GetParam() << ": " << untranslated.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Mnemonics, ::testing::Values("de", "es", "fr"));
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreens, ::testing::Values("de", "es", "fr"));

} // namespace
