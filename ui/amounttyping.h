#pragma once

class QLineEdit;

// A money or number box typed the hall's way: digits and one decimal point ("." or the hall's
// separator). Any other character, or a second point, typed by the operator empties the box,
// so nothing half-read is ever taken as the amount ("12000,50" is never 50). Text the program
// puts there itself is left alone.
void clearOnBadAmountCharacter(QLineEdit* field);
