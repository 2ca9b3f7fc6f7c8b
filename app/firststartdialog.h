#pragma once

#include <QDialog>

#include "app/firststart.h"

class Dialogs;
class HallFormatFields;
class QCheckBox;
class QLineEdit;
class QSpinBox;
struct ServerConfig;

// The short set-up asked on the very first start, before tavoro.mdb exists.
class FirstStartDialog : public QDialog
{
    Q_OBJECT
public:
    // filePath: where the new file will be made, named in full so that a start from the wrong
    // folder is noticed before anything is created.
    FirstStartDialog(Dialogs& dialogs, const QString& filePath, QWidget* parent = nullptr);
    // On a shared server the tables are made in its database, which is named instead.
    FirstStartDialog(Dialogs& dialogs, const ServerConfig& server, QWidget* parent = nullptr);

    FirstStartAnswers answers() const;
    // Checks the answers; shows the first problem and keeps the dialog open.
    void accept() override;

private:
    FirstStartDialog(Dialogs& dialogs, const QString& intro, const QString& place,
                     const QString& advice, QWidget* parent);
    QLineEdit* field(const QString& name, int maxLength = 0, bool secret = false);

    Dialogs& m_dialogs;
    QLineEdit* m_name;
    QLineEdit* m_street;
    QLineEdit* m_city;
    QLineEdit* m_state;
    QLineEdit* m_zip;
    QLineEdit* m_phone;
    QLineEdit* m_misc;
    QCheckBox* m_hasTax;
    QLineEdit* m_taxRate;
    QLineEdit* m_till;
    QLineEdit* m_startingCash;
    QLineEdit* m_employeeId;
    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    QLineEdit* m_password;
    QLineEdit* m_passwordAgain;
    QSpinBox* m_tables;
    QLineEdit* m_rate;
    HallFormatFields* m_format;
};
