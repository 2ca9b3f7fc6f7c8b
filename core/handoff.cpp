#include "core/handoff.h"

#include "core/globals.h"

void setHandOff(Globals& globals, const HandOff& handOff)
{
    globals.saleTableNo = handOff.tableNo;
    globals.salePlayerNo = handOff.playerNo;
    globals.saleTableCost = handOff.tableCost;
}

HandOff takeHandOff(Globals& globals)
{
    const HandOff handOff{globals.saleTableNo, globals.salePlayerNo, globals.saleTableCost};
    setHandOff(globals, HandOff());
    return handOff;
}
