// Sevastopol keeps its fortress only while it has a way out to the Soviet
// hinterland.
#pragma once

// At each player turn's start, while the fortress rule is in force: takes
// the fortress away from a cut-off Sevastopol or gives it back to a
// reconnected one, with a notice.
void check_sevastopol_fortress();
