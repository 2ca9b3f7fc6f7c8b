#include "ui/panelcolors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void usePanelColors(QWidget* panel)
{
    const QPalette program = QApplication::palette();
    QPalette p = panel->palette();
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text}) {
        p.setColor(role, program.color(role));
    }
    panel->setPalette(p);
}

void useReadableDisabledText(QWidget* control)
{
    QPalette p = control->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    control->setPalette(p);
}
