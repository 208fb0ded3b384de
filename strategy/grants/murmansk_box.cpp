#include "strategy/grants/murmansk_box.h"

#include <cstdio>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/stacking.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/naval/naval_movement_step.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int NATION_NORWAY = 14;
constexpr int BOX_X = MURMANSK_BOX_X, BOX_Y = MURMANSK_BOX_Y;

stack_rec* first_of_kind(int x, int y, int kind) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == kind) return u;
  return nullptr;
}

stack_rec* outlined_box_unit() {
  for (stack_rec* u = hex_at(BOX_X, BOX_Y).units; u; u = u->next)
    if (u->outline == 1) return u;
  return nullptr;
}

bool room_for(const stack_rec* u, int x, int y) {
  if (u->kind == KIND_AIR) return air_capacity_left(x, y, u->nationality) >= unit_factors(u);
  return naval_capacity_left(x, y) >= unit_factors(u);
}

// The refusal (a line of error.txt) of a hex for a unit going home from
// the box; 0 when the hex takes it.
int home_hex_refusal(const stack_rec* u, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  bool fleet = u->kind == KIND_NAVAL;
  if (hex_owner(h) != NATION_GERMANY) return fleet ? 63 : 66;
  if (fleet && !(h.terrain_word & HEX_PORT)) return 61;
  if (!room_for(u, x, y)) return fleet ? 64 : 67;
  return 0;
}

bool first_home_hex(const stack_rec* u, int& x, int& y) {
  for (int hx = 0; hx < MAP_COLUMNS; ++hx)
    for (int hy = 0; hy < MAP_ROWS; ++hy)
      if (!(hx == BOX_X && hy == BOX_Y) && home_hex_refusal(u, hx, hy) == 0) {
        x = hx;
        y = hy;
        return true;
      }
  return false;
}

// A unit with nowhere to go cannot wait in the box for a hex that may never
// come: it is eliminated, back to Germany's force pool, and the player is
// told why.
void eliminate_homeless_units(int kind) {
  for (stack_rec* u = hex_at(BOX_X, BOX_Y).units; u;) {
    stack_rec* next = u->next;
    int x = 0, y = 0;
    if (u->kind == kind && !first_home_hex(u, x, y)) {
      char text[MESSAGE_LINE_BYTES];
      std::snprintf(text, sizeof text, "No German %s has room for the %s leaving the Murmansk box: it is eliminated",
                    kind == KIND_NAVAL ? "port" : "hex", kind == KIND_NAVAL ? "fleet" : "air unit");
      eliminate_unit(hex_at(BOX_X, BOX_Y).units, u);
      show_error_line(text);
    }
    u = next;
  }
  redraw_hex(BOX_X, BOX_Y);
}

// The next unit of the kind to go home on top of the box; false when none
// is left. A computer-run Axis sends it to the first hex with room.
bool next_unit_home(int kind) {
  eliminate_homeless_units(kind);
  if (!first_of_kind(BOX_X, BOX_Y, kind)) return false;
  bring_kind_to_top(BOX_X, BOX_Y, kind);
  int x = 0, y = 0;
  if (side_is_computer(SIDE_AXIS) && first_home_hex(hex_at(BOX_X, BOX_Y).units, x, y)) queue_hex_click(x, y);
  return true;
}

void end_placing() {
  pop_mode();
  dialog_done = 1;
}

// The box's top unit goes to (x, y) when the hex takes it.
void place_home(int x, int y, int kind) {
  if (!hex_in_grid(x, y)) return;
  stack_rec* u = hex_at(BOX_X, BOX_Y).units;
  if (!u || u->kind != kind) return;
  if (int refusal = home_hex_refusal(u, x, y)) {
    show_error_message(refusal);
    return;
  }
  u->outline = 0;
  move_unit_to_hex(u, BOX_X, BOX_Y, x, y);
  redraw_hex(x, y);
  if (!next_unit_home(kind)) {
    end_placing();
  } else if (kind == KIND_NAVAL) {
    show_error_message(65);
  } else {
    show_mess_message(40);
  }
}

// A unit taken from the box goes to a German-held Norwegian hex with room.
void place_taken_unit(stack_rec* u, int x, int y) {
  const hex_rec& h = hex_at(x, y);
  int refusal = hex_owner(h) != NATION_NORWAY          ? 68
                : hex_controller(h) != NATION_GERMANY ? 69
                : !room_for(u, x, y)                   ? 70
                                                       : 0;
  u->outline = 0;
  if (refusal) {
    redraw_hex(BOX_X, BOX_Y);
    show_error_message(refusal);
    return;
  }
  move_unit_to_hex(u, BOX_X, BOX_Y, x, y);
  redraw_hex(BOX_X, BOX_Y);
  redraw_hex(x, y);
}

void take_or_bring_unit(int x, int y) {
  stack_rec* top = hex_at(x, y).units;
  if (!top || top->nationality != NATION_GERMANY) {
    show_error_message(71);
    return;
  }
  if (!murmansk_port_held_by_axis_major()) {
    show_error_message(72);
    return;
  }
  if (x == BOX_X && y == BOX_Y) {
    top->outline = 1;
    redraw_hex(x, y);
    set_message_line("Choose a hex to place this unit");
    return;
  }
  if (hex_owner(hex_at(x, y)) != NATION_NORWAY) {
    show_error_message(73);
    return;
  }
  if (top->kind != KIND_NAVAL && top->kind != KIND_AIR) {
    show_error_message(74);
    return;
  }
  move_top_unit(x, y, BOX_X, BOX_Y);
  redraw_hex(x, y);
  redraw_hex(BOX_X, BOX_Y);
}

}  // namespace

bool murmansk_port_held_by_axis_major() {
  int holder = hex_controller(hex_at(MURMANSK_PORT_X, MURMANSK_PORT_Y));
  return holder > 0 && holder < NATION_COUNT && nation_table[holder].setup_order == ORDER_AXIS_MAJOR;
}

void send_box_units_home(int kind) {
  if (!next_unit_home(kind)) return;
  show_mess_message(kind == KIND_NAVAL ? 40 : 41);
  // The step may begin inside the computer's replay of its Done; the units
  // still wait for their hexes, whoever picks them.
  int replaying = replaying_input;
  replaying_input = 0;
  run_picking_mode(kind == KIND_NAVAL ? MODE_PLACE_BOX_FLEETS : MODE_PLACE_BOX_AIR);
  replaying_input = replaying;
}

void place_murmansk_fleet_click(int x, int y) { place_home(x, y, KIND_NAVAL); }
void place_murmansk_air_click(int x, int y) { place_home(x, y, KIND_AIR); }

void murmansk_box_place_click(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  if (stack_rec* u = outlined_box_unit())
    place_taken_unit(u, x, y);
  else
    take_or_bring_unit(x, y);
}

void finish_murmansk_movement() {
  for (stack_rec* u = hex_at(BOX_X, BOX_Y).units; u; u = u->next) u->outline = 0;
  redraw_hex(BOX_X, BOX_Y);
  start_naval_movement();
}

void bring_kind_to_top(int x, int y, int kind) {
  stack_rec*& units = hex_at(x, y).units;
  for (int turns = unit_list_length(units); turns > 0 && units->kind != kind; --turns) rotate_stack(x, y);
  if (units && units->kind == kind) units->outline = 1;
  show_hex(x, y);
}
