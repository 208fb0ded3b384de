#include "ai_operations/turn/plan_replay.h"

#include <cstdint>

#include "ai_operations/turn/input_macros.h"
#include "ai_planner/plans/turn_strategy.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/nations.h"
#include "strategy/diplomacy/front_option_costs.h"

namespace {

// The options a click plan leaves in the grid.
void options_after(const std::int32_t planned[3], std::uint8_t out[3]) {
  for (int f = 0; f < 3; f++) out[f] = planned[f] ? static_cast<std::uint8_t>(planned[f]) : front_grid_choices[f];
}

bool options_accepted(int nation, const std::uint8_t options[3]) {
  std::uint8_t kept[3] = {front_grid_choices[0], front_grid_choices[1], front_grid_choices[2]};
  for (int f = 0; f < 3; f++) front_grid_choices[f] = options[f];
  const bool accepted = validate_front_options(nation, 0) != 0;
  for (int f = 0; f < 3; f++) front_grid_choices[f] = kept[f];
  return accepted;
}

// The first options, the cheapest first (Pass, then Attrition, then an
// Offensive) with the Eastern front varying slowest, that the rules accept;
// false when none does.
bool first_accepted_options(int nation, std::uint8_t found[3]) {
  constexpr std::uint8_t order[3] = {OPTION_PASS, OPTION_ATTRITION, OPTION_OFFENSIVE};
  for (int e = 0; e < 3; e++)
    for (int w = 0; w < 3; w++)
      for (int m = 0; m < 3; m++) {
        const std::uint8_t tried[3] = {order[e], order[w], order[m]};
        if (!options_accepted(nation, tried)) continue;
        for (int f = 0; f < 3; f++) found[f] = tried[f];
        return true;
      }
  return false;
}

// The planned options when the rules accept them; otherwise (a plan the
// treasury or the rules no longer allow) the first options they accept, so
// that the side's Done goes through.
void queue_planned_options(int side, int nation) {
  if (!front_grid_choices || nation < 0 || nation >= NATION_COUNT) return;
  std::uint8_t wanted[3];
  options_after(side_front_options(side)[nation], wanted);
  if (!options_accepted(nation, wanted) && !first_accepted_options(nation, wanted)) return;
  int clicks[3];
  for (int f = 0; f < 3; f++) clicks[f] = wanted[f] == front_grid_choices[f] ? 0 : wanted[f];
  queue_front_option_clicks(clicks[0], clicks[1], clicks[2]);
}

void queue_war_plan(const war_plan_rec* plan) {
  for (int i = 0; i < WAR_PLAN_ENTRIES && plan[i].declarer != 0; ++i)
    queue_declaration_of_war(plan[i].declarer, plan[i].target);
}

}  // namespace

void allied_queue_war_declarations() { queue_war_plan(allied_war_plan); }
void axis_queue_war_declarations() { queue_war_plan(axis_war_plan); }

void allied_queue_front_options(int nation) {
  auto& plan = side_front_options(SIDE_ALLIES);
  if (nation == NATION_BRITAIN && at_war_both_ways(NATION_USSR, NATION_GERMANY) &&
      nation_table[NATION_POLAND].status != STATUS_CONQUERED && plan[NATION_USSR][PLAN_FRONT_EAST] == OPTION_ATTRITION)
    plan[NATION_BRITAIN][PLAN_FRONT_EAST] = OPTION_ATTRITION;
  queue_planned_options(SIDE_ALLIES, nation);
}

void axis_queue_front_options(int nation) { queue_planned_options(SIDE_AXIS, nation); }
