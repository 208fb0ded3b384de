// The front options of each nation in turn.
#pragma once

#include <cstdint>

// The three option bytes (Eastern, Western, Mediterranean) of the nation
// whose front options are being chosen.
extern std::uint8_t* front_grid_choices;

// 1 when the nation's current front options may be confirmed; else 0, with
// the rule message shown when `show` is set.
int validate_front_options(int nation, int show);
// Done of one nation's front options: on to the next nation.
void next_front_options();
// Key U: back to the previous nation's front options.
void undo_front_options();
