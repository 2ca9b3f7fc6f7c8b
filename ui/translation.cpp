#include "ui/translation.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/mnemonics.h"

namespace {

std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

} // namespace

QStringList translatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
}

QString languageToSpeak(const QString& hallSetting, const QStringList& desktopLanguages)
{
    const QString english = QStringLiteral("en");
    if (hallSetting == english || translatedLanguages().contains(hallSetting))
        return hallSetting;
    // The desktop's list is in its order of preference ("de-AT", "de", "en-US"); an English
    // one before any of the translations wins.
    for (const QString& wanted : desktopLanguages) {
        const QString language = wanted.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == english || translatedLanguages().contains(language))
            return language;
    }
    return english;
}

QString translationFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        program.filePath(QStringLiteral("../share/tavoro/translations")),
        program.filePath(QStringLiteral("translations")),
        program.filePath(QStringLiteral("../translations")),
    };
    for (const QString& folder : candidates) {
        if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("tavoro_de.qm"))))
            return QDir::cleanPath(folder);
    }
    return QDir::cleanPath(candidates.front());
}

bool speakLanguage(const QString& language)
{
    for (auto* installed : {&g_program, &g_qt}) {
        if (*installed) {
            QCoreApplication::removeTranslator(installed->get());
            installed->reset();
        }
    }
    completeMnemonicsAsShown(false);
    if (!translatedLanguages().contains(language))
        return language == QStringLiteral("en") || language.isEmpty();
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral("tavoro_") + language, translationFolder()))
        return false;
    QCoreApplication::installTranslator(program.get());
    g_program = std::move(program);
    // Its menus' captions mark no letters: each bar and menu marks its own as it is shown.
    completeMnemonicsAsShown(true);
    // Qt's own texts (Cancel, Yes, No of the standard buttons), when the system has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        g_qt = std::move(qt);
    }
    return true;
}

bool translationInUse()
{
    return g_program != nullptr;
}
