#include "core/handoff.h"

#include "core/globals.h"

void setHandOff(Globals& globals, const HandOff& handOff)
{
    globals.saleTableNo = handOff.tableNo;
    globals.salePlayerNo = handOff.playerNo;
    globals.saleTableCost = handOff.tableCost;
    globals.saleMinimumCharge = handOff.minimumCharge;
    globals.salePlayers = handOff.players;
    globals.saleTimeAt = handOff.at;
    globals.salePlayerCosts = handOff.playerCosts;
    globals.salePlayerTopUps = handOff.playerTopUps;
}

HandOff takeHandOff(Globals& globals)
{
    const HandOff handOff{globals.saleTableNo, globals.salePlayerNo, globals.saleTableCost,
                          globals.saleMinimumCharge, globals.salePlayers,
                          globals.saleTimeAt, globals.salePlayerCosts,
                          globals.salePlayerTopUps};
    setHandOff(globals, HandOff());
    return handOff;
}
