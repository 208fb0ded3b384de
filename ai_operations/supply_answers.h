// The computer player's answers in the supply steps and its grants.
#pragma once

void ai_run_fleet_supply();
void ai_supply_africa();
void ai_finish_africa_supply();
void ai_make_grants();
