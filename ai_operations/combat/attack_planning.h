// The computer player's attacks: targets, attackers, air support and
// airborne drops, planned objective by objective in the mission steps and
// carried out one by one in the attack steps.
#pragma once

#include <cstdint>

struct stack_rec;

// 1 while the lead hex of an objective and its preparatory hex are
// weighed; 1 while landings are weighed.
extern std::int32_t ai_key_hex_pass;
extern std::int32_t ai_planning_landings;
// The place in the precedence order the next attack is looked for from.
extern std::int32_t ai_attack_resume_position;

// The attack factors needed for an odds column (0 = 1-4 .. 7 = 5-1)
// against a defence; 1000 for any other column.
int attack_strength_for_odds(int column, int defence);
// Some major serving the objective is on the Offensive on its front.
bool objective_under_offensive(int objective, int side);

// The mission steps: every objective on the Offensive plans its attacks;
// planned air support flies at once and each planned target is flagged.
void ai_plan_attacks();
void ai_plan_attacks_for_objective(int objective);
// The attack steps: the next attack is declared, or the step ends.
void ai_pick_next_attack();
bool ai_try_attacks_for_objective(int objective);
// Clicks the target, its ordered attackers, and Done.
void ai_click_attack(int x, int y);
// Flies every air unit holding an order other than an interception.
void ai_fly_air_orders();
// Drops every airborne unit holding an order, each unit once.
void ai_fly_airborne_orders();
// Drops the airborne unit standing in (x, y) on its order's target.
void drop_airborne_order(stack_rec* unit, int x, int y);
// Airborne units the computer has dropped since the program started.
extern int airborne_drops_made;
