// The computer side's front options and declarations of war, planned at
// the start of its player turn (ai_operations/turn/plan_replay.h queues
// them as the clicks a person would make).
#pragma once

#include <cstdint>

#include "model/state/codes.h"

struct enemy_force_rec;
struct force_level_rec;

enum : int { PLAN_FRONT_EAST = 0, PLAN_FRONT_WEST = 1, PLAN_FRONT_MED = 2 };

// Planned options per nation (0 = leave as shown, else OPTION_*), one
// table per side so that one side's plan never wipes the other's.
extern std::int32_t front_option_plan[2][NATION_COUNT][3];
std::int32_t (&side_front_options(int side))[NATION_COUNT][3];

struct war_plan_rec {
  std::int32_t declarer = 0;  // 0 ends the plan
  std::int32_t target = 0;    // a nation, clicked at its objective's key hex
};
constexpr int WAR_PLAN_ENTRIES = 10;
extern war_plan_rec allied_war_plan[WAR_PLAN_ENTRIES];
extern war_plan_rec axis_war_plan[WAR_PLAN_ENTRIES];

// One plan run's money and bookkeeping: what each major may still spend on
// offensives and declarations, the next free war-plan entry, and for the
// objective under study which majors took part and what they would pay.
struct strategy_run {
  int side = SIDE_ALLIES;
  int budget[7] = {};
  int next_war_entry = 0;
  int took_part[7] = {};
  int cost[7] = {};
  bool area_pass = false;
  bool first_sweep = false;
};

// Every nation 1..40 on Attrition, the Eastern front of France, Britain, the
// USA and Italy and the USA's Mediterranean front on Pass.
void reset_front_options(int side);
// Empties the side's front options and war plan.
void clear_front_and_war_plans(int side);

void allied_plan_strategy(const enemy_force_rec enemy[], const force_level_rec levels[]);
void axis_plan_strategy(const enemy_force_rec enemy[], const force_level_rec levels[]);

// The commitment of an attacked objective (the assignment's attack and area
// passes): the costs, the acceptance of a posture's levels, and the
// declaration and offensives an accepted attack takes.
void estimate_commitment_costs(strategy_run& run, int objective);
bool attack_accepted(const strategy_run& run, int objective, int posture, const enemy_force_rec& enemy,
                     const force_level_rec& levels);
void commit_attack(strategy_run& run, int objective, bool normal_attack);
// The Axis counter-offensive of a threatened top priority.
void axis_counter_offensive(strategy_run& run, int objective);
// Allied, at the end of the assignment: France passes in the Mediterranean
// while its own country is to be won back.
void allied_closing_front_rule();
