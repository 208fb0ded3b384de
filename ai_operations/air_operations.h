// The computer player's air: counter-air, defensive air support, the
// interception of air missions and the merging of small air units.
#pragma once

void ai_reinforce_counter_air();
void ai_defend_objectives_by_air();
void ai_intercept_air_missions();
void ai_merge_air_units();
