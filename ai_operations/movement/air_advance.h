// The computer player's air units move up behind the objective's lines.
#pragma once

struct candidate_hex_list;

// Every unmoved air unit of the nation serving the objective, the whole map
// over, is based on a hex of the list (or marked as moved where it stands).
void advance_air(int objective, int nation, const candidate_hex_list& list, int holding);
