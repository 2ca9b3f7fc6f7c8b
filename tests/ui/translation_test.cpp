// The German, Spanish and French translations: each loads, and none loses what a text needs
// to work: its %1 placeholders, its "(Y/N)" and the key letters of the help bands.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "ui/translation.h"

namespace {

// One message element of a .ts file. finished is true when its translation carries no type
// attribute, so an entry of whatever type counts as open.
struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    bool finished = false;
};

// Gives the messages in file order. A file that cannot be opened gives an empty list and a parse
// error ends the walk early, so the tests assert that the list is not empty.
QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            m = Message{context, {}, {}, false};
        } else if (name == u"source") {
            m.source = xml.readElementText();
        } else if (name == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            m.finished = type.isEmpty();
            // Plural forms sit in <numerusform> children; a plain one is the text itself.
            QString text;
            QStringList forms;
            // The reader still stands on the start of the translation, so the loop is entered.
            // atEnd() also turns true on an error, which keeps a cut-off file from looping for
            // good. White space between plural forms gathers in text, which is ignored once forms
            // has an entry.
            while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    forms << xml.readElementText();
            }
            m.translations = forms.isEmpty() ? QStringList{text} : forms;
            messages << m;
        }
    }
    return messages;
}

QString tsPath(const QString& language)
{
    return QDir(QStringLiteral(TAVORO_SOURCE_DIR))
        .filePath(QStringLiteral("translations/tavoro_%1.ts").arg(language));
}

// The distinct placeholders as written: "%1 of %2, %1" gives {%1, %2}. %L1 and %1 count as
// different; order and repetition do not, so a translation may reorder them.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression arg(QStringLiteral("%(L?\\d+|n)"));
    QSet<QString> found;
    for (auto it = arg.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    return found;
}

class Translation : public ::testing::TestWithParam<const char*>
{
protected:
    // speakLanguage() changes the language for the whole test program. The destructor runs even
    // after a failed ASSERT, so the next test starts in English.
    ~Translation() override { speakLanguage(QStringLiteral("en")); }
    QString language() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(Translation, LoadsAndTranslatesTheProgramsTexts)
{
    ASSERT_TRUE(speakLanguage(language())) << translationFolder().toStdString();
    const QList<Message> messages = messagesOf(tsPath(language()));
    ASSERT_FALSE(messages.isEmpty());
    // A finished message of the file is what the program now says.
    int checked = 0;
    for (const Message& m : messages) {
        // Plural messages are skipped because the lookup below passes no number to choose a form
        // by; open or empty ones have no text to compare.
        if (!m.finished || m.translations.size() != 1 || m.translations.front().isEmpty())
            continue;
        EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8().constData(),
                                              m.source.toUtf8().constData()),
                  m.translations.front())
            << m.context.toStdString() << ": " << m.source.toStdString();
        if (++checked == 50)
            break;
    }
    // Without this the test would pass if the loop had skipped all messages.
    EXPECT_GT(checked, 0);
    // Back in English a lookup must give the source text itself, which shows that the translation
    // was taken out again.
    speakLanguage(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate(messages.front().context.toUtf8().constData(),
                                          messages.front().source.toUtf8().constData()),
              messages.front().source);
}

TEST_P(Translation, EveryTextIsTranslatedAndKeepsItsPlaceholdersAndKeyLetters)
{
    const QList<Message> messages = messagesOf(tsPath(language()));
    ASSERT_FALSE(messages.isEmpty());
    QStringList unfinished;
    // Needs at least two letters: "(Y/N)" matches and "(Y)" does not. captured(0) keeps the
    // brackets.
    static const QRegularExpression keyLetter(QStringLiteral("\\(([A-Z](?:/[A-Z])+)\\)"));
    for (const Message& m : messages) {
        const std::string where = m.context.toStdString() + ": " + m.source.toStdString();
        if (!m.finished)
            unfinished << m.context + QStringLiteral(": ") + m.source;
        for (const QString& t : m.translations) {
            if (t.isEmpty())
                continue;
            EXPECT_EQ(placeholders(t), placeholders(m.source)) << where << " -> "
                                                               << t.toStdString();
            // "(Y/N)", "(C/K/V)": the keys the operator types stay the design's.
            for (auto it = keyLetter.globalMatch(m.source); it.hasNext();) {
                const QString keys = it.next().captured(0);
                EXPECT_TRUE(t.contains(keys)) << where << " -> " << t.toStdString();
            }
            // Compares whether there is a mnemonic, not its letter, so a translation may put the &
            // elsewhere.
            EXPECT_EQ(t.count(u'&') > 0, m.source.count(u'&') > 0)
                << "a mnemonic lost or added: " << where << " -> " << t.toStdString();
        }
    }
    EXPECT_TRUE(unfinished.isEmpty())
        << unfinished.size() << " texts are not translated yet, the first: "
        << unfinished.value(0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, Translation, ::testing::Values("de", "es", "fr"));

// An empty setting leaves the choice to the desktop's list, taken in order: nl-NL has no
// translation, so es-ES gives es. English counts as a match, so en-US before de-DE stays en, and a
// list without a match ends at en.
TEST(LanguageToSpeak, TheHallsSettingElseTheDesktopsFirstTranslatedLanguage)
{
    struct Case
    {
        const char* setting;
        QStringList desktop;
        const char* spoken;
    };
    const Case cases[] = {
        {"", {QStringLiteral("de-DE"), QStringLiteral("de")}, "de"},
        {"", {QStringLiteral("fr_CA")}, "fr"},
        {"", {QStringLiteral("nl-NL"), QStringLiteral("es-ES")}, "es"},
        {"", {QStringLiteral("en-US"), QStringLiteral("de-DE")}, "en"},
        {"", {QStringLiteral("ja-JP")}, "en"},
        {"", {QStringLiteral("C")}, "en"},
        {"fr", {QStringLiteral("de-DE")}, "fr"},
        {"en", {QStringLiteral("de-DE")}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageToSpeak(QString::fromLatin1(c.setting), c.desktop),
                  QString::fromLatin1(c.spoken))
            << c.setting << " " << c.desktop.join(u',').toStdString();
}

} // namespace
