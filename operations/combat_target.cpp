#include "operations/combat_target.h"

// not built yet: the combat record comes with ground combat.
bool current_combat_target(int&, int&) { return false; }
