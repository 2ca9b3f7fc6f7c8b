#pragma once

#include <QByteArray>
#include <QString>

#include "devices/escposcodepage.h"

// The commands of the ESC/POS set that a receipt, a kitchen ticket and the cash drawer need,
// as bytes. Nothing here talks to a printer.
namespace EscPos {

QByteArray initialize();                    // ESC @: the printer's defaults, buffer cleared
QByteArray selectCodePage(CodePage page);   // ESC t n
QByteArray alignCentre(bool centre);        // ESC a 1 / ESC a 0
QByteArray doubleSize(bool on);             // GS ! 0x11 / GS ! 0
QByteArray bold(bool on);                   // ESC E 1 / ESC E 0
QByteArray feedAndCut();                    // GS V 66 n: feed to the cutter, then a partial cut
// ESC p m t1 t2: a pulse on the drawer connector's pin 2 (m = 0), 50 ms on, 500 ms off.
QByteArray kickDrawer();

// DLE EOT n, the real-time status queries; each is answered by one byte.
enum class StatusQuery : char { Printer = 1, Offline = 2, Error = 3, PaperSensor = 4 };
QByteArray statusQuery(StatusQuery which);

} // namespace EscPos

// What the answers to the offline and the paper sensor queries tell.
struct PrinterCondition
{
    bool coverOpen = false;
    bool paperOut = false;

    bool ready() const { return !coverOpen && !paperOut; }
};

// A status byte has bit 1 and bit 4 set and bit 0 and bit 7 clear; anything else is not an
// answer (a printer that echoes or sends other data).
bool isStatusByte(char byte);
PrinterCondition conditionFrom(char offlineStatus, char paperStatus);
