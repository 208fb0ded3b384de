// Finding a force-pool counter of a given size.
#pragma once

constexpr int NO_MATCHING_SLOT = 99;

// The first force-pool slot 0..16 of the nation whose head unit is a fleet
// of exactly that many factors; NO_MATCHING_SLOT when none is.
int pool_naval_slot(int nation, int factors);
