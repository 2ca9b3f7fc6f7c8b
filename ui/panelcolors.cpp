/*
 * Adjusts the palette of a single widget, starting from a copy of its own palette so that the
 * roles not named here keep their colours.
 */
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
        // Without a colour group given, the colour goes to the active, inactive and disabled
        // states alike.
        p.setColor(role, program.color(role));
    }
    panel->setPalette(p);
}

void useReadableDisabledText(QWidget* control)
{
    // Three parts text to one part background: plainly readable, still a shade lighter than
    // an enabled control.
    const auto blend = [](const QColor& text, const QColor& back) {
        // Whole-number arithmetic per channel: black text on white gives (3 * 0 + 255) / 4 = 63, a
        // dark grey.
        return QColor((3 * text.red() + back.red()) / 4, (3 * text.green() + back.green()) / 4,
                      (3 * text.blue() + back.blue()) / 4);
    };
    QPalette p = control->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText,
               blend(p.color(QPalette::Active, QPalette::WindowText),
                     p.color(QPalette::Active, QPalette::Window)));
    // Entry fields and lists draw on Base rather than Window, so this pair is blended separately.
    p.setColor(QPalette::Disabled, QPalette::Text,
               blend(p.color(QPalette::Active, QPalette::Text),
                     p.color(QPalette::Active, QPalette::Base)));
    control->setPalette(p);
}
