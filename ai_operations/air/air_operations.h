// The computer player's air: counter-air, defensive air support, the
// interception of air missions, and the air around the targets the attack
// planner weighs.
#pragma once

struct stack_rec;

void ai_reinforce_counter_air();
void ai_intercept_air_missions();

// Marks the enemy air that could defend the target and answers it;
// `cover_found` is set when there was some.
void ai_plan_air_cover(int x, int y, int objective, bool& cover_found);
// Frees the cover marks of the air within four hexes of the target; the
// factors of the units freed.
int drop_air_cover_orders(int x, int y);
// Frees up to `count` air-support orders aimed at the target; how many.
int cancel_air_support_at(int x, int y, int count);
// The airborne unit standing in (ux, uy) may take off for the target.
bool airborne_may_take_off(const stack_rec* unit, int ux, int uy, int tx, int ty);
