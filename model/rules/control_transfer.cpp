/*
 * Hands a conquered nation's hexes to new controllers. transfer_conquered_nation first lets each
 * unit holding a conquered hex trace supply and capture the nation's hexes along that path. It
 * then runs the per-nation passes: Poland alone, or East Europe or the first pass, each followed
 * by the second pass. The captured mark set by the traces is tested by these passes before they
 * reassign a hex.
 */
#include "model/rules/control_transfer.h"

#include "model/map/path_search.h"
#include "model/map/supply_rules.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/soviet_cities.h"
#include "model/state/codes.h"
#include "model/state/hex_bitset.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

namespace {

bool special_area(const hex_rec& h) { return (h.owner_word & HEX_SPECIAL_AREA) != 0; }
bool captured(const hex_rec& h) { return (h.owner_word & HEX_CAPTURED) != 0; }

// Whether a hex counts as the conquered nation's: East Europe by the
// special area, Poland by its own hexes outside it.
bool hex_of_nation(const hex_rec& h, int nation) {
  // East Europe is matched by the special-area flag whatever the owner, and Poland's own hexes
  // inside that area are left to East Europe.
  if (nation == NATION_EAST_EUROPE) return special_area(h);
  if (nation == NATION_POLAND) return hex_owner(h) == NATION_POLAND && !special_area(h);
  return hex_owner(h) == nation;
}

template <typename Visit>
void each_hex(Visit visit) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) visit(x, y, hex_at(x, y));
}

void hand_over_poland(int conqueror) {
  each_hex([&](int, int, hex_rec& h) {
    if (captured(h)) return;
    if (special_area(h) && hex_controller(h) == NATION_POLAND)
      set_hex_controller(h, NATION_EAST_EUROPE);
    else if (hex_owner(h) == NATION_POLAND && !special_area(h))
      set_hex_controller(h, conqueror);
  });
}

bool british_fortress_island(int x, int y) { return (x == 4 && y == 26) || (x == 19 && y == 32); }

// A hex whose top unit is at war with the conqueror stays with that unit's
// side: the conqueror gets no hex an enemy stands in.
bool enemy_on_top(const hex_rec& h, int conqueror) {
  return h.units && at_war_both_ways(h.units->controller, conqueror);
}

void first_pass(int conquered_nation, int conqueror) {
  int side = nation_side(conquered_nation);
  each_hex([&](int x, int y, hex_rec& h) {
    if (captured(h)) {
      // For a conquered major nation the mark is cleared, but the hex still keeps the controller
      // the trace gave it.
      if (conquered_nation >= FIRST_MAJOR && conquered_nation <= LAST_MAJOR) h.owner_word &= ~HEX_CAPTURED;
      return;
    }
    // Only the conquered nation's own hexes still held by its side are handed over here; hexes its
    // enemies already hold keep their controller.
    if (hex_owner(h) != conquered_nation || nation_side(hex_controller(h)) != side) return;
    if (enemy_on_top(h, conqueror))
      set_hex_controller(h, hex_occupier(x, y));
    else if (conquered_nation == NATION_BRITAIN && british_fortress_island(x, y) && hex_controller(h) == NATION_BRITAIN)
      set_hex_controller(h, NATION_NOBODY);
    else
      set_hex_controller(h, conqueror);
  });
}

// East Europe goes to its conqueror hex by hex, except where an enemy of the
// conqueror stands.
void hand_over_east_europe(int conqueror) {
  each_hex([&](int x, int y, hex_rec& h) {
    if (!special_area(h) || captured(h)) return;
    set_hex_controller(h, enemy_on_top(h, conqueror) ? hex_occupier(x, y) : conqueror);
  });
}

void second_pass(int conquered_nation, int conqueror) {
  each_hex([&](int x, int y, hex_rec& h) {
    // Mops up hexes the conquered nation still controls: France's go to the conqueror, others back
    // to their owner, or to nobody when that owner is conquered too.
    if (captured(h) || hex_controller(h) != conquered_nation) return;
    if (hex_has_enemy_unit(conqueror, x, y))
      set_hex_controller(h, hex_occupier(x, y));
    else if (conquered_nation == NATION_FRANCE)
      set_hex_controller(h, conqueror);
    else
      set_hex_controller(h, nation_conquered(hex_owner(h)) ? NATION_NOBODY : hex_owner(h));
  });
}

}  // namespace

void control_to_occupiers(int nation) {
  each_hex([&](int, int, hex_rec& h) {
    if (hex_owner(h) == nation && hex_controller(h) == nation && h.units) set_hex_controller(h, h.units->controller);
  });
  transfer_russian_city_brps();
}

int hex_occupier(int x, int y) {
  if (!hex_in_grid(x, y)) return NATION_NOBODY;
  for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind != KIND_BRIDGEHEAD) return u->controller;
  return NATION_NOBODY;
}

void transfer_traced_control(int x, int y, int conquered_nation, int conqueror) {
  if (!hex_in_grid(x, y)) return;
  const stack_rec* holder = nullptr;
  for (const stack_rec* u = hex_at(x, y).units; u && !holder; u = u->next) {
    // A unit friendly to the conqueror above the first ground unit or air base stops the transfer
    // for this hex; units below the holder are not looked at.
    if (nations_friendly(conqueror, u->controller, true)) return;
    if (u->kind == KIND_GROUND || u->kind == KIND_AIR_BASE) holder = u;
  }
  if (!holder) return;
  // Each holder traces on a clean map: the hexes an earlier trace visited
  // must not block this one.
  if (path_marks) clear_hex_bitset(*path_marks);
  path_node_rec* path = trace_supply_path(holder->controller, holder->nationality, x, y);
  for (const path_node_rec* n = path; n; n = n->next) {
    hex_rec& h = hex_at(n->x, n->y);
    // Only the conquered nation's hexes on the path change hands, each marked captured so the
    // later passes can tell it was taken by a trace.
    if (!hex_of_nation(h, conquered_nation)) continue;
    h.owner_word |= HEX_CAPTURED;
    set_hex_controller(h, holder->controller);
  }
  free_path_copy(path);
}

void transfer_occupied_hexes(int conquered_nation, int conqueror) {
  each_hex([&](int x, int y, hex_rec& h) {
    if (hex_of_nation(h, conquered_nation)) transfer_traced_control(x, y, conquered_nation, conqueror);
  });
}

void transfer_conquered_nation(int conquered_nation, int conqueror) {
  // The scratch space the supply traces use is held only for the transfer and released before the
  // BRP move.
  supply_scratch_alloc();
  transfer_occupied_hexes(conquered_nation, conqueror);
  // Poland is settled entirely by hand_over_poland; every other nation ends with the second pass,
  // after East Europe's own hand-over or the first pass.
  if (conquered_nation == NATION_POLAND) {
    hand_over_poland(conqueror);
  } else {
    if (conquered_nation == NATION_EAST_EUROPE) {
      hand_over_east_europe(conqueror);
    } else {
      first_pass(conquered_nation, conqueror);
    }
    second_pass(conquered_nation, conqueror);
  }
  supply_scratch_free();
  transfer_russian_city_brps();
}

bool on_east_edge(int x, int y) { return (x == 50 && y % 2 == 0) || (x == 49 && y % 2 == 1); }

bool find_soviet_east_edge_hex(int& x, int& y) {
  // Searches column 49 before 50, each from row 0 down; because on_east_edge rejects the wrong
  // parity, a Soviet odd row in column 49 wins over any even row in column 50.
  for (int ex = 49; ex <= 50; ++ex)
    for (int ey = 0; ey < MAP_ROWS; ++ey)
      if (on_east_edge(ex, ey) && hex_controller(hex_at(ex, ey)) == NATION_USSR) {
        x = ex;
        y = ey;
        return true;
      }
  return false;
}
