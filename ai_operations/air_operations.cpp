#include "ai_operations/air_operations.h"

// not built yet: the computer's air flies no missions and stays as it is.
void ai_reinforce_counter_air() {}
void ai_defend_objectives_by_air() {}
void ai_intercept_air_missions() {}
void ai_merge_air_units() {}
