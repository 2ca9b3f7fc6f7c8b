#pragma once

#include <QObject>
#include <QString>

class Dialogs;
class QWidget;

// The keys of a window as one text: the lines its help band (fraKeyCommands) shows now, then
// its menu commands with their shortcuts, then the Alt keys of its buttons and fields.
QString keyboardCommandsOf(QWidget* window);

// F1 in any window of the program shows that window's keys in a box titled "Keyboard
// Commands". Installed once on the application.
class KeyboardHelp : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardHelp(Dialogs& dialogs, QObject* parent = nullptr);
    ~KeyboardHelp() override;

    // Shows the box for one window.
    void show(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dialogs& m_dialogs;
    bool m_showing = false;
};
