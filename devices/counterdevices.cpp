/*
 * Turns receipt lines, drawer pulses and display texts into ESC/POS bytes and queues them on one
 * EscPosPrinter per device. The setup last given to reconfigure() decides which devices exist, and
 * a null pointer stands for one that is not set up. Paper width and code page are read from that
 * setup at each call, so changing them alone rebuilds no device.
 */
#include "devices/counterdevices.h"

#include "devices/customerdisplay.h"
#include "devices/escpos.h"
#include "devices/escposdocument.h"

CounterDevices::CounterDevices(const CounterSetup& setup, QObject* parent,
                               EscPosPrinter::Timing timing)
    : QObject(parent), m_timing(timing)
{
    reconfigure(setup);
}

CounterDevices::~CounterDevices() = default;

void CounterDevices::reconfigure(const CounterSetup& setup)
{
    // Both comparisons must come before m_setup is overwritten, or no change would be seen. The
    // second half of each builds a device that is set up but does not exist yet, as on the
    // constructor's call.
    const bool displayMoved = !(setup.customerDisplay == m_setup.customerDisplay)
                              || (setup.customerDisplay.isSet() && !m_display);
    const bool printerMoved = !(setup.receiptPrinter == m_setup.receiptPrinter)
                              || (setup.receiptPrinter.isSet() && !m_receiptPrinter);
    m_setup = setup;
    if (printerMoved) {
        // Destroyed first, because assigning the new printer directly would construct it while the
        // old one still existed.
        m_receiptPrinter.reset();
        if (setup.receiptPrinter.isSet())
            m_receiptPrinter = std::make_unique<EscPosPrinter>(setup.receiptPrinter, m_timing);
    }
    if (displayMoved) {
        m_display.reset();
        // A replaced display starts afresh, so its first failure is told even if the old one was
        // already failing.
        m_displayFailing = false;
        if (setup.customerDisplay.isSet())
            m_display = std::make_unique<EscPosPrinter>(setup.customerDisplay, m_timing);
    }
}

int CounterDevices::receiptColumns() const
{
    return ::receiptColumns(m_setup.paperWidth);
}

CodePage CounterDevices::codePage() const
{
    // A table number without a known code page falls back to Pc437.
    return codePageOfTable(m_setup.codePageTable).value_or(CodePage::Pc437);
}

void CounterDevices::printOnReceiptPrinter(const QList<PrintLine>& lines,
                                           std::function<void(const PrintOutcome&)> done)
{
    if (!m_receiptPrinter) {
        // Without a printer, done runs before this call returns.
        if (done)
            done({PrintOutcome::Kind::Unreachable, tr("No printer is set up."), false});
        return;
    }
    m_receiptPrinter->send(escPosDocument(lines, codePage()), true, std::move(done));
}

void CounterDevices::openCashDrawer()
{
    if (!m_receiptPrinter)
        return;
    m_receiptPrinter->send(EscPos::kickDrawer(), false, [this](const PrintOutcome& outcome) {
        if (outcome.kind != PrintOutcome::Kind::Printed)
            emit trouble(tr("The cash drawer did not open: %1").arg(outcome.detail));
    });
}

void CounterDevices::showOnDisplay(const QString& top, const QString& bottom)
{
    if (!m_display)
        return;
    m_display->sendLatest(customerDisplayBytes(top, bottom, codePage()),
                          [this](const PrintOutcome& outcome) {
                              const bool failing = outcome.kind != PrintOutcome::Kind::Printed;
                              // Told once when it stops answering, not at every line.
                              if (failing && !m_displayFailing)
                                  emit trouble(tr("The customer display does not "
                                                  "answer: %1")
                                                   .arg(outcome.detail));
                              // Success clears the mark: of the outcomes fail, fail, printed,
                              // fail, the first and fourth are told.
                              m_displayFailing = failing;
                          });
}
