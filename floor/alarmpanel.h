#pragma once

#include <QObject>
#include <QString>

#include "data/currency.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;
struct Services;
class FloorShell;

// What the two alarm fields hold when the operator confirms with "Y".
struct AlarmEntry
{
    enum class Outcome { TimeLimit, CostLimit, None, BothKinds, TooManyMinutes };
    Outcome outcome = Outcome::None;
    qint16 minutes = 0;
    Currency amount;
};
// The minutes field takes digits only; the amount field digits and at most one point.
// Minutes beyond the time limit's 16 bits are refused rather than cut.
AlarmEntry readAlarmEntry(const QString& minutesText, const QString& amountText);
bool isAlarmMinutesText(const QString& text);
bool isAlarmAmountText(const QString& text);

// The alarm panel picAlarm of the sign-in: one time or cost limit for the table being
// signed in, held as the shell's pending alarm until the sign-in is stored.
class AlarmPanel : public QObject
{
    Q_OBJECT
public:
    AlarmPanel(Services& services, FloorShell& shell, QWidget* floor);

    void setAlarm();
    bool isVisible() const;
    bool questionShown() const;
    void hidePanel();
    // The sign-in keys while the panel is visible: "Y" and "N" answer the question and every
    // other key does nothing; keys are left to the fields while it is not shown. True when
    // the key is used up.
    bool alarmKeys(QKeyEvent* key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onAmountChanged(const QString& text);
    void askQuestion();
    void backToFields(bool emptyThem);
    void confirm();
    bool fieldKey(QObject* watched, QKeyEvent* key);

    Services& m_services;
    FloorShell& m_shell;
    QWidget* m_floor;
    QFrame* m_picAlarm = nullptr;
    QLineEdit* m_txtAlarmMinutes = nullptr;
    QLineEdit* m_txtAlarmAmount = nullptr;
    QLabel* m_lblAlarmCorrect = nullptr;
};
