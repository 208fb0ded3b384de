// The computer player's objectives 1..42: most are the country of the
// nation with the same number, some are tied to fixed hexes.
#pragma once

// The side an objective belongs to, as a setup-order code: callers treat 1
// as Allied, 2 as Axis and any other value as neither.
int objective_side(int objective);
