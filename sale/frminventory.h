#pragma once

#include <QList>
#include <QWidget>

#include "data/audit.h"
#include "sale/inventory.h"
#include "ui/controlarray.h"

struct Services;
class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;

// Inventory maintenance: add an item, load one by its code to change or remove it, add to or
// subtract from its stock, and give it barcodes or take them away. The seven fields txtItemInfo(0..6) map onto the columns of
// tblItem by position. The screen closes as soon as the operator moves to another screen.
class frmInventory : public QWidget
{
    Q_OBJECT
public:
    // employeeID: who was authorized to open the screen; the audit trail names him for
    // every change made here.
    frmInventory(Services& services, QWidget* owner, const QString& employeeID = QString());
    ~frmInventory() override;

    QLineEdit* field(int index) const { return m_fields.at(index); }
    ItemEntry entry() const;
    bool editMode() const { return m_editMode; }

    void add();
    void edit();
    void addItem();
    void loadItemForEdit();
    void applyChanges();
    void removeItem();
    void addToInventory();
    void subtractFromInventory();
    void searchList();
    void resetInventoryScreen();
    // The loaded item's barcodes: the typed one added, the chosen one removed.
    void addBarcode();
    void removeBarcode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adjustInventory(int sign);
    void showNoMatch(const QString& code);
    void focusField(int index);
    // The stock buttons and their menu items follow each other.
    void setStockAdjustable(bool adjustable);
    void placeSearchList();
    void showBarcodes();
    void setBarcodesEditable(bool editable);
    AuditStamp stamp() const;

    Services& m_services;
    QString m_employeeID;
    ControlArray<QLineEdit> m_fields{QStringLiteral("txtItemInfo")};
    QWidget* m_content = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdApplyChanges = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdInvAdd = nullptr;
    QPushButton* m_cmdInvSub = nullptr;
    QAction* m_mnuAddTo = nullptr;
    QAction* m_mnuSubtractFrom = nullptr;
    QList<QAction*> m_menuCommands;
    QListWidget* m_lstItems = nullptr;
    QListWidget* m_lstBarcodes = nullptr;
    QLineEdit* m_txtBarcode = nullptr;
    QPushButton* m_cmdAddBarcode = nullptr;
    QPushButton* m_cmdRemoveBarcode = nullptr;
    QString m_barcodeItem; // the stored code of the item whose barcodes are shown
    bool m_editMode = false;
    bool m_widened = false;
};
