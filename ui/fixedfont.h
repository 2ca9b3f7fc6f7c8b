#pragma once

#include <QFont>

// A fixed-pitch font for lists and reports laid out in columns: "Courier New" when it is
// installed, otherwise the system's fixed font.
QFont fixedPitchFont(int pointSize);
