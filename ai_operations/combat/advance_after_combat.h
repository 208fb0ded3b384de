// The computer's units moving into a hex its attack emptied: the advance
// after combat, the armour that breaks through, and the test of one unit.
#pragma once

class progress_guard;
struct stack_rec;

// Queues the click of the next unit to advance into the attacked hex, or
// Done when the hex has what it needs or nobody fits.
void ai_advance_after_combat(progress_guard* guard = nullptr);
// Queues the click of the next armour ordered to exploit through the
// attacked hex, or Done when none is left.
void ai_advance_exploiters_after_combat();
// Ground units the computer wants in the hex after an advance: room is
// left for the armour waiting to exploit through it.
int advance_unit_limit(int nation, int x, int y);
// Units within two hexes holding an order to exploit into the hex.
int count_exploiters_near(int x, int y);
// The controlling nation of the first outlined unit next to the hex; 0
// when none.
int attacking_nation_near(int x, int y);
// The unit of (x, y), a neighbour of the attacked hex, that advances in
// the mode (10: only from an over-stacked hex; 2: not from a hex next to an
// enemy major; 0: not the last unit of such a hex; 1: the last one too), or
// null. The unit is left on top of its hex.
stack_rec* pick_advancing_unit(int x, int y, int mode, int limit, progress_guard* guard = nullptr);
// The top unit of (x, y) may advance into the attacked hex (in attrition
// the first marked hex).
bool unit_fits_advance_hex(int x, int y);
