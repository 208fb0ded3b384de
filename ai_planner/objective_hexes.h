// The hexes of one objective gathered from its three hex lists into a
// candidate list, in the two orders the computer player reads them.
#pragma once

struct candidate_hex_list;

// Empties the list and appends the objective's mops, iops and aops hexes,
// each once.
void collect_objective_hexes(candidate_hex_list& list, int objective);
// The same in the order iops, aops, mops: the first iops hex leads.
void ai_objective_hex_list(candidate_hex_list& list, int objective);
