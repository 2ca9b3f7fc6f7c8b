#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>

#include "core/countersetup.h"
#include "devices/escposcodepage.h"
#include "devices/escposprinter.h"
#include "ui/reportprinter.h"

// What this workstation's counter is wired to, as its setup says: the receipt printer with
// the cash drawer on it, and the customer display. Everything here returns at once; the devices are driven on their own
// threads and a device that fails is told through trouble(), for a mark on the screen.
class CounterDevices : public QObject
{
    Q_OBJECT
public:
    explicit CounterDevices(const CounterSetup& setup, QObject* parent = nullptr,
                            EscPosPrinter::Timing timing = {});
    ~CounterDevices() override;

    // Takes a changed setup: devices that moved are reached at their new address.
    void reconfigure(const CounterSetup& setup);
    const CounterSetup& setup() const { return m_setup; }

    bool hasReceiptPrinter() const { return m_receiptPrinter != nullptr; }
    int receiptColumns() const;
    CodePage codePage() const;

    // Lines laid out for receiptColumns(), printed and cut; the printer's status is asked
    // first. done runs once the printer has taken them or refused.
    void printOnReceiptPrinter(const QList<PrintLine>& lines,
                               std::function<void(const PrintOutcome&)> done);
    // The pulse that opens the drawer attached to the receipt printer; nothing without one.
    void openCashDrawer();

    bool hasCustomerDisplay() const { return m_display != nullptr; }
    // The two lines the customer display shows from now on (cut to its twenty columns);
    // nothing without one. Only the newest of lines sent in quick succession is sure to be
    // shown.
    void showOnDisplay(const QString& top, const QString& bottom);

signals:
    void trouble(const QString& text);

private:
    CounterSetup m_setup;
    EscPosPrinter::Timing m_timing;
    std::unique_ptr<EscPosPrinter> m_receiptPrinter;
    std::unique_ptr<EscPosPrinter> m_display; // a display takes ESC/POS over its serial line
    bool m_displayFailing = false;
};
