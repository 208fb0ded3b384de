// An objective's hexes gathered from the computer hex lists into a bounded
// candidate list.
#pragma once

struct candidate_hex_list;

// The objective's mops hexes, then its iops, then its aops, each hex once.
void collect_objective_hexes(candidate_hex_list& list, int objective);
// The hexes of the sea-area lists from which the objective is reached: the
// Atlantic, the Baltic, the Mediterranean, then the Black Sea, each once.
void collect_objective_sea_hexes(candidate_hex_list& list, int objective);
