#pragma once

#include <QColor>

// Colours are stored as 24-bit values with red in the low byte (0x00BBGGRR).
inline QColor colorFromStored(qint64 stored)
{
    return QColor(static_cast<int>(stored & 0xFF), static_cast<int>((stored >> 8) & 0xFF),
                  static_cast<int>((stored >> 16) & 0xFF));
}

inline qint32 storedFromColor(const QColor& color)
{
    return static_cast<qint32>(color.red() | (color.green() << 8) | (color.blue() << 16));
}
