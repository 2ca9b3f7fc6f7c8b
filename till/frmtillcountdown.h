#pragma once

#include <array>
#include <optional>

#include <QWidget>

#include "data/currency.h"
#include "till/tillcount.h"
#include "ui/controlarray.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class MaskedField;
class ReprintPanel;
struct Services;

// The till count-down: the operator counts a till that is not the workstation's own,
// denomination by denomination, then the checks and the card slips; the screen shows the
// variance and the deposit, and Y stores the count, resets the till and prints the report.
// Driven from the keyboard; the screen sees every key before its fields do.
// One instance, kept by till management; closing it hides it, and it opens again in its
// initial state.
class frmTillCountDown : public QWidget
{
    Q_OBJECT
public:
    enum class Phase { WaitingForTill, Counting, Confirming };

    frmTillCountDown(Services& services, QWidget* owner);
    ~frmTillCountDown() override;

    // Shows the screen: brought to the front when it is open, otherwise in its initial state.
    void showScreen();
    Phase phase() const { return m_phase; }

    void checkTill();
    // Esc in an entry field: asks, and on Yes throws the count away.
    void stopCountDown();
    void showResults();
    // Y: the count is stored, the till reset and the report printed; the screen closes.
    void confirmCount();
    // N: back to the entry fields with everything typed kept.
    void reviseCount();
    void openReprint();
    void printReport(std::optional<qint32> recordNumber);

    ReprintPanel& reprintPanel() { return *m_picReprint; }
    const DenominationCounts& counts() const { return m_count.counts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct AmountField
    {
        PaymentMethod method;
        QLineEdit* field;
    };

    void buildScreen();
    QWidget* buildCountColumn(const QString& title, const QString& quantityLabel, int first,
                              int last);
    QWidget* buildTillStats();
    QWidget* buildResults();
    void resetToInitialState();
    bool previewKey(QWidget* target, QKeyEvent* key);
    void onFieldFocusIn(QWidget* field, Qt::FocusReason reason);
    void onFieldFocusOut(QWidget* field);
    void focusQuantity(int index);
    void beginCount(const TillRow& till);
    // The till's own figures, and the totals the results are worked out against.
    void showTillFigures(const TillRow& till);
    void setEntryFieldsEnabled(bool enabled);
    void showCashCount();
    void setResultLabels(const QString& text);
    // Where the field is among m_amountFields, or -1.
    int amountFieldIndex(const QObject* field) const;
    void takeAmount(const AmountField& amount);

    Services& m_services;
    Phase m_phase = Phase::WaitingForTill;

    QAction* m_mnuQuit = nullptr;
    QAction* m_mnuReprint = nullptr;
    QLineEdit* m_txtTillNo = nullptr;
    ControlArray<MaskedField> m_mskQuantity{QStringLiteral("mskQuantity")};
    ControlArray<QLabel> m_lblAmount{QStringLiteral("lblAmount")};
    // The fields of the tenders counted as one amount (txtChecks, txtCredit), in the order
    // Enter visits them after the bills and coins.
    QList<AmountField> m_amountFields;
    // By tender: its figure (lblChecks), what was counted of it (lblChecksCounted) and its
    // deposit (lblCheckDeposit); nullptr where the screen shows none.
    std::array<QLabel*, kTenderCount> m_lblFigure{};
    std::array<QLabel*, kTenderCount> m_lblCounted{};
    std::array<QLabel*, kTenderCount> m_lblDeposit{};

    QLabel* m_lblTillTotal = nullptr;
    QLabel* m_lblStarting = nullptr;
    QLabel* m_lblPaidInOut = nullptr;
    QLabel* m_lblTotalSales = nullptr;

    QLabel* m_lblTillCounted = nullptr;
    QLabel* m_lblLessStarting = nullptr;
    QLabel* m_lblSalesCounted = nullptr;
    QLabel* m_lblVariance = nullptr;
    QLabel* m_lblTotalDeposit = nullptr;

    QLabel* m_lblWhatToDo = nullptr;
    QLabel* m_lblCorrect = nullptr;
    ReprintPanel* m_picReprint = nullptr;

    // The count under way: the till number as typed when the till was accepted, the till as
    // its figures show it, and what has been counted.
    TillCount m_count;
};
