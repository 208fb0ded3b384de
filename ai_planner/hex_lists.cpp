#include "ai_planner/hex_lists.h"

// not built yet: the computer player reads no hex lists.
void load_ops_hex_lists() {}
