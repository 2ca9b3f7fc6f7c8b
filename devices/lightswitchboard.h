#pragma once

#include <QList>
#include <QObject>
#include <QThread>

#include "devices/lightcontroller.h"

class LightSwitchboardWorker;

// Every light controller of the hall, driven on a thread of its own so that no controller,
// however slow, holds up the window. Calls come from the owner's thread and return at once;
// each request is answered once by answered(), on the owner's thread.
//
// A controller takes one request at a time; requests for a channel that waits are merged, the
// last state asked for being the one sent (and the only one answered).
class LightSwitchboard : public QObject
{
    Q_OBJECT
public:
    explicit LightSwitchboard(QObject* parent = nullptr);
    ~LightSwitchboard() override;

    // The controllers from now on. A controller whose setup is unchanged keeps its driver and
    // connection; requests waiting for a controller no longer listed are answered failed.
    void configure(const QList<LightControllerSetup>& controllers);
    void request(int controllerNo, int channel, bool on);
    // A request through the setup given (a controller being set up): the configured driver
    // when the setup is the configured one, otherwise a driver of its own for this request.
    // Answered by tested().
    void test(const LightControllerSetup& setup, int channel, bool on);

signals:
    void answered(int controllerNo, int channel, bool on, bool ok, const QString& answer);
    void tested(int controllerNo, int channel, bool on, bool ok, const QString& answer);

private:
    QThread m_thread;
    LightSwitchboardWorker* m_worker = nullptr;
};
