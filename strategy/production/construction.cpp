/*
 * Places force-pool units on the map in the game's set-up, a minor ally's set-up and the
 * construction step. build_hex_click passes the click through the territory and hex checks, then
 * either build_place_unit or take_back_unit. Placement takes the head of the selected pool list
 * from the nation record that setup_work() holds and checks stacking. In construction it also
 * checks the price, charges the paying nation and may lay a fleet down as a builder counter.
 * Taking back reverses the charge and the factors, and both paths end in after_pool_change, which
 * refreshes the hex panel.
 */
#include "strategy/production/construction.h"

#include "model/map/path_search.h"
#include "model/map/stacking.h"
#include "model/map/supply_rules.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "model/state/work_buffer.h"
#include "operations/ground/unit_reorganisation.h"
#include "strategy/conquest/siberian_transfer.h"
#include "strategy/setup/setup_queue.h"
#include "strategy/supply/enemy_supply_path.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "ui/screens/hex_info_window.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/refusal_line.h"
#include "ui/toolkit/windows.h"

namespace {

// Only fleets and air units may be placed in this hex, and Germany may place there in the 1942 and
// 1944 set-ups whoever controls it.
constexpr int HOLDING_BOX_X = 5, HOLDING_BOX_Y = 1;
constexpr int VICHY_FLEET_X = 13, VICHY_FLEET_Y = 21;
constexpr int QUATTARA_X = 29, QUATTARA_Y = 39;
constexpr int FINLAND = 10, LIBYA = 29;
// Fleets paid for by a major must have this many naval factors, and this many factors of losses
// are needed before fleets are rebuilt.
constexpr int FLEET_FACTORS = 9;

bool constructing() { return current_mode == MODE_CONSTRUCTION; }
bool setting_up() { return current_mode == MODE_SETUP; }
// Also true for a minor ally's set-up during diplomacy; placements in either get the AI placement
// goals.
bool any_setup() {
  return setting_up() || (current_mode == MODE_DIPLOMACY && current_sub_mode == SUB_DIPLOMACY_ALLY_SETUP);
}

// Refusals of a placement are silent while the computer alone plays the
// side placing the units; a person setting up a minor ally of his own in
// the computer's turn is told why a click did nothing.
bool refusals_quiet() {
  const setup_work_rec* work = setup_work();
  const int placing = work ? side_of_order(work->side) : SIDE_NONE;
  // The placing side is the side of the set-up work's order, or the phasing side when there is no
  // work or no side; messages are quiet when it equals computer_control.
  return computer_control == (placing != SIDE_NONE ? placing : phasing_side);
}
void refuse(const char* text, bool error_line) {
  if (refusals_quiet()) return;
  if (error_line)
    show_error_line(text);
  else
    show_refusal_line(text);
}

// selected_cell counts from 1, with 0 for nothing selected: cell 3 reads cell_slots[2], and the
// head of that pool slot's list is the unit to place. Null for a cell or slot out of range or an
// empty list.
const stack_rec* selected_head(const setup_work_rec& work) {
  if (work.selected_cell < 1 || work.selected_cell > work.cell_count || work.selected_cell > SETUP_PANEL_CELLS)
    return nullptr;
  int slot = work.cell_slots[work.selected_cell - 1];
  return slot >= 0 && slot < POOL_SLOT_COUNT ? work.handled->pool[slot] : nullptr;
}

bool is_fleet_or_air(const stack_rec* unit) { return unit && (unit->kind == KIND_NAVAL || unit->kind == KIND_AIR); }

// The US Box cell of a unit's kind (and, for ground units, category).
void us_box_cell_of(const stack_rec* unit, int& x, int& y) {
  // With a null unit or type, x and y stay as given, which build_hex_click reads as no redirect.
  if (!unit || !unit->type) return;
  int unit_class = unit->kind == KIND_NAVAL ? 2 : unit->kind == KIND_AIR ? 3 : 1;
  us_box_cell(unit_class, unit->type->category, x, y);
}

// Checks used only in the game's set-up; the Free French refusal also shows hex (22, 33), and the
// German refusal in 1939 and the campaign is silent.
bool set_up_territory_ok(const setup_work_rec& work, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  int nation = work.nation;
  if (scenario == SCENARIO_1944 && nation == NATION_FREE_FRENCH && !(hex_land_fronts(h) & FRONT_MED)) {
    show_hex(22, 33);
    show_refusal_line("Free French must be setup on the Mediterranean Front");
    return false;
  }
  if (nation == FINLAND && hex_owner(h) != FINLAND) {
    show_refusal_line("Finnish units must be set up in Finland.");
    return false;
  }
  if ((scenario == SCENARIO_1939 || scenario == SCENARIO_CAMPAIGN) && nation == NATION_GERMANY &&
      (h.owner_word & HEX_SPECIAL_AREA))
    return false;
  return true;
}

// A minor ally needs a hex that minor_ally_hex_allowed accepts and that it or an ally controls. A
// major needs a hex it controls, or one of the listed cases: Germany in the holding box in the
// 1942 and 1944 set-ups, in Axis minors' hexes and, in 1942, in Libya; Poland anywhere
// Polish-owned; the USA in British-controlled hexes in 1944.
bool territory_ok(const setup_work_rec& work, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  int nation = work.nation;
  int controller = hex_controller(h);
  if (work.handled->status == STATUS_MINOR_ALLY) {
    if (!minor_ally_hex_allowed(x, y, nation)) return false;
    return controller == nation || relation_state(controller, nation) == REL_ALLIED;
  }
  if (x == HOLDING_BOX_X && y == HOLDING_BOX_Y && nation == NATION_GERMANY && setting_up() &&
      (scenario == SCENARIO_1942 || scenario == SCENARIO_1944))
    return true;
  if (controller == nation) return true;
  if (nation == NATION_GERMANY && is_axis_minor(controller)) return true;
  if (nation == NATION_POLAND && hex_owner(h) == NATION_POLAND) return true;
  if (nation == NATION_USA && scenario == SCENARIO_1944 && controller == NATION_BRITAIN) return true;
  if (nation == NATION_GERMANY && scenario == SCENARIO_1942 && hex_owner(h) == LIBYA) return true;
  return false;
}

// Tests, in this order, ownership, control by a nation of the same setup_order, enemy armour ZOC,
// the snapshot controller at war with the builder, adjacency to an enemy supply path, and supply.
// The first test to fail is shown even when refuse() would be quiet, and it ends the check.
bool construction_hex_ok(int nation, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  int owner_needed = nation == NATION_FREE_FRENCH ? NATION_BRITAIN : nation;
  if (hex_owner(h) != owner_needed) {
    show_refusal_line(nation == NATION_FREE_FRENCH ? "Free French must be constructed in Britain"
                                                  : "You can only build in your own country");
    return false;
  }
  int controller = hex_controller(h);
  if (controller <= 0 || controller >= NATION_COUNT ||
      nation_table[controller].setup_order != nation_table[nation].setup_order) {
    show_refusal_line("You must control the hex you are building in");
    return false;
  }
  if (path_enemy_armor_zoc(nation, x, y)) {
    show_error_line("You cannot build in an enemy ZOC");
    return false;
  }
  if (at_war_both_ways(hex_snapshot_controller(h), nation)) {
    show_refusal_line("You cannot build in a hex conquered this turn");
    return false;
  }
  if (adjacent_to_enemy_supply_path(nation, x, y)) {
    show_refusal_line("You cannot build adjacent to enemy supply path");
    return false;
  }
  if (!hex_in_supply(x, y, nation, nation)) {
    show_refusal_line("You cannot build in a hex that is out of supply");
    return false;
  }
  return true;
}

// The panel after a unit came or went: its cells counted again and the
// slider rebuilt when their number changed. The placed or taken-back
// unit's hex is the one the panel tells of, and a refusal the placement
// answers is over.
void after_pool_change(int x, int y) {
  redraw_hex(x, y);
  end_refusal_line();
  show_hex_in_panel(x, y);
  setup_work_rec* work = setup_work();
  int rows = count_setup_panel_cells(*work->handled);
  // The scroll goes back to the first row only when the cell count changed, so placing from a list
  // that stays non-empty keeps the view.
  if (rows != unit_list_rows) {
    unit_list_scroll = 1;
    rebuild_panel_slider(rows);
  }
  unit_list_rows = rows;
  redraw_window(WIN_HEX_INFO);
}

// Factor counts are bytes, so the sum stops at 255: 250 + 9 gives 255 rather than wrapping to 3.
int add_factors(std::uint8_t left, int factors) {
  int sum = left + factors;
  return sum > 255 ? 255 : sum;
}

bool stacking_allows(const setup_work_rec& work, const stack_rec* head, int x, int y) {
  int cell = work.selected_cell - 1;
  if (cell == work.air_cell) {
    // Choosing more factors than remain is refused without a word.
    if (work.chosen_factors > work.handled->air_to_place) return false;
    if (air_capacity_left(x, y, work.nation) < work.chosen_factors) {
      refuse("Aborted: Air Stacking Limit", false);
      return false;
    }
  } else if (cell == work.fleet_cell) {
    if (constructing() && work.nation > LAST_MAJOR) {
      refuse("Minor countries can not rebuild naval units.", true);
      return false;
    }
    // With 8 naval factors to place a rebuild is refused; 9 lets it through.
    if (constructing() && work.handled->naval_to_place < FLEET_FACTORS) {
      refuse("You must have 9 factors of losses before you may rebuild fleets", true);
      return false;
    }
    if (work.chosen_factors > work.handled->naval_to_place) return false;
    if (!constructing() && naval_capacity_left(x, y) < work.chosen_factors) {
      refuse("Aborted: Naval Stacking Limit", false);
      return false;
    }
  } else if (head->kind == KIND_AIR_BASE) {
    if (hex_has_air_base(x, y, work.nation)) {
      refuse("Aborted: Airbase already present", false);
      return false;
    }
  } else if (head->kind == KIND_GROUND && !(head->type && head->type->category == CATEGORY_AIRBORNE)) {
    if (stacking_state(work.nation, x, y) != 0) {
      refuse("Aborted: Ground Stacking Limit", false);
      return false;
    }
  }
  return true;
}

// Only a major with no ready fleet builds left has its fleets laid down; a minor never does.
bool fleet_delayed(int nation) { return nation >= FIRST_MAJOR && nation <= LAST_MAJOR && fleet_builds_free[nation] <= 0; }

bool purchase_allowed(const setup_work_rec& work, const stack_rec* head, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  int nation = work.nation;
  if (head->kind == KIND_NAVAL) {
    if (!(h.terrain_word & HEX_PORT) && !hex_in_us_box(x, y)) return false;
    // Every construction record or builder counter in use: no more fleets
    // can be laid down until one is completed.
    if (fleet_delayed(nation) && (!fleet_build_free_list || !builder_free_list)) return false;
  }
  // Gibraltar and Malta are British ground no nation builds on.
  if (is_gibraltar_or_malta(x, y)) {
    refuse("You must build in your country only", false);
    return false;
  }
  if (!anglo_french_cooperation_ok(x, y, nation)) {
    refuse("You must build within Anglo-French Cooperation restrictions", false);
    return false;
  }
  if (hex_owner(h) != (nation == NATION_FREE_FRENCH ? NATION_BRITAIN : nation)) {
    refuse("You must build in your country only", false);
    return false;
  }
  int payer = paying_nation(nation);
  // Only fleets paid for by a major must have 9 factors; a minor's fleet of another size passes.
  if (head->kind == KIND_NAVAL && payer <= LAST_MAJOR && head->type && head->type->naval_factors != FLEET_FACTORS) {
    refuse("You must build 9-factor fleets", false);
    return false;
  }
  int price = unit_build_cost(head);
  const nation_rec& p = nation_table[payer];
  // The price must fit both the BRPs and the room left under the spending limit: with 20 BRPs, 30
  // spent and a limit of 40, a 12-BRP unit is refused.
  if (price > p.brps || p.brps_spent + price > p.spending_limit) {
    refuse("You do not have enough spendable BRPs to build this unit", true);
    return false;
  }
  return true;
}

void charge_for(const stack_rec* unit, int nation) {
  // Soviet ground units built while soviet_build_is_free count one free build and charge nothing;
  // take_back_unit undoes this through that counter.
  if (unit->nationality == NATION_USSR && unit->kind == KIND_GROUND && soviet_build_is_free()) {
    siberian_free_builds++;
    return;
  }
  nation_rec& p = nation_table[paying_nation(nation)];
  int price = unit_build_cost(unit);
  p.brps = static_cast<std::int16_t>(p.brps - price);
  p.brps_spent += price;
}

// A fleet laid down beyond the ready ones: a builder counter stands in the
// hex and the fleet waits in its construction record.
stack_rec* lay_down_fleet(stack_rec* fleet, int x, int y) {
  // purchase_allowed refused a delayed fleet when this list or builder_free_list was empty, so
  // both have an entry here.
  fleet_build_rec* record = fleet_build_free_list;
  fleet_build_free_list = record->next;
  record->x = x;
  record->y = y;
  record->fleet = fleet;
  // A fleet laid down on turn 10 is due on turn 14.
  record->completion_turn = turn_number + FLEET_BUILD_DELAY;
  record->next = fleet_build_list;
  fleet_build_list = record;
  // The builder counter starts at stage 0 with the fleet's nationality and controller, and it
  // enters the hex in the fleet's place.
  stack_rec* builder = pop_unit(builder_free_list);
  builder->type = builder_stage_types[0];
  builder->nationality = fleet->nationality;
  builder->controller = fleet->controller;
  return builder;
}

bool unpaired_air(const stack_rec* unit) {
  return unit && unit->kind == KIND_AIR && unit->type && unit->type->factors != 5 && unit->controller >= FIRST_MAJOR &&
         unit->controller <= LAST_MAJOR;
}

void pair_air_units(stack_rec* unit, int x, int y) {
  stack_rec* top = hex_at(x, y).units;
  // Goes on only when build_place_unit found a partner: without one the unit was already marked
  // AIR_UNPAIRED and this returns at once.
  if (!unpaired_air(top) || top->movement_used == AIR_UNPAIRED) return;
  // combine_air_units reads pick_x, pick_y and reorg_units, whose first entry find_air_partner
  // chose, so these are set before the call.
  pick_x = x;
  pick_y = y;
  reorg_units[1] = unit;
  combine_air_units();
  top = hex_at(x, y).units;
  if (unpaired_air(top)) top->movement_used = AIR_UNPAIRED;
}

void take_back_unit(setup_work_rec& work, int x, int y) {
  hex_rec& h = hex_at(x, y);
  stack_rec* top = h.units;
  if (!top) return;
  // Only the top unit comes back, and in construction only a unit built in this step.
  if (constructing() && top->origin_x != ORIGIN_BUILT_THIS_STEP) return;
  if (top->nationality != work.nation || top->slot >= POOL_SLOT_COUNT) return;
  if (work.nation == NATION_USA && turn_number < 12) {
    show_error_line("US units must start in the US Box");
    return;
  }
  if (constructing()) {
    if (top->nationality == NATION_USSR && top->kind == KIND_GROUND && siberian_free_builds > 0) {
      // A Soviet unit taken back while free builds were used gives a free
      // build back, not BRPs that were never paid.
      siberian_free_builds--;
    } else {
      nation_rec& p = nation_table[paying_nation(work.nation)];
      int price = unit_build_cost(top);
      p.brps = static_cast<std::int16_t>(p.brps + price);
      p.brps_spent -= price;
    }
    if (top->kind == KIND_NAVAL && work.nation <= LAST_MAJOR) fleet_builds_free[work.nation]++;
  }
  pop_unit(h.units);
  if (top->kind == KIND_AIR && top->type)
    work.handled->air_to_place = static_cast<std::uint8_t>(add_factors(work.handled->air_to_place, top->type->factors));
  if (top->kind == KIND_NAVAL && top->type)
    work.handled->naval_to_place =
        static_cast<std::uint8_t>(add_factors(work.handled->naval_to_place, top->type->naval_factors));
  top->origin_x = ORIGIN_NONE;
  top->used = USE_NONE;
  top->movement_used = 0;
  push_unit(work.handled->pool[top->slot], top);
  after_pool_change(x, y);
  // A click meant to place a unit takes one back once its type has run
  // out: said, so that it is not lost without a word.
  refuse("Unit taken back into the force pool. Select its type to place it again.", false);
}

}  // namespace

// A 4-factor armour unit costs 8 BRPs and a 9-factor fleet 27.
int unit_build_cost(const stack_rec* unit) {
  if (!unit || !unit->type) return 0;
  switch (unit->kind) {
    case KIND_GROUND:
      switch (unit->type->category) {
        case CATEGORY_ARMOR: return unit->type->factors * 2;
        case CATEGORY_AIRBORNE: return unit->type->factors * 3;
        default: return unit->type->factors;
      }
    case KIND_NAVAL: return unit->type->naval_factors * 3;
    case KIND_AIR: return unit->type->factors * 3;
    default: return 0;
  }
}

// A major pays for itself; a minor pays through its occupier when that is a valid nation number,
// and otherwise pays itself. Numbers out of range come back unchanged.
int paying_nation(int nation) {
  if (nation >= FIRST_MAJOR && nation <= LAST_MAJOR) return nation;
  if (!nation_table || nation <= 0 || nation >= NATION_COUNT) return nation;
  int major = nation_table[nation].occupier;
  return major > 0 && major < NATION_COUNT ? major : nation;
}

bool is_gibraltar_or_malta(int x, int y) { return (x == 4 && y == 26) || (x == MALTA_X && y == MALTA_Y); }

bool find_air_partner(int x, int y, int nationality, int factors) {
  if (factors == 5) return true;
  // The first air unit of the nationality whose factors add to 5 is taken: 2 factors pair with a
  // 3-factor unit.
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_AIR && u->nationality == nationality && u->type && u->type->factors + factors == 5) {
      reorg_units[0] = u;
      return true;
    }
  return false;
}

void build_hex_click(int, int x, int y, int mouse_button) {
  setup_work_rec* work = setup_work();
  // The internal US Box click is handled as a left click; any button other than 1 only selects the
  // hex.
  if (work && work->nation == NATION_USA && mouse_button == US_BOX_BUTTON) mouse_button = 1;
  if (mouse_button != 1) {
    select_hex(x, y);
    return;
  }
  if (!work || !work->handled || !hex_in_grid(x, y) || work->factor_chooser) return;
  const stack_rec* head = selected_head(*work);
  // A USA click on the wrong US Box cell is sent once to the cell of the selected unit's kind;
  // there the cells match and the click goes on.
  if (work->nation == NATION_USA && head && hex_in_us_box(x, y)) {
    int bx = x, by = y;
    us_box_cell_of(head, bx, by);
    if (bx != x || by != y) {
      build_hex_click(0, bx, by, US_BOX_BUTTON);
      return;
    }
  }
  if (setting_up() && !set_up_territory_ok(*work, x, y)) return;
  if (x == HOLDING_BOX_X && y == HOLDING_BOX_Y && head && !is_fleet_or_air(head)) return;
  if (!setting_up() && work->nation == NATION_VICHY && head && head->kind == KIND_NAVAL &&
      (x != VICHY_FLEET_X || y != VICHY_FLEET_Y))
    return;
  if (!territory_ok(*work, x, y)) return;
  if (constructing() && !construction_hex_ok(work->nation, x, y)) return;
  if (work->selected_cell > 0)
    build_place_unit(x, y);
  else
    take_back_unit(*work, x, y);
}

int build_place_unit(int x, int y) {
  setup_work_rec* work = setup_work();
  if (!work || !work->handled || !hex_in_grid(x, y)) return 0;
  const stack_rec* head = selected_head(*work);
  if (!head) return 0;
  if (x == QUATTARA_X && y == QUATTARA_Y) {
    refuse("You may not set up in the Quattara Depression", true);
    return 0;
  }
  if (!stacking_allows(*work, head, x, y)) return 0;
  if (constructing() && !purchase_allowed(*work, head, x, y)) return 0;
  nation_rec& n = *work->handled;
  stack_rec* unit = pop_unit(n.pool[head->slot]);
  if (any_setup()) {
    unit->allied_goal = static_cast<std::int16_t>(ai_placement_goal_allied);
    unit->axis_goal = static_cast<std::int16_t>(ai_placement_goal_axis);
  }
  if (unit->kind == KIND_AIR) {
    if (constructing()) unit->used = USE_BUILT_THIS_TURN;
    n.air_to_place = static_cast<std::uint8_t>(n.air_to_place - work->chosen_factors);
    // Selection ends when fewer factors remain than were chosen: 9 to place with 5 chosen leaves
    // 4, and the cell is deselected.
    if (n.air_to_place < work->chosen_factors) work->selected_cell = 0;
  } else if (unit->kind == KIND_NAVAL) {
    if (constructing()) unit->used = USE_BUILT_THIS_TURN;
    n.naval_to_place = static_cast<std::uint8_t>(n.naval_to_place - work->chosen_factors);
    if (n.naval_to_place < work->chosen_factors) work->selected_cell = 0;
  }
  if (!n.pool[unit->slot]) work->selected_cell = 0;
  stack_rec* placed = unit;
  if (constructing()) {
    unit->origin_x = ORIGIN_BUILT_THIS_STEP;
    charge_for(unit, work->nation);
    if (unit->kind == KIND_NAVAL) {
      // A delayed fleet is charged now but enters the hex as a builder counter; otherwise a major
      // uses up one ready fleet build.
      if (fleet_delayed(work->nation)) {
        set_message_line("Note: this Fleet will take one year to become operational");
        placed = lay_down_fleet(unit, x, y);
      } else if (work->nation <= LAST_MAJOR) {
        fleet_builds_free[work->nation]--;
      }
    }
    // A major's air unit with no partner in the hex is marked unpaired; when there is one,
    // reorg_units[0] holds the partner for pair_air_units.
    if (unit->kind == KIND_AIR && unit->controller >= FIRST_MAJOR && unit->controller <= LAST_MAJOR &&
        !find_air_partner(x, y, unit->nationality, unit->type ? unit->type->factors : 0))
      unit->movement_used = AIR_UNPAIRED;
  }
  push_unit(hex_at(x, y).units, placed);
  if (constructing() && placed == unit) pair_air_units(unit, x, y);
  after_pool_change(x, y);
  return 1;
}
