#pragma once

#include <optional>

#include <QString>

#include "data/hallformat.h"

// The hall format as its fields hold it: the currency code and symbol as typed, the rest
// chosen from lists.
struct HallFormatInput
{
    QString currencyCode;
    QString currencySymbol;
    HallFormat chosen; // every choice but the two typed texts

    bool operator==(const HallFormatInput&) const = default;
};

// The format to store, or the first thing wrong with it: the message for the operator and
// the objectName of the field to correct.
struct HallFormatCheck
{
    std::optional<HallFormat> format;
    QString problem;
    QString field;
};

HallFormatCheck checkHallFormat(const HallFormatInput& input);
