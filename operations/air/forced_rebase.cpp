#include "operations/air/forced_rebase.h"

#include "model/map/hex_geometry.h"
#include "model/map/sea_gates.h"
#include "model/map/stacking.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "operations/air/rebase_search.h"
#include "operations/ground/displacement.h"
#include "operations/naval/sea_areas.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int AIR_SQUARE = 8;
// An air unit may go as far as the nearest-base search looks (9 hexes);
// a fleet to any port of its seas.
constexpr int AIR_REACH = AIR_SQUARE;
constexpr int ANY_DISTANCE = 1000;
constexpr std::uint8_t CANDIDATE_MARKS = HEX_MARK_AIR_BASE_CANDIDATE | HEX_MARK_PORT_CANDIDATE;

// The hex whose units wait to rebase.
int waiting_x = NO_HEX, waiting_y = NO_HEX;

bool carries_rebase_mark(const stack_rec* u) {
  return (u->kind == KIND_AIR && u->origin_y == DISPLACED_AIR_MARK) ||
         (u->kind == KIND_NAVAL && u->origin_y == DISPLACED_FLEET_MARK);
}

std::uint8_t candidate_mark(const stack_rec* u) {
  return u->kind == KIND_NAVAL ? HEX_MARK_PORT_CANDIDATE : HEX_MARK_AIR_BASE_CANDIDATE;
}

bool held_by_nation_or_ally(int nation, int x, int y) {
  const int holder = hex_controller(hex_at(x, y));
  return holder == nation || relation_nibble(nation, holder) == REL_ALLIED;
}

// The outlines of one rebase are cleared before the next is marked and
// when it ends, so that no stale outline takes a click.
void clear_candidate_marks() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      if (!(h.marks & CANDIDATE_MARKS)) continue;
      h.marks &= static_cast<std::uint8_t>(~CANDIDATE_MARKS);
      redraw_hex(x, y);
    }
}

bool air_candidate(int x, int y, int cx, int cy, int nation, int factors, int distance) {
  if ((cx == x && cy == y) || !hex_on_map(cx, cy) || (hex_at(cx, cy).marks & HEX_MARK_STEP)) return false;
  return air_capacity_left(cx, cy, nation) >= factors && cooperation_hex_allowed(cx, cy, nation) &&
         held_by_nation_or_ally(nation, cx, cy) && hex_distance(x, y, cx, cy) <= distance + 1;
}

bool port_candidate(int x, int y, int cx, int cy, int nation, int factors, int distance) {
  if ((cx == x && cy == y) || !(hex_at(cx, cy).terrain_word & HEX_PORT)) return false;
  return naval_capacity_left(cx, cy) >= factors && cooperation_hex_allowed(cx, cy, nation) &&
         held_by_nation_or_ally(nation, cx, cy) && hexes_share_sea_area(x, y, cx, cy) &&
         hex_distance(x, y, cx, cy) <= distance;
}

int mark(int cx, int cy, std::uint8_t bit) {
  hex_at(cx, cy).marks |= bit;
  redraw_hex(cx, cy);
  return 1;
}

// The unit leaves the lost hex for (x, y) and no longer waits: its origin
// is its new base.
void rebase_unit(stack_rec* u, int x, int y) {
  u->origin_x = static_cast<std::uint8_t>(x);
  u->origin_y = static_cast<std::uint8_t>(y);
  move_unit_to_hex(u, waiting_x, waiting_y, x, y);
  redraw_hex(x, y);
}

// The units following the first one go to the nearest base of their kind.
void rebase_followers() {
  for (stack_rec* u = hex_at(waiting_x, waiting_y).units; u && carries_rebase_mark(u);) {
    stack_rec* next = u->next;
    int x = waiting_x, y = waiting_y;
    const bool found = u->kind == KIND_NAVAL ? nearest_port(x, y, rebase_nation(u), rebase_factors(u))
                                             : nearest_air_base(x, y, rebase_nation(u), rebase_factors(u));
    if (found)
      rebase_unit(u, x, y);
    else
      eliminate_homeless_unit(waiting_x, waiting_y, u);
    u = next;
  }
  redraw_hex(waiting_x, waiting_y);
}

void end_rebase_step() {
  rebase_followers();
  clear_candidate_marks();
  pop_mode();
  dialog_done = 1;
}

stack_rec* first_marked_unit(int x, int y) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (carries_rebase_mark(u)) return u;
  return nullptr;
}

int mark_for(const stack_rec* u, int x, int y) {
  const int distance = u->kind == KIND_NAVAL ? ANY_DISTANCE : AIR_REACH;
  return mark_rebase_hexes(x, y, rebase_nation(u), rebase_factors(u), u->kind, distance);
}

// The first waiting unit is brought to the top, its hexes outlined, and the
// step runs until a click sends it off.
void wait_for_choice(stack_rec* u) {
  show_hex(waiting_x, waiting_y);
  set_message_line(u->kind == KIND_NAVAL ? "Select an outlined port for the naval unit to rebase to"
                                         : "Select an outlined hex for the air unit to rebase to");
  // The step may begin inside a replay; the units still wait for their
  // hexes, whoever picks them.
  const int replaying = replaying_input;
  replaying_input = 0;
  run_picking_mode(MODE_FORCED_REBASE);
  replaying_input = replaying;
}

}  // namespace

int mark_rebase_hexes(int x, int y, int nation, int factors, int kind, int distance) {
  clear_candidate_marks();
  int marked = 0;
  if (kind == KIND_NAVAL) {
    if (suez_state == 0 && x == SUEZ_X && y == SUEZ_Y) return 0;
    for (int cx = 0; cx < MAP_COLUMNS; ++cx)
      for (int cy = 0; cy < MAP_ROWS; ++cy)
        if (port_candidate(x, y, cx, cy, nation, factors, distance)) marked += mark(cx, cy, HEX_MARK_PORT_CANDIDATE);
    return marked;
  }
  for (int cx = x - AIR_SQUARE; cx <= x + AIR_SQUARE; ++cx)
    for (int cy = y - AIR_SQUARE; cy <= y + AIR_SQUARE; ++cy)
      if (air_candidate(x, y, cx, cy, nation, factors, distance)) marked += mark(cx, cy, HEX_MARK_AIR_BASE_CANDIDATE);
  return marked;
}

bool hex_free_of_rebase_marks(int x, int y) { return !hex_in_grid(x, y) || !first_marked_unit(x, y); }

void enter_forced_rebase(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  waiting_x = x;
  waiting_y = y;
  while (stack_rec* u = first_marked_unit(x, y)) {
    bring_unit_to_top(u, x, y);
    if (mark_for(u, x, y) == 0) {
      // Nowhere to go: the unit cannot wait for a hex that is not there.
      eliminate_homeless_unit(x, y, u);
      continue;
    }
    wait_for_choice(u);
    // The step was left without a choice (the game is ending).
    if (hex_at(x, y).units == u && carries_rebase_mark(u)) break;
  }
  clear_candidate_marks();
  redraw_hex(x, y);
  waiting_x = waiting_y = NO_HEX;
}

void forced_rebase_click(int x, int y) {
  if (current_mode != MODE_FORCED_REBASE || !hex_in_grid(x, y) || !hex_in_grid(waiting_x, waiting_y)) return;
  stack_rec* u = hex_at(waiting_x, waiting_y).units;
  if (!u || !carries_rebase_mark(u)) return;
  if (!(hex_at(x, y).marks & candidate_mark(u))) {
    show_error_line(u->kind == KIND_NAVAL ? "Choose one of the outlined ports" : "Choose one of the outlined hexes");
    return;
  }
  rebase_unit(u, x, y);
  end_rebase_step();
}

void finish_forced_rebase() {
  if (current_mode != MODE_FORCED_REBASE || !hex_in_grid(waiting_x, waiting_y)) return;
  end_rebase_step();
}
