#include "devices/counterdevices.h"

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
    const bool printerMoved = !(setup.receiptPrinter == m_setup.receiptPrinter)
                              || (setup.receiptPrinter.isSet() && !m_receiptPrinter);
    m_setup = setup;
    if (printerMoved) {
        m_receiptPrinter.reset();
        if (setup.receiptPrinter.isSet())
            m_receiptPrinter = std::make_unique<EscPosPrinter>(setup.receiptPrinter, m_timing);
    }
}

int CounterDevices::receiptColumns() const
{
    return ::receiptColumns(m_setup.paperWidth);
}

CodePage CounterDevices::codePage() const
{
    return codePageOfTable(m_setup.codePageTable).value_or(CodePage::Pc437);
}

void CounterDevices::printOnReceiptPrinter(const QList<PrintLine>& lines,
                                           std::function<void(const PrintOutcome&)> done)
{
    if (!m_receiptPrinter) {
        if (done)
            done({PrintOutcome::Kind::Unreachable, QStringLiteral("No printer is set up."), false});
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
            emit trouble(QStringLiteral("The cash drawer did not open: %1").arg(outcome.detail));
    });
}
