// Free Siberian Transfer: once the Allies take it in turns 12 to 14, a few
// Soviet ground units are built free in each later Allied construction.
#pragma once

#include <cstdint>

// Soviet ground units built free in the current Allied construction step.
extern std::int32_t siberian_free_builds;

// At the start of an Allied construction step while the USSR stands.
void offer_free_siberian_transfer();
// True while the next Soviet ground unit is built free.
bool soviet_build_is_free();
