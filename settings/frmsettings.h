#pragma once

#include <QWidget>

#include "data/audit.h"
#include "settings/settingsinput.h"
#include "ui/controlarray.h"

class HallFormatFields;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct Services;
struct CounterSetup;
struct HallSettings;

// The owner's settings: the business lines, tax, the floor's colour, the opening hours, the
// receipt, printer and PDF options, the minimum charge and backups, this workstation's counter
// devices, the bar's and the kitchen's order printers, and the tills. Save stores the
// settings as one transaction; the order printers and the tills are changed one at a time
// with their own buttons, each change stored at once.
class frmSettings : public QWidget
{
    Q_OBJECT
public:
    // employeeID: who was authorized to open the screen; the audit trail names him.
    frmSettings(Services& services, QWidget* owner, const QString& employeeID = QString());

    // Reads the stored settings and the tills into the screen.
    void load();
    void save();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Closing with changes not saved asks first.
    void closeEvent(QCloseEvent* event) override;

private:
    AuditStamp stamp() const;
    QWidget* buildBusiness();
    QWidget* buildHours();
    QWidget* buildReservations();
    QWidget* buildOutput();
    QWidget* buildCounter();
    void showCounter(const CounterSetup& setup);
    void receiptConnectionChosen();
    QWidget* buildOrderPrinters();
    void fillOrderPrinters();
    void setOrderPrinter();
    void removeOrderPrinter();
    QWidget* buildFormat();
    QWidget* buildTills();
    void fillPrinters(QComboBox* box, const QString& stored);
    void showColor();
    void chooseColor();
    void fillTills(const QString& select = QString());
    void tillSelected();
    void addTill();
    void changeTill();
    void removeTill();
    void signTillOut();
    // The till chosen in the list; none, after telling the operator to choose one.
    const QTreeWidgetItem* chosenTill();
    void refuse(const QString& problem, QWidget* field);
    SettingsInput typed() const;

    Services& m_services;
    QString m_employeeID;
    QLineEdit* m_txtBusinessName = nullptr;
    QLineEdit* m_txtBusinessStreet = nullptr;
    QLineEdit* m_txtBusinessCity = nullptr;
    QLineEdit* m_txtBusinessState = nullptr;
    QLineEdit* m_txtBusinessZip = nullptr;
    QLineEdit* m_txtBusinessPhone = nullptr;
    QLineEdit* m_txtBusinessMisc = nullptr;
    QCheckBox* m_chkHasTax = nullptr;
    QLineEdit* m_txtTaxRate = nullptr;
    QPushButton* m_cmdFloorColor = nullptr;
    QFrame* m_picFloorColor = nullptr;
    int m_floorColor = 0;
    ControlArray<QLineEdit> m_txtOpens;
    ControlArray<QLineEdit> m_txtCloses;
    ControlArray<QCheckBox> m_chkClosed;
    QLineEdit* m_txtReservationLead = nullptr;
    QLineEdit* m_txtNoShowGrace = nullptr;
    QCheckBox* m_chkPrintReceipt = nullptr;
    QComboBox* m_cboReceiptPrinter = nullptr;
    QComboBox* m_cboReportPrinter = nullptr;
    QCheckBox* m_chkAlwaysPdf = nullptr;
    QLineEdit* m_txtPdfFolder = nullptr;
    QCheckBox* m_chkApplyMinimumCharge = nullptr;
    QCheckBox* m_chkBackupsEnabled = nullptr;
    QLineEdit* m_txtBackupsToKeep = nullptr;
    QComboBox* m_cboReceiptConnection = nullptr;
    QLineEdit* m_txtReceiptAddress = nullptr;
    QComboBox* m_cboPaperWidth = nullptr;
    QComboBox* m_cboCodePage = nullptr;
    QCheckBox* m_chkTillReportOnPrinter = nullptr;
    QLineEdit* m_txtCustomerDisplay = nullptr;
    QCheckBox* m_chkScanAddsOne = nullptr;
    QTreeWidget* m_lstOrderPrinters = nullptr;
    QLineEdit* m_txtOrderGroup = nullptr;
    QLineEdit* m_txtOrderPrinter = nullptr;
    HallFormatFields* m_format = nullptr;
    QTreeWidget* m_lstTills = nullptr;
    QLineEdit* m_txtTillNo = nullptr;
    QLineEdit* m_txtStartingCash = nullptr;
    QPushButton* m_cmdAddTill = nullptr;
    QPushButton* m_cmdChangeTill = nullptr;
    QPushButton* m_cmdRemoveTill = nullptr;
    QPushButton* m_cmdSignOutTill = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    SettingsInput m_loaded; // as the screen showed the stored settings
    bool m_saved = false;
};

// Opens a new settings screen owned by owner, filled from the file, and makes it active.
void openSettings(Services& services, QWidget* owner, const QString& employeeID = QString());
