// The computer player's attacks: targets, attackers, air support and
// airborne drops, planned objective by objective.
#pragma once

void ai_plan_attacks();
void ai_fly_airborne_orders();
