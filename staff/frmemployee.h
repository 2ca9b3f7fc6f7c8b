#pragma once

#include <QWidget>

#include "data/audit.h"
#include "staff/employeestore.h"
#include "ui/controlarray.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Services;

// The employee screen: personal data, pay, rights and password of the hall's employees.
// The main screen creates it once and shows it again and again; "&Close" only hides it, so
// whatever it holds, a half-finished edit included, is still there the next time.
class frmEmployee : public QWidget
{
    Q_OBJECT
public:
    frmEmployee(Services& services, QWidget* owner);

    void populateEmployeeList();
    void resetEmployeeScreen();
    void confirmStopEditing();
    // Checks the fields, completing some of them; shows the first problem and puts the
    // focus there. True when every field is acceptable.
    bool validateEmployeeInfo();

    const QString& editingEmployeeId() const { return m_editingEmployeeId; }
    // The employee let through to this screen the last time; the audit trail names him for
    // the changes made here.
    void setAuthorizedEmployee(const QString& employeeID) { m_authorizedEmployee = employeeID; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { Idle, Adding, Editing, Deleting };

    AuditStamp stamp() const;

    void buildControls();
    QWidget* buildPersonalFrame();
    QWidget* buildSecurityFrame();
    QFrame* actionRectangle(QPushButton* button, const QColor& fill, const QColor& border);
    void buildChooser();
    void centreChooser();

    void onAddNewEmployee();
    void onEditEmployee();
    void onDeleteEmployee();
    void onChooserOk();
    void onAdd();
    void onApplyChanges();
    void onDelete();

    void openChooser(const QString& heading);
    void refuseChosenId();
    void setEntryEnabled(bool enabled);
    void enterModeButtons(Mode mode);
    void showEntry(const EmployeeEntry& entry);
    EmployeeEntry entryOnScreen() const;
    void focusField(int field, int selectLength);
    void showDatabaseError(const QString& text);
    // Another desk stored the ID typed here after it was checked: told, and the ID selected.
    void refuseIdTakenMeanwhile(const QString& text);
    // Another desk changed the employee since he was chosen: told, and shown as stored now.
    void showChangedMeanwhile(const QString& text);

    bool personalFieldKey(int index, int code);
    bool rightsBoxKey(int index, int code);
    bool passwordKey(int code);
    bool chooserKey(int code);

    Services& m_services;
    QString m_authorizedEmployee;
    Mode m_mode = Mode::Idle;
    QString m_editingEmployeeId;
    // The employee as read when chosen: his change is refused if the stored one differs.
    std::optional<EmployeeEntry> m_loadedEntry;
    bool m_opened = false;

    ControlArray<QLineEdit> m_txtEmpInfo{QStringLiteral("txtEmpInfo")};
    ControlArray<QCheckBox> m_chkSecurity{QStringLiteral("chkSecurity")};
    QLineEdit* m_txtPassword = nullptr;

    QPushButton* m_cmdClose = nullptr;
    QPushButton* m_cmdAddNew = nullptr;
    QPushButton* m_cmdDeleteEmployee = nullptr;
    QPushButton* m_cmdEditEmployee = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdApply = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QFrame* m_shpAdd = nullptr;
    QFrame* m_shpApply = nullptr;
    QFrame* m_shpDelete = nullptr;

    QFrame* m_picChooseEmployee = nullptr;
    QLabel* m_lblWhatEmployee = nullptr;
    QLineEdit* m_txtEmployeeToGet = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QListWidget* m_lstEmployee = nullptr;
};
