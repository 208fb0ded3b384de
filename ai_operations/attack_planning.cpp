#include "ai_operations/attack_planning.h"

#include "ai_operations/answer_keys.h"

// not built yet: the computer plans no attack and drops nobody.
void ai_plan_attacks() {}
void ai_fly_airborne_orders() {}
// not built yet: with nothing planned the attack step ends.
void ai_pick_next_attack() { queue_ai_done(); }
