#pragma once

#include <array>

#include <QWidget>

#include "tabletime/rateperiodinput.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Services;

// The hall's rate periods: the list in the order the rules win, and the fields of the one
// chosen. New empties the fields for a new rule, Save stores the fields (a rule chosen from
// the list is changed), Remove and Move Up / Move Down change the list. A change applies
// from the moment it is stored: the table time played before it keeps its price.
class frmRatePeriods : public QWidget
{
    Q_OBJECT
public:
    // employeeID: who was authorized to open the screen; the audit trail names him.
    frmRatePeriods(Services& services, QWidget* owner, const QString& employeeID = QString());

    void load(qint64 select = 0);
    void newPeriod();
    void save();
    void removePeriod();
    void move(int step);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPeriod(int row);
    void fill(const RatePeriodInput& input);
    RatePeriodInput typed() const;
    void refuse(const RatePeriodRefusal& refusal);
    void enableFields();
    qint64 selectedId() const;

    Services& m_services;
    QString m_employeeID;
    QList<RatePeriod> m_periods;
    qint64 m_editingId = 0;

    QListWidget* m_lstRatePeriods = nullptr;
    QLineEdit* m_txtPeriodName = nullptr;
    std::array<QCheckBox*, 8> m_chkDay{};
    QLineEdit* m_txtStartTime = nullptr;
    QLineEdit* m_txtEndTime = nullptr;
    QLineEdit* m_txtFirstDate = nullptr;
    QLineEdit* m_txtLastDate = nullptr;
    QCheckBox* m_chkAllTables = nullptr;
    QLineEdit* m_txtTables = nullptr;
    QCheckBox* m_chkMembersOnly = nullptr;
    QCheckBox* m_chkUsePercent = nullptr;
    QLineEdit* m_txtPercent = nullptr;
    std::array<QLineEdit*, RatePeriod::kMaxPlayers + 1> m_txtRate{};
};

// Opens the screen (Utilities > Rate Periods, once the tableManagement right is granted).
void openRatePeriods(Services& services, QWidget* owner, const QString& employeeID);
