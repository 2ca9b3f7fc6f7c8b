#pragma once

#include <QByteArray>
#include <QList>
#include <QModbusTcpServer>
#include <QString>
#include <QTcpServer>

// Real protocol peers on this machine for the light controllers' tests.

// A port on the loopback that nothing listens on at the moment it is picked.
quint16 freeLoopbackPort();

// A Modbus TCP relay module: a server on the loopback with 32 coils, unit ID 1.
class ModbusPeer
{
public:
    ModbusPeer();
    ~ModbusPeer();
    quint16 port() const { return m_port; }
    bool coil(int n) const;
    // The module restarted: every coil off.
    void allOff();
    void stop();
    bool start();

private:
    QModbusTcpServer m_server;
    quint16 m_port = 0;
};

// The serial line of a USB relay board: a pseudo-terminal pair; the driver opens the slave,
// the test reads what arrives on the master.
class PtyPeer
{
public:
    PtyPeer();
    ~PtyPeer();
    QString portName() const { return m_slaveName; }
    // Everything written to the board so far (read without blocking).
    QByteArray received();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slaveName;
    QByteArray m_received;
};

// A network relay: an HTTP server on the loopback that answers every GET 200 "OK", or never
// answers (silent) while still taking the connection.
class HttpPeer
{
public:
    explicit HttpPeer(bool silent = false);
    quint16 port() const { return m_server.serverPort(); }
    QStringList paths() const { return m_paths; } // the request paths, in order

private:
    QTcpServer m_server;
    QStringList m_paths;
    bool m_silent = false;
};
