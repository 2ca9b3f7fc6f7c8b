#pragma once

#include <QFrame>

#include "tabletime/chargehistory.h"

class QLabel;
class QListWidget;

// A player's charge history over the status panel: one read-only line per step and the sum,
// which is his table time. Any key closes it.
class PlayerHistoryBox : public QFrame
{
    Q_OBJECT
public:
    explicit PlayerHistoryBox(QWidget* parent);
    void showSteps(int tableNo, int playerNo, const QList<ChargeStep>& steps);

private:
    QLabel* m_title = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_total = nullptr;
};
