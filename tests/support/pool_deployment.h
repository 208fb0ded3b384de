// Takes a loaded scenario's force-pool units and stands them on the map, for
// tests and benchmarks that need units placed without playing the set-up.
#pragma once

struct stack_rec;

// Moves every unit of every force pool of nations 1..41 onto the on-map
// hexes its controlling nation holds, spread over them in turn; units whose
// controller holds no hex stay in their pool. Returns the number moved.
int deploy_pools_on_own_hexes();

// Takes the nation's largest counter of the kind out of its force pool,
// infantry only for ground units, controlled by the nation; null if none.
stack_rec* take_pool_unit(int nation, int kind);

// take_pool_unit, the unit then stood on top of the hex (x, y).
stack_rec* place_pool_unit(int nation, int kind, int x, int y);

// Whether the unit stands in the hex.
bool unit_in_hex(const stack_rec* unit, int x, int y);
// Whether the unit stands in any hex of the grid.
bool unit_on_the_map(const stack_rec* unit);
