// Stands a loaded scenario's force-pool units on the map, for tests and
// benchmarks that need a full map without playing the set-up phase.
#pragma once

// Moves every unit of every force pool of nations 1..41 onto the on-map
// hexes its controlling nation holds, spread over them in turn; units whose
// controller holds no hex stay in their pool. Returns the number moved.
int deploy_pools_on_own_hexes();
