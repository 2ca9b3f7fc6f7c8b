// One start, timed by startup_bench from outside: the program's main screen on a hall's file,
// or a bare window of Qt's own widgets built from the main screen's make-up. Each prints
// "painted N" (N: the window and its widgets) once its first frame has been painted, and ends.
//   startup_probe main FILE          the file opened as the program opens it (its check in the
//                                    background), the hall's format read, the main screen
//                                    loaded and shown
//   startup_probe bare MAKEUP        the window the make-up describes, nothing read, no logic
//   startup_probe makeup FILE OUT    writes the main screen's make-up on FILE to OUT
// The make-up is one line per widget, parents first: the index of its parent (-1 for the
// window), the nearest Qt class it is made of, its place and size, whether it is shown, its
// text, and for a menu the texts of its entries.
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "app/frmtimekeeping.h"
#include "core/settings.h"
#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/hallformat.h"
#include "data/localzone.h"
#include "staff/passwords.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

namespace {

using Factory = std::function<QWidget*(QWidget* parent)>;

// The Qt classes a bare window is made of, and which of them hold widgets of the screen's own
// (the others' children are their own parts: a list's scroll bars, a combo box's button).
struct Kind
{
    Factory make;
    bool holdsOthers;
};

const std::map<QByteArray, Kind>& kinds()
{
    static const std::map<QByteArray, Kind> k = {
        {"QWidget", {[](QWidget* p) { return new QWidget(p); }, true}},
        {"QFrame", {[](QWidget* p) { return new QFrame(p); }, true}},
        {"QGroupBox", {[](QWidget* p) { return new QGroupBox(p); }, true}},
        {"QLabel", {[](QWidget* p) { return new QLabel(p); }, false}},
        {"QPushButton", {[](QWidget* p) { return new QPushButton(p); }, false}},
        {"QToolButton", {[](QWidget* p) { return new QToolButton(p); }, false}},
        {"QCheckBox", {[](QWidget* p) { return new QCheckBox(p); }, false}},
        {"QRadioButton", {[](QWidget* p) { return new QRadioButton(p); }, false}},
        {"QLineEdit", {[](QWidget* p) { return new QLineEdit(p); }, false}},
        {"QComboBox", {[](QWidget* p) { return new QComboBox(p); }, false}},
        {"QSpinBox", {[](QWidget* p) { return new QSpinBox(p); }, false}},
        {"QProgressBar", {[](QWidget* p) { return new QProgressBar(p); }, false}},
        {"QListWidget", {[](QWidget* p) { return new QListWidget(p); }, false}},
        {"QListView", {[](QWidget* p) { return new QListView(p); }, false}},
        {"QTableWidget", {[](QWidget* p) { return new QTableWidget(p); }, false}},
        {"QTableView", {[](QWidget* p) { return new QTableView(p); }, false}},
        {"QTreeView", {[](QWidget* p) { return new QTreeView(p); }, false}},
        {"QTextEdit", {[](QWidget* p) { return new QTextEdit(p); }, false}},
        {"QPlainTextEdit", {[](QWidget* p) { return new QPlainTextEdit(p); }, false}},
        {"QScrollArea", {[](QWidget* p) { return new QScrollArea(p); }, false}},
        {"QMenuBar", {[](QWidget* p) { return new QMenuBar(p); }, false}},
        {"QStatusBar", {[](QWidget* p) { return new QStatusBar(p); }, false}},
        {"QMenu", {[](QWidget* p) { return new QMenu(p); }, false}},
    };
    return k;
}

QByteArray nearestKind(const QWidget* w)
{
    for (const QMetaObject* m = w->metaObject(); m; m = m->superClass())
        if (kinds().count(m->className()))
            return m->className();
    return "QWidget";
}

QString textOf(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* m = qobject_cast<const QMenu*>(w))
        return m->title();
    return QString();
}

QString escaped(QString s)
{
    return s.replace(u'\\', QLatin1String("\\\\")).replace(u'\t', QLatin1String("\\t"))
        .replace(u'\n', QLatin1String("\\n"));
}

QString unescaped(const QString& s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar c = s[++i];
            out += c == u't' ? QChar(u'\t') : c == u'n' ? QChar(u'\n') : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

void writeMakeUp(QWidget* window, QTextStream& out)
{
    std::map<const QWidget*, int> index;
    int next = 0;
    std::function<void(QWidget*, int)> walk = [&](QWidget* w, int parent) {
        const QByteArray kind = nearestKind(w);
        const int me = next++;
        index[w] = me;
        QStringList entries;
        if (auto* menu = qobject_cast<QMenu*>(w))
            for (const QAction* a : menu->actions())
                entries << escaped(a->isSeparator() ? QString() : a->text()).replace(u'|', u'/');
        const QRect g = w->geometry();
        out << parent << '\t' << kind << '\t' << g.x() << '\t' << g.y() << '\t' << g.width() << '\t'
            << g.height() << '\t'
            << (w != window && w->isWindow() && !qobject_cast<QMenu*>(w) ? "w"
                : w == window || w->isVisibleTo(window)                  ? "1"
                                                                         : "0")
            << '\t'
            << escaped(textOf(w)) << '\t' << entries.join(u'|') << '\n';
        if (w != window && !w->isWindow() && !kinds().at(kind).holdsOthers && kind != "QMenuBar")
            return;
        for (QObject* child : w->children())
            if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow())
                walk(cw, me);
        // Windows of their own: the menus, parented to the bar or the window, and the screens
        // the main screen makes at its start and keeps hidden until asked for.
        for (QObject* child : w->children())
            if (auto* cw = qobject_cast<QWidget*>(child); cw && cw->isWindow())
                walk(cw, me);
    };
    walk(window, -1);
}

// Builds the bare window the make-up describes; the window is the first line.
std::unique_ptr<QMainWindow> bareWindow(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("the make-up %s cannot be read", qPrintable(path));
    QTextStream in(&file);
    std::unique_ptr<QMainWindow> window;
    std::vector<QWidget*> made;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(u'\t');
        if (f.size() < 9)
            continue;
        const int parent = f[0].toInt();
        const QByteArray kind = f[1].toLatin1();
        const QRect g(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt());
        const bool shown = f[6] == u"1";
        const bool ownWindow = f[6] == u"w";
        const QString text = unescaped(f[7]);
        QWidget* w = nullptr;
        if (parent < 0) {
            window = std::make_unique<QMainWindow>();
            window->resize(g.size());
            window->setWindowTitle(text);
            made.push_back(window.get());
            continue;
        }
        QWidget* into = made.at(size_t(parent));
        if (kind == "QMenuBar" && into == window.get()) {
            w = window->menuBar();
        } else if (kind == "QStatusBar" && into == window.get()) {
            w = window->statusBar();
        } else if (kind == "QMenu") {
            auto* menu = new QMenu(text, into);
            for (const QString& entry : f[8].split(u'|')) {
                if (entry.isEmpty())
                    menu->addSeparator();
                else
                    menu->addAction(unescaped(entry));
            }
            if (auto* bar = qobject_cast<QMenuBar*>(into))
                bar->addMenu(menu);
            w = menu;
        } else {
            w = kinds().at(kind).make(into);
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setText(text);
            else if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(text);
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(text);
            else if (auto* gb = qobject_cast<QGroupBox*>(w))
                gb->setTitle(text);
            if (ownWindow) {
                w->setWindowFlag(Qt::Window);
                w->resize(g.size());
            } else if (into == window.get() && !window->centralWidget() && kind == "QWidget") {
                window->setCentralWidget(w);
            } else {
                w->setGeometry(g);
            }
            if (!shown)
                w->hide();
        }
        made.push_back(w);
    }
    if (!window)
        qFatal("the make-up %s holds no window", qPrintable(path));
    return window;
}

// Prints "painted N" and ends the program once the window's first frame has been painted.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget* window) : m_window(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // After the paint: the frame is flushed before the next turn of the loop.
            QTimer::singleShot(0, [this] {
                std::printf("painted %lld\n",
                            static_cast<long long>(m_window->findChildren<QWidget*>().size() + 1));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_seen = false;
};

struct MainScreenOn
{
    explicit MainScreenOn(const QString& path)
        : db(Database::open(path, Database::Check::InBackground).db),
          services{*db, clock, dialogs, printer, globals, screens, ticks}
    {
        if (!db)
            qFatal("%s did not open", qPrintable(path));
        setHallFormat(readHallFormat(*db));
        screen = std::make_unique<frmTimeKeeping>(services);
        screen->load();
    }
    ~MainScreenOn()
    {
        screen.reset();
        db->whenChecked({});
    }
    std::unique_ptr<Database> db;
    TickGate ticks;
    ScriptedDialogs dialogs;
    SystemClock clock;
    RecordingPrinter printer;
    Globals globals;
    ScreenTracker screens;
    Services services;
    std::unique_ptr<frmTimeKeeping> screen;
};

int usage()
{
    std::fprintf(stderr, "usage: startup_probe main FILE | bare MAKEUP | makeup FILE OUT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return usage();
    const QString mode = args[0];
    if (mode == u"main") {
        const LocalZone zone;
        setPasswordHashCost(PasswordCost::Minimal);
        MainScreenOn on(args[1]);
        FirstFrame frame(on.screen.get());
        on.screen->show();
        return app.exec();
    }
    if (mode == u"bare") {
        auto window = bareWindow(args[1]);
        FirstFrame frame(window.get());
        window->show();
        return app.exec();
    }
    if (mode == u"makeup" && args.size() == 3) {
        MainScreenOn on(args[1]);
        on.screen->show();
        QApplication::processEvents();
        QFile out(args[2]);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return 1;
        QTextStream stream(&out);
        writeMakeUp(on.screen.get(), stream);
        std::printf("controls %lld\n",
                    static_cast<long long>(on.screen->findChildren<QWidget*>().size() + 1));
        return 0;
    }
    return usage();
}
