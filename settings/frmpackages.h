#pragma once

#include <QList>
#include <QWidget>

#include "accounts/packages.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
struct Services;

// The settings screen's list of the packages of hours the sale screen sells to members: each
// with its name, its hours, its price and the days its hours stay valid (0: they never
// expire). The list changes on the screen; Save stores it as one transaction. What was sold
// already keeps the hours, price and expiry it was sold with.
class frmPackages : public QWidget
{
    Q_OBJECT
public:
    frmPackages(Services& services, QWidget* owner, const QString& employeeID = QString());

    void load();
    bool save();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showList();
    void packageChosen();
    void putPackage();
    void removePackage();
    bool refuse(const QString& problem, QWidget* field);

    Services& m_services;
    QString m_employeeID;
    QList<HoursPackage> m_list;   // as the list shows it
    QList<HoursPackage> m_loaded; // as stored when the screen was filled
    bool m_saved = false;

    QTreeWidget* m_lstPackages = nullptr;
    QLineEdit* m_txtName = nullptr;
    QLineEdit* m_txtHours = nullptr;
    QLineEdit* m_txtPrice = nullptr;
    QLineEdit* m_txtDays = nullptr;
    QPushButton* m_cmdPut = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdClose = nullptr;
};

void openPackages(Services& services, QWidget* owner, const QString& employeeID);
