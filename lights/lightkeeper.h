#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include "lights/lightsetup.h"

class LightSwitchboard;
class QTimer;
struct Services;

// Keeps the tables' lights in step with the floor, for the controllers this workstation
// drives: after every announced change of tables (once the rule has committed), at start and
// every minute it brings the wanted states in line with the floor and switches, through the
// switchboard's own thread, every light not confirmed in its wanted state. What the
// controllers answer is stored for every desk to show. A controller that does not answer is
// tried again after 1, 2, 4 ... up to 60 seconds; its outage is audited when it begins and
// when it ends.
//
// It writes only between user events (through the tick gate), never inside another action's
// transaction, and waits for no controller.
class LightKeeper : public QObject
{
    Q_OBJECT
public:
    explicit LightKeeper(Services& services, QObject* parent = nullptr);
    ~LightKeeper() override;

    // Reads the setup and compares every light with the floor; then every minute.
    void start();
    // The minute's comparison, now: every light this desk drives is switched to its wanted
    // state again, so a controller that restarted comes back right.
    void checkNow();

    LightSwitchboard& switchboard() { return *m_board; }
    // The controllers this workstation drives.
    QSet<int> drivenControllers() const { return m_driven; }
    static constexpr int kMaxRetryPauseMs = 60000;

signals:
    // Stored light states changed: the marks and the status line read them again.
    void lightsChanged();

private:
    struct Answer
    {
        int controllerNo;
        int channel;
        bool on;
        bool ok;
        QString text;
    };

    void readSetup();
    void follow(int tableNo);
    void followWaiting();
    void onAnswered(int controllerNo, int channel, bool on, bool ok, const QString& text);
    void storeAnswers();
    void retry(int controllerNo);
    void armGrace(const QList<struct TableLightState>& lights);
    void tellOtherDesks();

    Services& m_services;
    LightSwitchboard* m_board = nullptr;
    QTimer* m_minute = nullptr;
    QTimer* m_grace = nullptr;
    LightsSetup m_setup;
    QSet<int> m_driven;
    QSet<int> m_waitingTables; // announced, not yet followed (0: every table)
    bool m_resendAll = false;
    QList<Answer> m_answers;
    QObject m_answerKey;           // the tick gate's key for storing answers
    QHash<int, QTimer*> m_retries; // per controller, while it does not answer
    QHash<int, int> m_retryPauseMs;
};
