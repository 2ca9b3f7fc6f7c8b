#pragma once

// A table takes 1 to 9 players: the sign-in's rows, the status panel's rows and the hourly
// rates by head-count (rate1..rate9 of tblPoolTableSettings) all come to this many.
inline constexpr int kMaxPlayersAtTable = 9;
