// The computer player's attacks: targets, attackers, air support and
// airborne drops, planned objective by objective.
#pragma once

void ai_plan_attacks();
void ai_fly_airborne_orders();
// Declares the next planned attack in the attack step, or ends the step
// with Done when none is left.
void ai_pick_next_attack();
