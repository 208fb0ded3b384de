// Vichy France made from the south of France when France falls.
#include <cstdlib>
#include <vector>

#include "model/files/scenario.h"
#include "model/map/hex_geometry.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/vichy_core.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "strategy/conquest/fall_of_france.h"
#include "strategy/conquest/vichy_france.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"

namespace {

// The hex that set_vichy_capital flags as Vichy's capital, both before the map walk and again at
// the end of create_vichy.
constexpr int VICHY_CAPITAL_X = 12, VICHY_CAPITAL_Y = 17;
// Inclusive range of force-pool slots that move_french_pool_to_vichy moves from France to Vichy,
// ten slots in all.
constexpr int FIRST_TAKEN_SLOT = 3, LAST_TAKEN_SLOT = 12;

nation_rec& vichy() { return nation_table[NATION_VICHY]; }

// Saturates instead of wrapping so the total fits the uint8_t allowance: 250 plus 10 gives 255,
// not 4.
void add_capped(std::uint8_t& count, int factors) {
  int v = count + factors;
  count = static_cast<std::uint8_t>(v > 255 ? 255 : v);
}

bool french_family(int nationality) {
  return nationality == NATION_FRANCE || nationality == NATION_FREE_FRENCH || nationality == NATION_VICHY;
}

// A unit of a third nation standing in Vichy's heartland, or in Vichy
// territory while Vichy is held, has to go.
bool unwelcome(const stack_rec* u, int x, int y, const hex_rec& h) {
  // Only ground, air and air-base units can be turned out; naval and other kinds always stay.
  if (u->kind != KIND_GROUND && u->kind != KIND_AIR && u->kind != KIND_AIR_BASE) return false;
  int n = u->nationality;
  if (n == NATION_FRANCE || n == NATION_VICHY || nation_side(n) == SIDE_AXIS) return false;
  return is_vichy_core_hex(x, y) || (hex_controller(h) == NATION_VICHY && vichy().occupied);
}

// Handles the units of one hex from the top until a pass eliminates
// nothing; true when the hex changed.
bool settle_hex_units(int x, int y) {
  // Eliminating a unit changes h.units under the loop, so each elimination breaks out and the scan
  // starts again from the head. French-family naval units become Vichy's, their factors go to
  // naval_to_place, and they leave the map to be placed again. French units in a French- or
  // Vichy-owned hex become Vichy's in place, and air ones also credit air_to_place. A unit
  // converted on one pass is Vichy on the next, so it is never converted or credited twice.
  hex_rec& h = hex_at(x, y);
  bool changed = false;
  for (bool again = true; again;) {
    again = false;
    for (stack_rec* u = h.units; u; u = u->next) {
      if (u->kind == KIND_NAVAL && french_family(u->nationality)) {
        u->nationality = u->controller = NATION_VICHY;
        add_capped(vichy().naval_to_place, unit_factors(u));
        eliminate_unit(h.units, u);
        show_hex(x, y);
        again = changed = true;
        break;
      }
      int owner = hex_owner(h);
      if (u->nationality == NATION_FRANCE && (owner == NATION_VICHY || owner == NATION_FRANCE)) {
        u->nationality = u->controller = NATION_VICHY;
        if (u->kind == KIND_AIR) add_capped(vichy().air_to_place, unit_factors(u));
        changed = true;
      }
      // This runs after the conversion above, so a just-converted unit counts as Vichy and is
      // kept.
      if (unwelcome(u, x, y, h)) {
        eliminate_unit(h.units, u);
        again = changed = true;
        break;
      }
    }
  }
  return changed;
}

// The owner is changed before settle_hex_units runs, so its French-unit test already sees Vichy as
// owner. For example, a hex owned by France and controlled by Vichy becomes Vichy-owned, and the
// French units in it turn Vichy.
void walk_the_map() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      bool changed = false;
      if (hex_owner(h) == NATION_FRANCE && hex_controller(h) == NATION_VICHY) {
        set_hex_owner(h, NATION_VICHY);
        changed = true;
      }
      if (settle_hex_units(x, y)) changed = true;
      if (changed) redraw_hex(x, y);
    }
}

// Keeps the first count / 2 units of a list (at least one); the rest are
// destroyed.
void halve_list(stack_rec*& list) {
  // Five units keep 2, three keep 1, and one keeps 1. An empty list leaves u null, so nothing is
  // freed.
  int keep = unit_list_length(list) / 2;
  if (keep < 1) keep = 1;
  stack_rec* u = list;
  // Advances u to the last node kept, the keep-th one.
  for (int i = 1; u && i < keep; ++i) u = u->next;
  if (!u) return;
  free_unit_list(u->next);
  u->next = nullptr;
}

// Whether a pool list is halved depends only on the kind of its first unit. Lists headed by a
// naval or air unit are left whole, and the air-base list is always halved.
void halve_ground_pools() {
  for (stack_rec*& list : vichy().pool)
    if (list && list->kind != KIND_NAVAL && list->kind != KIND_AIR) halve_list(list);
  halve_list(vichy().air_bases);
}

void halve_allowances() {
  nation_rec& v = vichy();
  // Rounds up: 7 becomes 4, 1 stays 1 and 0 stays 0. The last allowances are set to match the
  // halved values.
  v.air_to_place = static_cast<std::uint8_t>((v.air_to_place + 1) / 2);
  v.last_air_allowance = v.air_to_place;
  v.naval_to_place = static_cast<std::uint8_t>((v.naval_to_place + 1) / 2);
  v.last_naval_allowance = v.naval_to_place;
}

// A bridgehead heading a longer list goes back to its side's pool; every
// unit of the list becomes Vichy's.
void tidy_list(stack_rec*& list) {
  // A bridgehead is only taken off when other units follow it; a lone bridgehead stays and becomes
  // Vichy's.
  if (list && list->kind == KIND_BRIDGEHEAD && list->next) {
    stack_rec* bridgehead = pop_unit(list);
    // Only nationalities 0 and 1 index bridgehead_pool; a bridgehead of any other nationality is
    // freed.
    if (bridgehead->nationality <= 1)
      push_unit(bridgehead_pool[bridgehead->nationality], bridgehead);
    else
      free_unit(bridgehead);
  }
  for (stack_rec* u = list; u; u = u->next) {
    u->nationality = u->controller = NATION_VICHY;
    u->origin_x = u->origin_y = 0;
  }
}

void tidy_pools() {
  for (stack_rec*& list : vichy().pool) tidy_list(list);
  tidy_list(vichy().air_bases);
}

// Setting the bit with OR leaves the hex unchanged when it is already flagged, so calling this
// twice does no harm.
void set_vichy_capital() { hex_at(VICHY_CAPITAL_X, VICHY_CAPITAL_Y).terrain_word |= HEX_CAPITAL; }

}  // namespace

// Distance is the sum of column and row differences, not a hex count. From (5,5), a Vichy hex at
// (6,7) at distance 3 wins over a Free French hex at (9,5) at distance 4. When no such hex exists,
// this returns NO_SUCCESSOR_HEX and leaves out_x and out_y untouched.
int nearest_french_successor_hex(int& out_x, int& out_y, int x, int y) {
  int best = -1, holder = NO_SUCCESSOR_HEX;
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy) {
      int c = hex_controller(hex_at(hx, hy));
      if (c != NATION_FREE_FRENCH && c != NATION_VICHY) continue;
      int d = std::abs(hx - x) + std::abs(hy - y);
      // The strict comparison keeps the first hex found in column-major order when distances tie.
      if (best >= 0 && d >= best) continue;
      best = d;
      holder = c;
      out_x = hx;
      out_y = hy;
    }
  return holder;
}

// A unit given to Vichy stays where it is, while a Free French one moves to the hex found. When
// neither nation holds a hex, the unit is left as it was.
void rehome_french_unit(stack_rec* unit, int x, int y) {
  int sx = 0, sy = 0;
  int holder = nearest_french_successor_hex(sx, sy, x, y);
  if (holder == NO_SUCCESSOR_HEX) {
    show_message_box("error:num=1000");
    return;
  }
  unit->nationality = unit->controller = static_cast<std::uint8_t>(holder);
  if (holder == NATION_FREE_FRENCH) move_unit_to_hex(unit, x, y, sx, sy);
}

void rehome_french_units() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      // The units as they stand: a Free French one leaves the hex.
      std::vector<stack_rec*> french;
      for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->nationality == NATION_FRANCE && u->kind != KIND_BRIDGEHEAD) french.push_back(u);
      for (stack_rec* u : french) rehome_french_unit(u, x, y);
    }
}

// France's list is appended after Vichy's and its slot is then emptied, so no unit ends up on two
// lists.
void move_french_pool_to_vichy() {
  nation_rec& france = nation_table[NATION_FRANCE];
  for (int slot = FIRST_TAKEN_SLOT; slot <= LAST_TAKEN_SLOT; ++slot) {
    // Vichy's own units of the slot stay, with France's after them.
    stack_rec** tail = &vichy().pool[slot];
    while (*tail) tail = &(*tail)->next;
    *tail = france.pool[slot];
    france.pool[slot] = nullptr;
  }
}

// The control bitmap is loaded before the walk because the walk tests for Vichy control. French
// units are rehomed after the walk has converted those standing in French- or Vichy-owned hexes.
// Halving comes before France's pool slots are moved in, so only Vichy's existing units and its
// new air and naval credits are halved. tidy_pools runs last so that the moved units also become
// Vichy's.
void create_vichy() {
  vichy().occupier = 0;
  load_control_bitmap(NATION_VICHY, "vichy.con");
  set_vichy_capital();
  // The state before creation is saved here and restored at the end, after the steps have run
  // under VICHY_BEING_CREATED.
  int state = vichy_state;
  vichy_state = VICHY_BEING_CREATED;
  walk_the_map();
  rehome_french_units();
  remove_conquered_units(NATION_VICHY);
  eliminate_french_fleets();
  halve_ground_pools();
  halve_allowances();
  move_french_pool_to_vichy();
  vichy_age = 0;
  vichy().setup_order = ORDER_ALLIED_MINOR_NEW;
  tidy_pools();
  set_vichy_capital();
  vichy_state = state;
}
