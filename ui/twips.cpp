/*
 * Both conversions read the primary screen's DPI afresh on each call.
 */
#include "ui/twips.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>

namespace {
double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

int twipsToPixels(double twips)
{
    // Rounds to nearest: at 96 DPI, 100 twips give 6.67, so 7 pixels.
    return static_cast<int>(std::lround(twips * logicalDpi() / 1440.0));
}

double pixelsToTwips(int pixels)
{
    return pixels * 1440.0 / logicalDpi();
}
