#include "ai_planner/turn_strategy.h"

#include <cstdint>

#include "ai_operations/input_macros.h"
#include "model/codes.h"
#include "model/front_option_costs.h"

namespace {

// The first options, the cheapest first (Pass, then Attrition, then an
// Offensive) with the Eastern front varying slowest, that the rules accept;
// false when none does.
bool first_accepted_options(int nation, std::uint8_t found[3]) {
  if (!front_grid_choices) return false;
  std::uint8_t kept[3] = {front_grid_choices[0], front_grid_choices[1], front_grid_choices[2]};
  constexpr std::uint8_t order[3] = {OPTION_PASS, OPTION_ATTRITION, OPTION_OFFENSIVE};
  bool accepted = false;
  for (int e = 0; e < 3 && !accepted; e++)
    for (int w = 0; w < 3 && !accepted; w++)
      for (int m = 0; m < 3 && !accepted; m++) {
        front_grid_choices[0] = order[e];
        front_grid_choices[1] = order[w];
        front_grid_choices[2] = order[m];
        accepted = validate_front_options(nation, 0) != 0;
        if (accepted)
          for (int f = 0; f < 3; f++) found[f] = front_grid_choices[f];
      }
  for (int f = 0; f < 3; f++) front_grid_choices[f] = kept[f];
  return accepted;
}

// not built yet: until the side plans its fronts, it takes the first
// options the rules accept, so that its Done goes through.
void queue_accepted_options(int nation) {
  std::uint8_t found[3] = {};
  if (!first_accepted_options(nation, found)) return;
  int clicks[3];
  for (int f = 0; f < 3; f++) clicks[f] = found[f] == front_grid_choices[f] ? 0 : found[f];
  queue_front_option_clicks(clicks[0], clicks[1], clicks[2]);
}

}  // namespace

// not built yet: the side declares no war.
void allied_queue_war_declarations() {}
void axis_queue_war_declarations() {}

void allied_queue_front_options(int nation) { queue_accepted_options(nation); }
void axis_queue_front_options(int nation) { queue_accepted_options(nation); }
