// The test player's attack on Poland: Germany must fight the war it declared
// in the turn it declared it, or the game ends.
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/map/hex_geometry.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "model/state/combat_record.h"
#include "tests/support/program_run.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

bool german_ground(const stack_rec* u) { return u && u->kind == KIND_GROUND && u->controller == NATION_GERMANY; }

bool polish_held(int x, int y) {
  const hex_rec& h = hex_at(x, y);
  if (hex_controller(h) != NATION_POLAND) return false;
  for (const stack_rec* u = h.units; u; u = u->next)
    if (u->kind == KIND_GROUND) return true;
  return false;
}

// The neighbour across land hexside d of (x, y) when German ground units
// stand there and the top one is (or is not yet) committed.
bool german_neighbour(int x, int y, int d, int& nx, int& ny, bool committed) {
  if (!hexside_passable(x, y, d, false)) return false;
  nx = x;
  ny = y;
  hex_neighbour(nx, ny, d);
  if (!hex_on_map(nx, ny)) return false;
  const stack_rec* top = hex_at(nx, ny).units;
  return german_ground(top) && (top->outline == 1) == committed;
}

bool find_polish_target(int& tx, int& ty) {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      if (!hex_on_map(x, y) || !polish_held(x, y)) continue;
      int nx, ny;
      for (int d = 1; d <= 6; ++d)
        if (german_neighbour(x, y, d, nx, ny, false)) {
          tx = x;
          ty = y;
          return true;
        }
    }
  return false;
}

// Given as the computer gives its clicks: the event loop takes queued
// input first.
void click_hex(int x, int y) { queue_hex_click(x, y); }

}  // namespace

bool attack_poland_when_due() {
  if (!nation_table || !(nation_table[NATION_GERMANY].relation[NATION_POLAND] & REL_DECLARED) || dialog_mode != 0)
    return false;
  if (current_mode != MODE_COMBAT || current_sub_mode != SUB_COMBAT_ATTACK) return false;
  if (input_queue) return true;
  const combat_rec* c = combat_record();
  if (!c || c->resolved || c->casualties_pending) return false;
  if (c->target_x == NO_HEX) {
    int tx, ty;
    if (!find_polish_target(tx, ty)) return false;
    click_hex(tx, ty);
    return true;
  }
  int nx, ny;
  for (int d = 1; d <= 6; ++d)
    if (german_neighbour(c->target_x, c->target_y, d, nx, ny, false)) {
      click_hex(nx, ny);
      return true;
    }
  // Every neighbour has committed its top unit: a six resolves it.
  static const int six[] = {6};
  script_die_rolls(six, 1);
  press_key('d');
  return true;
}
