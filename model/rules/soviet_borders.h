// Which countries border the USSR: the USSR may only declare war on its
// neighbours until it is free to attack Germany.
#pragma once

// A neighbour of the hex is Soviet, or belongs to a conquered country the
// USSR occupies; a hex of nation 14 or 18 also borders the USSR through any
// conquered neighbour while the USSR occupies nation 10.
bool hex_borders_ussr(int x, int y);
// Some hex of the nation (for East Europe, also any hex of the special
// area) borders the USSR.
bool borders_ussr(int nation);
