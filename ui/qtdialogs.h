#pragma once

#include "ui/dialogs.h"

class TickGate;

// The real modal boxes. Each one holds the tick gate while it is up, so timer work waits
// until the operator has answered.
class QtDialogs final : public Dialogs
{
public:
    explicit QtDialogs(TickGate& ticks);

    DialogButton message(QWidget* parent, const QString& text, MessageKind kind,
                         const QString& title = QString()) override;
    QString input(QWidget* parent, const QString& prompt, const QString& title,
                  const QString& defaultText = QString()) override;
    InputOrQuit inputOrQuit(QWidget* parent, const QString& prompt, const QString& title,
                            const QString& quitCaption) override;
    ColorChoice chooseColor(QWidget* parent) override;
    void waitWithProgress(QWidget* parent, const QString& title,
                          const std::function<ProgressReport()>& poll) override;

private:
    TickGate& m_ticks;
};

// The title a box shows: its own, or the program's when it was given none.
inline QString boxTitle(const QString& title)
{
    return title.isEmpty() ? kProgramTitle : title;
}
