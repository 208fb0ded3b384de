/*
 * Builds and serves the list of Attrition options that the combat stage resolves one at a time,
 * kept in the movement work record. build_attrition_options fills the list front by front,
 * current_attrition_option returns the entry at option_index, and most other functions here test
 * hexes against that entry's nation and front. mark_attrition_front flags hexes without ground
 * units as HEX_ATTACKED and outlines the units facing the enemy, adding their factors to
 * attack_factors. The outline serves as the commitment flag that the later searches and
 * mark_committed_units_used read. cap_attrition_losses clamps a die result to what the front
 * actually holds.
 */
#include "operations/combat/attrition_fronts.h"

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/land_neighbours.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/ground_combat_choice.h"
#include "ui/map/map_view.h"

namespace {

bool allied_to(int a, int b) { return relation_nibble(a, b) == REL_ALLIED; }
bool is_ground(const stack_rec* u) { return u->kind == KIND_GROUND; }
bool is_category(const stack_rec* u, int category) { return u->type && u->type->category == category; }

// Options past MAX_ATTRITION_OPTIONS are dropped without notice, so a full list keeps the fronts
// appended earlier.
void append_option(movement_work_rec& work, int nation, int front, int kind) {
  if (work.attrition_option_count >= MAX_ATTRITION_OPTIONS) return;
  work.attrition_options[work.attrition_option_count++] = {nation, front, kind};
}

bool attrition_on(int nation, int front) { return nation_front_option(nation, front) == OPTION_ATTRITION; }
int order_of(int nation) { return nation_table[nation].setup_order; }

// The major that leads the Allied side's option on the front, 0 when none.
int allied_lead(int front) {
  // Britain, France, the USSR (only while allied to Britain) and the USA are tried in that order,
  // and the first with Attrition on the front leads. A setup order of 4 for Britain or the USSR,
  // or of 3 for France, passes that nation over.
  if (order_of(NATION_BRITAIN) != 4 && attrition_on(NATION_BRITAIN, front)) return NATION_BRITAIN;
  if (order_of(NATION_FRANCE) != 3 && attrition_on(NATION_FRANCE, front)) return NATION_FRANCE;
  if (order_of(NATION_USSR) != 4 && allied_to(NATION_USSR, NATION_BRITAIN) && attrition_on(NATION_USSR, front))
    return NATION_USSR;
  if (allied_to(NATION_USA, NATION_BRITAIN) && attrition_on(NATION_USA, front)) return NATION_USA;
  return 0;
}

int axis_lead(int front) {
  if (order_of(NATION_GERMANY) != 3 && attrition_on(NATION_GERMANY, front)) return NATION_GERMANY;
  if (order_of(NATION_ITALY) != 3 && attrition_on(NATION_ITALY, front)) return NATION_ITALY;
  return 0;
}

void add_side_options(movement_work_rec& work, int front) {
  if (phasing_side == SIDE_ALLIES) {
    // The lead's option has kind 1. A USSR not allied to Britain is skipped by allied_lead, so it
    // gets its own kind-0 option here without duplicating the lead.
    if (int lead = allied_lead(front)) append_option(work, lead, front, 1);
    if (!allied_to(NATION_USSR, NATION_BRITAIN) && order_of(NATION_USSR) != 4 && attrition_on(NATION_USSR, front))
      append_option(work, NATION_USSR, front, 0);
    return;
  }
  const int lead = axis_lead(front);
  if (lead) append_option(work, lead, front, 1);
  // Italy gets a separate kind-0 option only while Germany's relation to Italy is not allied, and
  // never when Italy is already the lead.
  if (nation_table[NATION_GERMANY].relation[NATION_ITALY] != REL_ALLIED && order_of(NATION_ITALY) != 3 &&
      attrition_on(NATION_ITALY, front) && lead != NATION_ITALY)
    append_option(work, NATION_ITALY, front, 0);
}

// Visits each hex that holds units and is enemy-held on the current option's front. With no
// current option, enemy_hex_on_option_front is false and nothing is visited.
template <typename Visit>
void each_option_front_hex(Visit visit) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_at(x, y).units && enemy_hex_on_option_front(x, y)) visit(x, y);
}

bool hex_may_be_taken(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  if (h.terrain_word & (HEX_CAPITAL | HEX_OBJECTIVE)) return false;
  if (hex_landform(h) == LAND_FORTRESS || hex_landform(h) == LAND_ISLAND_FORT) return false;
  if (hex_has_bridgehead(x, y)) return false;
  const attrition_option_rec* option = current_attrition_option();
  // During a minor's subturn, a hex counts only when its owner is the option's nation.
  if (combat_subturn_minor() && hex_owner(h) != option->nation) return false;
  return !foreign_minor_unit_adjacent(hex_owner(h), x, y);
}

}  // namespace

unsigned front_index_to_bit(int index) {
  switch (index) {
    case 0: return FRONT_EAST;
    case 1: return FRONT_WEST;
    case 2: return FRONT_MED;
    default: return 0;
  }
}

// A nation out of range or a front other than 0–2 gives 0.
int nation_front_option(int nation, int front) {
  if (nation < 0 || nation >= NATION_COUNT) return 0;
  const nation_rec& n = nation_table[nation];
  switch (front) {
    case 0: return n.option_east;
    case 1: return n.option_west;
    case 2: return n.option_med;
    default: return 0;
  }
}

void build_attrition_options(movement_work_rec& work) {
  // The count is reset first, so a rebuild replaces the list. With fronts visited 0 to 2, the
  // entries are ordered by front.
  work.attrition_option_count = 0;
  const int minor = combat_subturn_minor();
  for (int front = 0; front < 3; ++front) {
    if (minor) {
      // In a minor's subturn only that minor's own options are listed, each with kind 0.
      if (attrition_on(minor, front)) append_option(work, minor, front, 0);
    } else {
      add_side_options(work, front);
    }
  }
}

const attrition_option_rec* current_attrition_option() {
  const movement_work_rec* work = movement_work();
  // Null also when there is no work record or when option_index is negative.
  if (!work || work->option_index < 0 || work->option_index >= work->attrition_option_count) return nullptr;
  return &work->attrition_options[work->option_index];
}

bool enemy_hex_on_option_front(int x, int y) {
  const attrition_option_rec* option = current_attrition_option();
  if (!option || !hex_in_grid(x, y)) return false;
  const hex_rec& h = hex_at(x, y);
  return (hex_land_fronts(h) & front_index_to_bit(option->front)) && at_war_both_ways(hex_controller(h), option->nation);
}

void mark_attrition_front() {
  movement_work_rec* work = movement_work();
  const attrition_option_rec* option = current_attrition_option();
  if (!work || !option) return;
  // attack_factors restarts at 0 before commit_attrition_units adds to it.
  work->attack_factors = 0;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (!hex_has_ground_unit(x, y)) hex_at(x, y).owner_word |= HEX_ATTACKED;
  const int a = option->nation;
  each_option_front_hex([&](int x, int y) {
    if (!hex_has_enemy_ground(a, x, y)) return;
    const int defender = hex_controller(hex_at(x, y));
    for (int d = 1; d <= 6; ++d) {
      int nx = x, ny = y;
      hex_neighbour(nx, ny, d);
      // Only neighbours across a land or crossing hexside are committed. A unit next to several
      // enemy hexes counts once, because commit_attrition_units skips units already outlined.
      if (hexside_passable(x, y, d, true) && hex_on_map(nx, ny)) commit_attrition_units(nx, ny, d, a, option->front, defender);
    }
  });
}

// The direction argument is not used.
void commit_attrition_units(int x, int y, int, int nation, int front, int defender) {
  movement_work_rec* work = movement_work();
  if (!work) return;
  const int minor = combat_subturn_minor();
  bool any = false;
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next) {
    if (u->controller != nation && !allied_to(u->controller, nation)) continue;
    // A unit must belong to the nation or an ally and must have chosen Attrition on this front
    // itself; it must also be ground, unused and not yet outlined.
    if (!attrition_on(u->controller, front) || !is_ground(u) || u->used || u->outline) continue;
    if (is_category(u, CATEGORY_REPLACEMENT) || (minor && u->nationality != nation)) continue;
    // Clears the REL_DECLARED bit of the committing controller's relation to the defending hex's
    // controller.
    nation_table[u->controller].relation[defender] &= static_cast<std::uint8_t>(~REL_DECLARED);
    work->attack_factors += unit_factors(u);
    u->outline = 1;
    any = true;
  }
  if (any) redraw_hex(x, y);
}

// Looks at the whole map, not just the current front.
bool find_committed_hex() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->outline) return true;
  return false;
}

// Only hexes next to a committed attacker count. For example, two such hexes holding 3 and 1
// ground units give 2 with a nonzero flag and 4 with a zero flag.
int count_attrition_targets(int flag) {
  int count = 0;
  each_option_front_hex([&](int x, int y) {
    if (!adjacent_to_committed_attacker(hex_controller(hex_at(x, y)), x, y, true)) return;
    if (flag) {
      ++count;
      return;
    }
    for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
      if (is_ground(u)) ++count;
  });
  return count;
}

// The first hex found in column-then-row order wins. x and y are left untouched when none is
// found.
bool find_attrition_target(int& x, int& y) {
  bool found = false;
  each_option_front_hex([&](int hx, int hy) {
    if (found || !hex_has_ground_unit(hx, hy)) return;
    if (!adjacent_to_committed_attacker(hex_controller(hex_at(hx, hy)), hx, hy, true)) return;
    x = hx;
    y = hy;
    found = true;
  });
  return found;
}

// For example, a result of 5 units and 3 hexes on a front with 4 units, where only 2 hexes may be
// taken, becomes 4 and 2. front_units counts the whole unit list of each hex.
void cap_attrition_losses(int& units, int& hexes) {
  int front_units = 0, front_hexes = 0;
  each_option_front_hex([&](int x, int y) {
    front_units += hex_unit_count(x, y);
    if (hex_may_be_taken(x, y)) ++front_hexes;
  });
  if (units > front_units) units = front_units;
  if (hexes > front_hexes) hexes = front_hexes;
}

bool foreign_minor_unit_adjacent(int nation, int x, int y) {
  return some_neighbour(x, y, true, [&](int nx, int ny) {
    for (const stack_rec* u = hex_at(nx, ny).units; u; u = u->next) {
      const int n = u->nationality;
      if (!is_ground(u) || n <= LAST_MAJOR || n >= NATION_COUNT) continue;
      // Minor allies, units out of supply and minors not at war both ways with the nation are
      // skipped, as are units in a hex of their own country.
      if (nation_table[n].status == STATUS_MINOR_ALLY || !at_war_both_ways(n, nation) || u->supply == SUPPLY_OUT) continue;
      if (hex_owner(hex_at(x, y)) == n) continue;
      // True only when the unit also passes the minor-ally, cooperation and extra hex rules for
      // entering the hex.
      if (minor_ally_hex_allowed(x, y, n) && cooperation_hex_allowed(x, y, n) && extra_hex_rule_ok(x, y, n)) return true;
    }
    return false;
  });
}

bool marked_hexes_all_occupied() {
  // Column 0 and row 0 are not scanned, and any nonzero mark bit counts as marked.
  for (int x = 1; x < MAP_COLUMNS; ++x)
    for (int y = 1; y < MAP_ROWS; ++y)
      if (hex_at(x, y).marks && !hex_at(x, y).units) return false;
  return true;
}

bool adjacent_to_offensive_enemy(int x, int y) {
  if (!hex_in_grid(x, y) || !hex_at(x, y).units) return false;
  // The nation is taken from the top unit; an empty or off-grid hex gives false.
  const int nation = hex_at(x, y).units->controller;
  return some_neighbour(x, y, true, [&](int nx, int ny) {
    return hex_has_enemy_unit(nation, nx, ny) && nation_offensive_on_front(nation, hex_land_fronts(hex_at(nx, ny)));
  });
}

bool committed_unit_on_offensive_front() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->outline && adjacent_to_offensive_enemy(x, y)) return true;
  return false;
}

void mark_committed_units_used() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->outline) u->used = USE_USED;
}

int hex_unit_count(int x, int y) { return unit_list_length(hex_at(x, y).units); }

bool hex_has_bridgehead(int x, int y) {
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_BRIDGEHEAD) return true;
  return false;
}
