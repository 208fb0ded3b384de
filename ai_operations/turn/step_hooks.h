// The computer player's hook for each step of a player turn: it runs the
// planning or operating routine of the step and closes the step with the
// keys a person would press (Done, and yes to Done's question where the
// step asks one).
#pragma once

// Diplomacy.
void ai_hook_declare_war_allied();
void ai_hook_declare_war_axis();
void ai_hook_front_options_france();
void ai_hook_front_options_britain();
void ai_hook_front_options_usa();
void ai_hook_front_options_ussr();
void ai_hook_front_options_germany();
void ai_hook_front_options_italy();
void ai_hook_front_options_allied_other(int nation);
void ai_hook_front_options_axis_other(int nation);
void ai_hook_unit_destruction_allied();
void ai_hook_unit_destruction_axis();

// Movement.
void ai_hook_naval_move_allied();
void ai_hook_naval_move_axis();
void ai_hook_naval_interception_allied();
void ai_hook_naval_interception_axis();
void ai_hook_ground_move_allied();
void ai_hook_ground_move_axis();
void ai_hook_fleet_supply_allied();
void ai_hook_fleet_supply_axis();
void ai_hook_africa_supply();
void ai_hook_africa_supply_end();
void ai_hook_murmansk_move_allied();
void ai_hook_murmansk_move_axis();

// Combat.
void ai_hook_offensive_missions_allied();
void ai_hook_offensive_missions_axis();
void ai_hook_defensive_air_allied();
void ai_hook_defensive_air_axis();
void ai_hook_intercept_das_allied();
void ai_hook_intercept_das_axis();
void ai_hook_airborne_drop_allied();
void ai_hook_airborne_drop_axis();
void ai_hook_combat_resolution_allied();
void ai_hook_combat_resolution_axis();
void ai_hook_exploitation_move_allied();
void ai_hook_exploitation_move_axis();
void ai_hook_exploitation_missions_allied();
void ai_hook_exploitation_missions_axis();
void ai_hook_exploitation_das_allied();
void ai_hook_exploitation_das_axis();
void ai_hook_intercept_exploitation_das_allied();
void ai_hook_intercept_exploitation_das_axis();
void ai_hook_exploitation_drop_allied();
void ai_hook_exploitation_drop_axis();
void ai_hook_exploitation_combat_allied();
void ai_hook_exploitation_combat_axis();
void ai_hook_attrition();
void ai_hook_attrition_late();

// Construction, grants and redeployment.
void ai_hook_build_france();
void ai_hook_build_britain();
void ai_hook_build_usa();
void ai_hook_build_ussr();
void ai_hook_build_germany();
void ai_hook_build_italy();
void ai_hook_build_allied_other(int nation);
void ai_hook_build_axis_other(int nation);
void ai_hook_grants_allied();
void ai_hook_grants_axis();
void ai_hook_redeploy_allied();
void ai_hook_redeploy_axis();
void ai_hook_redeploy_end_allied();
void ai_hook_redeploy_end_axis();

// Pushed steps.
void ai_hook_eliminate();
void ai_hook_italian_fleet_port();
void ai_hook_italian_fleet_seizure();
void ai_hook_suez_blockade();
void ai_hook_forced_rebase();

// 1 once the phasing computer side has planned its builds this phase (the
// grants step or the first build hook); the ground-movement hooks clear it.
extern int build_plan_done;
