#include "ai_operations/attack_planning.h"

// not built yet: the computer plans no attack and drops nobody.
void ai_plan_attacks() {}
void ai_fly_airborne_orders() {}
