#include "ui/screenmenu.h"

#include <QBoxLayout>
#include <QMenuBar>

QMenu* addFileMenuWithQuit(QWidget* screen, QBoxLayout* layout, QMenuBar** menuBar,
                           QAction** quitAction)
{
    auto* bar = new QMenuBar(screen);
    layout->setMenuBar(bar);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* quit = file->addAction(QStringLiteral("&Quit"));
    quit->setObjectName(QStringLiteral("mnuQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QObject::connect(quit, &QAction::triggered, screen, &QWidget::close);
    if (menuBar)
        *menuBar = bar;
    if (quitAction)
        *quitAction = quit;
    return file;
}
