#include "strategy/soviet_war_permission.h"

// not built yet: the garrison is not counted.
void check_soviet_dow_permission(int) {}
