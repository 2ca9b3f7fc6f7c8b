/*
 * Builds the File menu with its Quit action for a screen; the bar is a child of the screen and
 * goes with it, so callers keep the returned pointers no longer than the screen.
 */
#include "ui/mnemonics.h"
#include "ui/screenmenu.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenuBar>

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(screenmenu)
};

} // namespace

QMenu* addFileMenuWithQuit(QWidget* screen, QBoxLayout* layout, QMenuBar** menuBar,
                           QAction** quitAction)
{
    auto* bar = new QMenuBar(screen);
    layout->setMenuBar(bar);
    QMenu* file = bar->addMenu(withMnemonic(Texts::tr("File"), u'F'));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* quit = file->addAction(withMnemonic(Texts::tr("Quit"), u'Q'));
    quit->setObjectName(QStringLiteral("mnuQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // close() sends a close event, so a screen that ignores the event stays open.
    QObject::connect(quit, &QAction::triggered, screen, &QWidget::close);
    if (menuBar)
        *menuBar = bar;
    if (quitAction)
        *quitAction = quit;
    return file;
}
