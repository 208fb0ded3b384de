#include "ai_operations/supply_answers.h"

#include "ai_operations/answer_keys.h"

// not built yet: the computer's fleets carry no supply and Africa gets none
// beyond the rules' own; each step is closed with its Done.
void ai_run_fleet_supply() { queue_ai_done(); }
void ai_supply_africa() { queue_ai_done(); }
void ai_finish_africa_supply() { queue_ai_done(); }
// not built yet: the computer grants nothing.
void ai_make_grants() {}
