#include "devices/escpos.h"

namespace {

constexpr char kEsc = 0x1B;
constexpr char kGs = 0x1D;
constexpr char kDle = 0x10;
constexpr char kEot = 0x04;

QByteArray bytes(std::initializer_list<char> list)
{
    return QByteArray(list.begin(), static_cast<qsizetype>(list.size()));
}

} // namespace

namespace EscPos {

QByteArray initialize()
{
    return bytes({kEsc, '@'});
}

QByteArray selectCodePage(CodePage page)
{
    return bytes({kEsc, 't', static_cast<char>(escPosTableNumber(page))});
}

QByteArray alignCentre(bool centre)
{
    return bytes({kEsc, 'a', centre ? char(1) : char(0)});
}

QByteArray doubleSize(bool on)
{
    return bytes({kGs, '!', on ? char(0x11) : char(0)});
}

QByteArray bold(bool on)
{
    return bytes({kEsc, 'E', on ? char(1) : char(0)});
}

QByteArray feedAndCut()
{
    // Function B: the paper is fed by n lines' worth past the print head before the cut, so the
    // last line clears the cutter.
    return bytes({kGs, 'V', char(66), char(3)});
}

QByteArray kickDrawer()
{
    return bytes({kEsc, 'p', char(0), char(25), char(250)});
}

QByteArray statusQuery(StatusQuery which)
{
    return bytes({kDle, kEot, static_cast<char>(which)});
}

} // namespace EscPos

bool isStatusByte(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return (b & 0x93) == 0x12;
}

PrinterCondition conditionFrom(char offlineStatus, char paperStatus)
{
    const auto offline = static_cast<unsigned char>(offlineStatus);
    const auto paper = static_cast<unsigned char>(paperStatus);
    PrinterCondition condition;
    condition.coverOpen = (offline & 0x04) != 0;
    // Printing stopped at the paper end (offline bit 5), or the roll sensor finds none (bits 5
    // and 6 of the paper status).
    condition.paperOut = (offline & 0x20) != 0 || (paper & 0x60) != 0;
    return condition;
}
