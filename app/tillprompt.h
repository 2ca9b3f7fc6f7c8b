#pragma once

class QWidget;
struct Services;

// Asks for a till until one on file is assigned; stores the answer of every pass in
// tblSettings. Returns false when the operator chose to end the program instead.
bool runTillPrompt(Services& services, QWidget* parent);
