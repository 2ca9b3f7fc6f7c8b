#pragma once

#include <functional>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Activation in the old toolkit's sense: a screen is activated or deactivated when the
// operator moves between the program's screens. Message, input, colour and question boxes
// never count, whichever screen opened them: a box coming up or going away fires nothing.
//
// Screens register themselves; the tracker follows window activation of the application
// and calls the handlers only when the active *registered* screen changes, just after the
// activation has been delivered (a handler may open modal boxes). A screen that is hidden
// stops being the active one without its deactivation handler; a destroyed one is
// forgotten. Tests call activate() to play the operator moving to a screen; it calls the
// handlers at once.
class ScreenTracker : public QObject
{
    Q_OBJECT
public:
    explicit ScreenTracker(QObject* parent = nullptr);
    ~ScreenTracker() override;

    void registerScreen(QWidget* screen, std::function<void()> onActivate,
                        std::function<void()> onDeactivate = {});
    void unregisterScreen(QWidget* screen);

    // Makes screen the active one: deactivates the previous screen, then activates this one.
    // Nothing happens when it already is the active screen.
    void activate(QWidget* screen);
    QWidget* activeScreen() const { return m_active; }
    // Shows a screen just opened in front of the others and makes it the active one.
    void bringUp(QWidget* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Handlers
    {
        std::function<void()> onActivate;
        std::function<void()> onDeactivate;
    };
    QHash<QWidget*, Handlers> m_screens;
    QPointer<QWidget> m_active;
};
