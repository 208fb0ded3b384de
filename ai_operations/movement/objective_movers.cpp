/*
 * Decides, objective by objective, whether the phasing side attacks, holds or leaves each one, and
 * runs the matching sequence of movement steps. ai_move_ground_units walks the objectives in
 * precedence order and asks ai_objective_posture for each one. The attacking and holding movers
 * then build a mover, which collects and threat-orders the objective's hexes, counts each serving
 * major's infantry, armour and air on them, and runs passes. A pass gives each serving major all
 * its steps in turn, so every major finishes one stage before any major starts the next. Each
 * major's counters are shared by all steps and passes of one mover call, so earlier steps leave
 * fewer units for later ones.
 */
#include "ai_operations/movement/objective_movers.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "ai_operations/movement/air_advance.h"
#include "ai_operations/movement/hex_tests.h"
#include "ai_operations/movement/movement_hex_lists.h"
#include "ai_operations/movement/movement_steps.h"
#include "ai_operations/movement/unit_choice.h"
#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/objectives/objectives.h"
#include "ai_planner/priorities/priorities.h"
#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "ui/toolkit/messages.h"

namespace {

// Shows nothing outside debug mode. A null label also shows nothing, which lets steps run
// unannounced.
void announce(const char* label) {
  if (debug_mode && label) set_message_line(label);
}

// Movement lists come from ai_objective_hex_list and the other kind from collect_objective_hexes.
// Either kind is then ordered by threat to the side and widened, which gives the order the steps
// walk and the head hex at index 0.
void collect_ordered(candidate_hex_list& list, int objective, int side, bool movement_lists) {
  clear_hex_list(list);
  if (movement_lists)
    ai_objective_hex_list(list, objective);
  else
    collect_objective_hexes(list, objective);
  ai_order_hexes_by_threat(list, side);
  ai_widen_hex_list(list, side);
}

// What one mover call works with: the objective's list, the serving majors
// and their counters of units assigned to the objective on the list hexes.
struct mover {
  int objective, side;
  int list_objective;  // the Allies attack objective 30 over the list of 29
  std::unique_ptr<candidate_hex_list> list = std::make_unique<candidate_hex_list>();
  // Indexed by major from 1 to LAST_MAJOR, with index 0 unused; nonzero while the major serves the
  // objective.
  std::int32_t flags[7] = {};
  // Same indexing as flags; the infantry and armour fields are the counters the steps spend.
  objective_unit_counts counts[7];

  mover(int o, int s) : objective(o), side(s), list_objective(o) {}

  void collect(bool movement_lists) { collect_ordered(*list, list_objective, side, movement_lists); }

  // Must run after collect, because it sums over the list hexes. Every count is reset, including
  // those of majors that do not serve. A serving major with no infantry, armour or air on any list
  // hex has its flag cleared, so passes skip it.
  void count_units() {
    ai_nations_for_objective(side, flags, objective);
    for (int n = 1; n <= LAST_MAJOR; ++n) {
      counts[n] = {};
      if (!flags[n]) continue;
      for (int i = 0; i < list->count; ++i)
        count_objective_units(list->x[i], list->y[i], objective, counts[n], n, false);
      if (counts[n].infantry == 0 && counts[n].armor == 0 && counts[n].air == 0) flags[n] = 0;
    }
  }

  // Sets both globals before the list is built and counted. The attacking mover passes 0 for a
  // conquer priority and 1 otherwise; the holding movers always pass 1.
  void start(std::int32_t any_enemy) {
    line_test_any_enemy = any_enemy;
    fill_armor_hexes = 1;
    collect(true);
    count_units();
  }

  // A pass runs its steps for each serving major in turn.
  template <typename Steps>
  void pass(Steps steps) {
    for (int n = 1; n <= LAST_MAJOR; ++n)
      if (flags[n]) steps(n);
  }

  // A step over the list hexes in order while the counter lasts.
  void over_list(const char* label, line_step step, int n, std::int32_t& counter) {
    // The counter is tested only between hexes, so a step may drive it below 0, and the loop then
    // stops. The counter is a reference into counts, so the next step starts from whatever this
    // step left.
    announce(label);
    const candidate_hex_list& l = *list;
    for (int i = 0; i < l.count && counter > 0; ++i) step(l.x[i], l.y[i], objective, n, l, counter);
  }
  // The same over the hexes within one hex of the head hex.
  void near_head(line_step step, int n, std::int32_t& counter) {
    // A distance below 2 takes the head hex itself and its neighbours. With an empty list the loop
    // condition fails before x[0] is read.
    const candidate_hex_list& l = *list;
    for (int i = 0; i < l.count && counter > 0; ++i)
      if (hex_distance(l.x[0], l.y[0], l.x[i], l.y[i]) < 2) step(l.x[i], l.y[i], objective, n, l, counter);
  }

  void to_capital(const char* label, int n) {
    announce(label);
    const candidate_hex_list& l = *list;
    if (l.count == 0) return;
    objective_unit_counts& c = counts[n];
    // The capital step needs some infantry or armour left. The objective-30 step below runs for
    // the Axis whatever the counters are.
    if (c.infantry > 0 || c.armor > 0) move_to_capital(l.x[0], l.y[0], objective, n, l, c.infantry, c.armor);
    if (objective == 30 && side == SIDE_AXIS) move_to_capital_objective_30(n, l, c.infantry, c.armor);
  }

  void paratroopers(int n) {
    announce("Move Paratrooper");
    const candidate_hex_list& l = *list;
    // Starts at index 1, so the head hex is never used as a source.
    for (int i = 1; i < l.count; ++i) move_paratrooper(l.x[i], l.y[i], objective, n, l);
  }

  // The last pass, over the list built again from its run order.
  void advance_pass(int holding) {
    // The list is rebuilt from collect_objective_hexes instead of the movement list, but the units
    // are not recounted. The advance steps only get what the earlier passes left.
    collect(false);
    pass([&](int n) {
      over_list("Advance Infantry", advance_infantry, n, counts[n].infantry);
      over_list("Advance Armor", advance_armor, n, counts[n].armor);
      announce("Advance Air");
      advance_air(objective, n, *list, holding);
    });
  }

  // Pass 1 of both holding movers.
  void holding_first_pass() {
    pass([&](int n) {
      std::int32_t& inf = counts[n].infantry;
      std::int32_t& arm = counts[n].armor;
      char label[40];
      // snprintf cuts the label to fit the 40-byte buffer.
      std::snprintf(label, sizeof label, "Move to Capital %d", objective);
      to_capital(label, n);
      paratroopers(n);
      // Stacked units move out before the front line is filled. The two gap steps that follow look
      // only at the head hex and its neighbours.
      over_list(nullptr, move_stacked_armor_out, n, arm);
      over_list(nullptr, move_stacked_infantry_out, n, inf);
      over_list("Move in front line Infantry", move_in_front_line_infantry, n, inf);
      near_head(fill_in_infantry_gaps, n, inf);
      near_head(fill_in_armor_gaps, n, arm);
    });
  }

  std::int32_t& infantry(int n) { return counts[n].infantry; }
  std::int32_t& armor(int n) { return counts[n].armor; }
  bool head_hostile(int n) const { return list->count > 0 && ai_line_hex_test(n, list->x[0], list->y[0], objective); }

  // Infantry and then armour close the line around the hostile head hex.
  void close_head_hex(int n) {
    const candidate_hex_list& l = *list;
    // Infantry goes in first, then armour with the hex brought into view; both use the same
    // major's counters.
    build_front_line(n, l.x[0], l.y[0], true, objective, l, infantry(n), LINE_FILL_INFANTRY);
    build_front_line(n, l.x[0], l.y[0], true, objective, l, armor(n), LINE_FILL_ARMOR_IN_VIEW);
  }
};

// For the Allies, France or Vichy counts while France is not conquered, and Britain while Britain
// is not conquered. For the Axis, Germany or Italy counts while that nation itself is not
// conquered.
bool defended_home_major(int objective, int side) {
  auto standing = [](int n) { return nation_table[n].status != STATUS_CONQUERED; };
  if (side == SIDE_ALLIES)
    return ((objective == NATION_FRANCE || objective == NATION_VICHY) && standing(NATION_FRANCE)) ||
           (objective == NATION_BRITAIN && standing(NATION_BRITAIN));
  return (objective == NATION_GERMANY || objective == NATION_ITALY) && standing(objective);
}

void spaced_front_line_armor(mover& m, int n, candidate_hex_list& placed) {
  announce("Move in front line armor");
  const candidate_hex_list& l = *m.list;
  // With spacing 2, a hex at distance 1 from an already placed hex is skipped and one at distance
  // 2 is taken. Against East Europe or the USSR, distance 2 is skipped as well.
  const int spacing = m.objective == NATION_EAST_EUROPE || m.objective == NATION_USSR ? 3 : 2;
  // Against Poland on the opening turn the armour keeps its spacing and
  // brings up exploiters even though Poland is a live minor.
  const bool polish_opening = m.objective == NATION_POLAND && m.side == SIDE_AXIS && turn_number == 2;
  const bool spaced = !objective_is_live_minor(m.objective) || polish_opening;
  std::int32_t& arm = m.armor(n);
  for (int i = 0; i < l.count && arm > 0; ++i) {
    bool too_close = false;
    // placed is shared by all majors of the pass, so one major's armour also keeps the other
    // majors' armour at a distance. Without spacing the inner loop does not run.
    for (int k = 0; spaced && k < placed.count; ++k)
      too_close = too_close || hex_distance(l.x[i], l.y[i], placed.x[k], placed.y[k]) < spacing;
    if (too_close) continue;
    const std::int32_t before = arm;
    move_in_front_line_armor_attacking(l.x[i], l.y[i], m.objective, n, l, arm);
    // A step that did not lower the counter placed no unit, so the hex is neither recorded nor
    // given exploiters.
    if (arm >= before) continue;
    placed.add(l.x[i], l.y[i]);
    if (spaced) move_in_exploiters(l.x[i], l.y[i], m.objective, n, l, arm);
  }
}

}  // namespace

int ai_objective_posture(int objective, int side) {
  // Keeps the index inside the priority table.
  if (objective < 1 || objective >= PRIORITY_ENTRIES) return MOVE_SKIP;
  const priority_rec& p = priority_table(side)[objective];
  if (p.posture == POSTURE_NONE) return MOVE_SKIP;
  if (side == SIDE_ALLIES && objective == NATION_EAST_EUROPE && turn_number == 2) return MOVE_HOLD;
  if (side == SIDE_AXIS && scenario == SCENARIO_1942 && turn_number == 12 && objective != NATION_USSR &&
      objective != 41 && objective != 42)
    return MOVE_SKIP;
  // This mover only collects and counts. start is not called, so line_test_any_enemy and
  // fill_armor_hexes keep their current values.
  mover m(objective, side);
  m.collect(true);
  m.count_units();
  // Italy sits out the opening turn unless another major moves with it.
  if (turn_number == 2) m.flags[NATION_ITALY] = 0;
  const unsigned fronts = objective_front_bits(objective);
  // Any serving major on the offensive on one of the objective's fronts makes the objective an
  // attack.
  for (int n = 1; n <= LAST_MAJOR; ++n)
    if (m.flags[n] && nation_offensive_on_front(n, fronts)) return MOVE_ATTACK;
  // Otherwise only the first serving major decides. A non-conquer priority holds, and a conquer
  // priority attacks when the objective is open to that major against its defender. With no
  // serving major left, the objective is skipped.
  for (int n = 1; n <= LAST_MAJOR; ++n) {
    if (!m.flags[n]) continue;
    if (p.kind != PRIORITY_CONQUER) return MOVE_HOLD;
    return objective_open_to_nation(n, objective_defender(objective)) ? MOVE_ATTACK : MOVE_HOLD;
  }
  return MOVE_SKIP;
}

// The infantry passes run with fill_armor_hexes at 1 and every armour pass with it at 0.
// Front-line armour is a pass of its own, so every major has placed front-line armour before any
// major places second-line armour.
void ai_move_holding(int objective, int side) {
  mover m(objective, side);
  m.start(1);
  m.holding_first_pass();
  m.pass([&](int n) {
    m.over_list("Move in second line Infantry", move_in_second_line_infantry, n, m.infantry(n));
    m.over_list("Fill in Infantry Gaps", fill_in_infantry_gaps, n, m.infantry(n));
    m.over_list("Protect Beaches", protect_beaches, n, m.infantry(n));
    m.over_list(nullptr, fill_in_infantry_gaps_second_line, n, m.infantry(n));
  });
  fill_armor_hexes = 0;
  m.pass([&](int n) { m.over_list("Move in front line Armor", move_in_front_line_armor_holding, n, m.armor(n)); });
  m.pass([&](int n) { m.over_list("Move in second line Armor", move_in_second_line_armor, n, m.armor(n)); });
  m.pass([&](int n) {
    m.over_list("Move in third line Armor", move_in_third_line_armor, n, m.armor(n));
    m.over_list("Fill in Armor Gaps", fill_in_armor_gaps, n, m.armor(n));
    m.over_list(nullptr, fill_in_armor_gaps_second_line, n, m.armor(n));
    m.over_list(nullptr, move_in_third_line_infantry, n, m.infantry(n));
  });
  // Advances with holding set to 1; the attacking mover passes 0.
  m.advance_pass(1);
}

// Differs from ai_move_holding in order: armour goes in before the second-line infantry, and
// fill_armor_hexes is set back to 1 for the infantry pass only. The second-line infantry gaps and
// third-line infantry steps are not run.
void ai_move_holding_low_level(int objective, int side) {
  mover m(objective, side);
  m.start(1);
  m.holding_first_pass();
  fill_armor_hexes = 0;
  m.pass([&](int n) { m.over_list("Move in front line Armor", move_in_front_line_armor_holding, n, m.armor(n)); });
  m.pass([&](int n) { m.over_list("Move in second line Armor", move_in_second_line_armor, n, m.armor(n)); });
  fill_armor_hexes = 1;
  m.pass([&](int n) {
    m.over_list("Move in second line Infantry", move_in_second_line_infantry, n, m.infantry(n));
    m.over_list("Fill in Infantry Gaps", fill_in_infantry_gaps, n, m.infantry(n));
    m.over_list("Protect Beaches", protect_beaches, n, m.infantry(n));
  });
  fill_armor_hexes = 0;
  m.pass([&](int n) {
    m.over_list("Fill in Armor Gaps", fill_in_armor_gaps, n, m.armor(n));
    m.over_list("Move in third line Armor", move_in_third_line_armor, n, m.armor(n));
  });
  m.advance_pass(1);
}

void ai_move_attacking(int objective, int side) {
  const bool conquer = priority_table(side)[objective].kind == PRIORITY_CONQUER;
  mover m(objective, side);
  if (side == SIDE_ALLIES && objective == 30) m.list_objective = 29;
  // A conquer priority starts with line_test_any_enemy at 0, and any other priority with 1.
  m.start(conquer ? 0 : 1);
  const bool live_minor = objective_is_live_minor(objective);
  m.pass([&](int n) {
    m.to_capital("Move to Capital", n);
    // Against a standing home major, the hostile head hex is closed before paratroopers and the
    // other steps. The third pass closes the head hex for any objective, so a home major's head
    // hex can be worked on twice.
    if (defended_home_major(objective, side) && m.head_hostile(n)) m.close_head_hex(n);
    m.paratroopers(n);
    m.over_list("Move stacked front line Armor", move_stacked_front_line_armor, n, m.armor(n));
    m.over_list(nullptr, move_stacked_armor_out, n, m.armor(n));
    m.over_list(nullptr, move_stacked_infantry_out, n, m.infantry(n));
    m.over_list("Move in front line Infantry", move_in_front_line_infantry, n, m.infantry(n));
    // Live minors are not grabbed with armour.
    if (!live_minor) m.over_list("Grab hexes with Armor", grab_hexes_with_armor, n, m.armor(n));
  });
  // Made once per call, so the spacing holds across all majors of the armour pass.
  auto placed = std::make_unique<candidate_hex_list>();
  m.pass([&](int n) { spaced_front_line_armor(m, n, *placed); });
  m.pass([&](int n) {
    m.over_list("Fill in Infantry Gaps", fill_in_infantry_gaps, n, m.infantry(n));
    if (m.head_hostile(n)) m.close_head_hex(n);
    m.over_list("Protect Beaches", protect_beaches, n, m.infantry(n));
  });
  // Exploiters run again over the whole list, using the armour the spaced placement left.
  m.pass([&](int n) { m.over_list("Move in exploiters", move_in_exploiters, n, m.armor(n)); });
  m.pass([&](int n) {
    m.over_list("Fill in Infantry Gaps", fill_in_infantry_gaps, n, m.infantry(n));
    m.over_list("Move in second line Infantry", move_in_second_line_infantry, n, m.infantry(n));
  });
  m.advance_pass(0);
}

// The minor is both the objective and the moving nation. Its list is the movement list alone,
// neither threat-ordered nor widened.
void ai_move_minor_nation(int nation) {
  if (nation < 1 || nation >= NATION_COUNT) return;
  line_test_any_enemy = 1;
  fill_armor_hexes = 1;
  auto list = std::make_unique<candidate_hex_list>();
  clear_hex_list(*list);
  ai_objective_hex_list(*list, nation);
  const candidate_hex_list& l = *list;
  objective_unit_counts c;
  for (int i = 0; i < l.count; ++i) count_objective_units(l.x[i], l.y[i], nation, c, nation, false);
  char label[40];
  std::snprintf(label, sizeof label, "Move Minor to Capital %d", nation);
  announce(label);
  // Unlike the mover's to_capital, this runs on the head hex whatever the counters are.
  if (l.count > 0) move_to_capital(l.x[0], l.y[0], nation, nation, l, c.infantry, c.armor);
  fill_armor_hexes = 0;
  // A minor advances only inside its own country.
  auto advance_at_home = [&](const char* what, line_step step, std::int32_t& counter) {
    announce(what);
    for (int i = 0; i < l.count && counter > 0; ++i)
      if (hex_owner(hex_at(l.x[i], l.y[i])) == nation) step(l.x[i], l.y[i], nation, nation, l, counter);
  };
  advance_at_home("Advance Infantry", advance_infantry, c.infantry);
  advance_at_home("Advance Armor", advance_armor, c.armor);
}

void ai_move_ground_units() {
  // These counters hold the units of one movement step, so each call starts them at 0.
  objective_30_first_hex_units = 0;
  objective_30_second_hex_units = 0;
  // During minor sub-turns only the minor whose sub-turn it is moves, and no objective is visited.
  // An index outside 0 to NATION_COUNT - 1 moves nothing.
  if (const movement_work_rec* work = movement_work(); work && work->minor_subturns) {
    const int i = work->subturn_index;
    if (i >= 0 && i < NATION_COUNT) ai_move_minor_nation(work->subturn_nations[i]);
    return;
  }
  int positions[43];
  const int count = objectives_by_precedence(phasing_side, positions);
  // The phasing side's own computer mode picks which holding mover runs.
  const bool low_level =
      (phasing_side == SIDE_ALLIES ? allied_computer_mode : axis_computer_mode) == COMPUTER_MODE_LOW;
  // positions is read from 1 to count; an entry of 0 is passed over.
  for (int p = 1; p <= count; ++p) {
    const int objective = positions[p];
    if (objective == 0) continue;
    switch (ai_objective_posture(objective, phasing_side)) {
      case MOVE_ATTACK: ai_move_attacking(objective, phasing_side); break;
      case MOVE_HOLD:
        if (low_level)
          ai_move_holding_low_level(objective, phasing_side);
        else
          ai_move_holding(objective, phasing_side);
        break;
      default: break;
    }
  }
}
