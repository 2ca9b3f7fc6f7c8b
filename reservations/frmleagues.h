#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTreeWidget;
struct Services;

// The leagues and their weekly nights: the fields take a new league or a change of the
// chosen one (Enter from field to field, on the last one storing it); on the list, Enter
// brings the chosen league into the fields, X removes it, N starts a new one, Esc closes. A
// night is cancelled alone on the reservations screen.
class frmLeagues : public QWidget
{
    Q_OBJECT
public:
    frmLeagues(Services& services, QWidget* owner);
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void store();
    void bringIntoFields();
    void removeChosen();
    void clearFields();

    Services& m_services;
    qint64 m_editing = 0;
    QTreeWidget* m_lstLeagues = nullptr;
    QLabel* m_lblEditing = nullptr;
    QLineEdit* m_txtName = nullptr;
    QLineEdit* m_txtTables = nullptr;
    QLineEdit* m_txtDays = nullptr;
    QLineEdit* m_txtStart = nullptr;
    QLineEdit* m_txtEnd = nullptr;
    QLineEdit* m_txtFirstDate = nullptr;
    QLineEdit* m_txtLastDate = nullptr;
    QLineEdit* m_txtRatePeriod = nullptr;
};

// "2,3" or "2 3" as table numbers; empty when any part is not a number.
QList<int> tablesTyped(const QString& text);

void openLeagues(Services& services, QWidget* owner);
