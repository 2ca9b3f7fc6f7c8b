/*
 * Holds at most one hand-off in the shared globals; setting replaces it, taking returns a copy and
 * clears it.
 */
#include "core/handoff.h"

#include "core/globals.h"

void setHandOff(Globals& globals, const HandOff& handOff)
{
    if (handOff.tableNo == 0)
        globals.saleHandOff.reset();
    else
        globals.saleHandOff = handOff;
}

HandOff takeHandOff(Globals& globals)
{
    const HandOff handOff = globals.saleHandOff.value_or(HandOff());
    globals.saleHandOff.reset();
    return handOff;
}
