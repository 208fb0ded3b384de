// The front options of each nation in turn and what an Offensive costs.
#pragma once

// Done of one nation's front options: on to the next nation.
void next_front_options();
// Key U: back to the previous nation's front options.
void undo_front_options();
