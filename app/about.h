#pragma once

#include <QString>

// The text of "About Tavoro": the version, the licence and where its full text is, and the
// libraries the program is built on with their licences.
QString aboutText();
