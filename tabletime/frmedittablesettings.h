#pragma once

#include <QColor>
#include <QDialog>

#include "ui/controlarray.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
struct Services;

// The rate dialog of one table: the hourly rates for 1 to 9 players,
// the minimum charge per player and the table's colour. Opened through editTableSettings();
// tests call load() and drive a shown instance.
class frmEditTableSettings : public QDialog
{
    Q_OBJECT
public:
    // employeeID: who was authorized for layout mode; the audit trail names him.
    frmEditTableSettings(Services& services, QWidget* owner, int tableNo,
                         const QString& employeeID = QString());

    // Reads the table's row into the fields. When the row is missing it says so and returns
    // false; the dialog is then not to be shown.
    bool load();
    void save();
    QColor shownColor() const { return m_color; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changeColor();
    void showColor(const QColor& color);
    void checkCharacters(int index);
    void reportMissingRow();
    void focusAmount(int index);

    Services& m_services;
    QString m_employeeID;
    qint16 m_tableNo;
    ControlArray<QLineEdit> m_txtAmount{QStringLiteral("txtAmount")};
    QLabel* m_lblTableX;
    QFrame* m_shpTableColor;
    QPushButton* m_cmdChangeColor;
    QPushButton* m_cmdSave;
    QPushButton* m_cmdCancel;
    QColor m_color;
};

// Opens the rate dialog of the table modally over owner; nothing opens when the table has no
// settings row (the dialog has said so).
void editTableSettings(Services& services, QWidget* owner, int tableNo,
                       const QString& employeeID = QString());
