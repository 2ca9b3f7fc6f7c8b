#include "ui/mnemonics.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "ui/translation.h"

namespace {

// Completes the letters of a menu bar's or a menu's captions as it is shown, and of a bar's
// menus added while it is shown (layout mode adds its own).
class MnemonicCompleter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::ActionAdded)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (!qobject_cast<QMenuBar*>(widget) && !qobject_cast<QMenu*>(widget)))
            return false;
        if (type == QEvent::Show || widget->isVisible())
            completeMnemonics(widget->actions());
        return false;
    }
};

std::unique_ptr<MnemonicCompleter> g_completer;

// The letters a caption could be reached by, in the order they read best: the first letters of
// its words, then the others; each letter once.
QList<qsizetype> letterPlaces(const QString& caption)
{
    QList<qsizetype> places;
    QSet<QChar> listed;
    for (const bool wordStart : {true, false}) {
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar c = caption[i];
            const bool starts = i == 0 || !caption[i - 1].isLetter();
            if (!c.isLetter() || starts != wordStart || listed.contains(c.toLower()))
                continue;
            listed.insert(c.toLower());
            places << i;
        }
    }
    return places;
}

// Gives each caption a letter of its own: the best one free, else one another caption gives
// up for a free one of its own, so that as many captions as can be are reached.
struct LetterChoice
{
    QStringList captions;
    QList<QList<qsizetype>> places;
    QSet<QChar> taken; // the letters the captions beside them mark themselves
    QHash<QChar, int> owner;
    QList<qsizetype> chosen;

    QChar letterAt(int k, qsizetype at) const { return captions[k][at].toLower(); }

    bool place(int k, QSet<QChar>& tried)
    {
        for (const qsizetype at : places[k]) {
            const QChar c = letterAt(k, at);
            if (!taken.contains(c) && !owner.contains(c)) {
                owner.insert(c, k);
                chosen[k] = at;
                return true;
            }
        }
        for (const qsizetype at : places[k]) {
            const QChar c = letterAt(k, at);
            if (taken.contains(c) || tried.contains(c))
                continue;
            tried.insert(c);
            if (place(owner.value(c), tried)) {
                owner.insert(c, k);
                chosen[k] = at;
                return true;
            }
        }
        return false;
    }
};

} // namespace

QString withMnemonic(const QString& caption, QChar letter)
{
    // A translation marks its own letters, chosen for its own screens.
    if (translationInUse())
        return caption;
    if (!mnemonicLetter(caption).isNull())
        return caption;
    const qsizetype at = caption.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at >= 0)
        return caption.left(at) + u'&' + caption.mid(at);
    return caption;
}

QChar mnemonicLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return QChar();
}

void completeMnemonics(const QList<QAction*>& actions)
{
    LetterChoice choice;
    QList<QAction*> unmarked;
    for (QAction* a : actions) {
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        if (const QChar letter = mnemonicLetter(a->text()); !letter.isNull()) {
            choice.taken.insert(letter);
        } else {
            unmarked << a;
            choice.captions << a->text();
            choice.places << letterPlaces(a->text());
            choice.chosen << -1;
        }
    }
    for (int k = 0; k < unmarked.size(); ++k) {
        QSet<QChar> tried;
        choice.place(k, tried);
    }
    for (int k = 0; k < unmarked.size(); ++k) {
        const qsizetype at = choice.chosen[k];
        if (at >= 0)
            unmarked[k]->setText(choice.captions[k].left(at) + u'&' + choice.captions[k].mid(at));
    }
}

void completeMnemonicsAsShown(bool on)
{
    if (on == (g_completer != nullptr) || !qApp)
        return;
    if (on) {
        g_completer = std::make_unique<MnemonicCompleter>();
        qApp->installEventFilter(g_completer.get());
    } else {
        qApp->removeEventFilter(g_completer.get());
        g_completer.reset();
    }
}
