#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/countersetup.h"

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

// Spins the event loop until the condition holds or the deadline passes (generous: a loaded
// machine is slow, never wrong). Returns whether it held.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);

// What a thermal printer made of the bytes it was sent, read as the printer reads them.
struct EscPosPrintout
{
    struct Line
    {
        QString text;
        bool doubleSize = false;
        bool bold = false;
        int codePage = 0; // the ESC t table it was printed in
    };
    QList<Line> lines;       // each line ended by LF
    QByteArray rawText;      // the text bytes as sent, lines joined by LF
    int resets = 0;          // ESC @
    int cuts = 0;            // GS V
    int drawerKicks = 0;     // ESC p
    int statusQueries = 0;   // DLE EOT
    QStringList unknown;     // commands it does not know, in hex

    QStringList texts() const;
};

// Reads ESC/POS as a printer does, a piece at a time, and answers the real-time status queries
// (DLE EOT 1..4) as the printer's state says.
class EscPosReader
{
public:
    enum class State { Ready, PaperOut, CoverOpen, Silent };
    State state = State::Ready;

    // The bytes to send back for the piece.
    QByteArray feed(const QByteArray& bytes);
    const EscPosPrintout& printout() const { return m_printout; }
    const QByteArray& received() const { return m_received; }

private:
    QByteArray answer(char query) const;
    QByteArray m_pending;
    QByteArray m_received;
    EscPosPrintout m_printout;
    QByteArray m_lineBytes;
    bool m_doubleSize = false;
    bool m_bold = false;
    bool m_lineDouble = false;
    bool m_lineBold = false;
    int m_codePage = 0;
};

// A two-line, twenty-column customer display reading the ESC/POS display commands: what its
// two rows show now.
class DisplayReader
{
public:
    void feed(const QByteArray& bytes);
    QString row(int number) const { return m_rows[number - 1]; } // 1 or 2
    int updates() const { return m_clears; }                       // FF received

private:
    QByteArray m_pending;
    QString m_rows[2] = {QString(20, u' '), QString(20, u' ')};
    int m_row = 0;
    int m_column = 0;
    int m_codePage = 0;
    int m_clears = 0;
};

// The whole of one stream read at once (a device file's contents).
EscPosPrintout readEscPos(const QByteArray& bytes);

// A network receipt printer on the loopback: a TCP server on a free port of 127.0.0.1 that
// reads what every connection sends and answers the status queries.
class FakeNetworkPrinter : public QObject
{
public:
    FakeNetworkPrinter();
    ~FakeNetworkPrinter() override;

    DeviceAddress address() const;
    void setState(EscPosReader::State state) { m_reader.state = state; }
    // No longer listening (a printer switched off); listen() brings it back on the same port.
    void stop();
    bool listen();

    const EscPosPrintout& printout() const { return m_reader.printout(); }
    const QByteArray& received() const { return m_reader.received(); }
    int connections() const { return m_connections; }

private:
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    EscPosReader m_reader;
    int m_connections = 0;
};

// A serial line made of a pseudo-terminal pair: the program opens the slave side's name as its
// serial port; the test reads (and answers) on the master side.
class FakeSerialLine : public QObject
{
public:
    FakeSerialLine();
    ~FakeSerialLine() override;

    QString portName() const { return m_slaveName; }
    DeviceAddress address(int baud = 9600) const;
    EscPosReader& reader() { return m_reader; }
    const DisplayReader& display() const { return m_display; }
    const QByteArray& received() const { return m_reader.received(); }

private:
    void readMaster();
    int m_master = -1;
    int m_slave = -1;
    QString m_slaveName;
    QSocketNotifier* m_notifier = nullptr;
    EscPosReader m_reader;
    DisplayReader m_display;
};
