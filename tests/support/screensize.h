#pragma once

#include <QSize>
#include <QString>

// Tests that need the offscreen screen at a given size run in a child test process started on
// a screen of that size (the platform's screens are fixed when it starts).
//
// In the parent, runAtScreenSize starts this test binary again with only the named test, on a
// screen of `size` (framed windows, 96 dpi), and gives back the child's failures (empty when
// it passed). In the child, screenUnderTest() is that size; it is empty in an ordinary run.
QSize screenUnderTest();
QString runAtScreenSize(const QSize& size, const QString& testName);

// "1366x768"
QString sizeName(const QSize& size);
