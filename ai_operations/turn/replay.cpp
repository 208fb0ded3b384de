/*
 * Replays queued input on demand and keeps the progress guard. before snapshots a unit's hex, busy
 * word, movement used, outline and supply together with the current step. replay_made_progress
 * takes a second snapshot, and when nothing differs it adds the unit to the list that tried
 * consults. before and tried both drop that list once the mode or sub-mode has changed, so a
 * refusal counts only within its step.
 */
#include "ai_operations/turn/replay.h"

#include <algorithm>

#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/units.h"
#include "ui/toolkit/event_loop.h"

void (*replay_watch)() = nullptr;

void replay_queued_input_now() {
  if (replay_watch) replay_watch();
  // The old value is restored rather than cleared, so a replay started inside another replay
  // leaves the outer one still marked.
  std::int32_t previous = replaying_input;
  replaying_input = 1;
  run_event_loop();
  replaying_input = previous;
}

namespace {

// Where the unit stands now: its noted hex when it is still there, else the
// first hex of the map that holds it; (-1, -1) once it left the map.
void locate(const stack_rec* unit, int& x, int& y) {
  if (!hex_map) return;
  // The noted hex is checked first, and the whole map is scanned only when the unit is no longer
  // there; with no map loaded the given hex stands.
  if (x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS)
    for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
      if (u == unit) return;
  for (int hx = 0; hx < MAP_COLUMNS; hx++)
    for (int hy = 0; hy < MAP_ROWS; hy++)
      for (const stack_rec* u = hex_at(hx, hy).units; u; u = u->next)
        if (u == unit) {
          x = hx;
          y = hy;
          return;
        }
  x = y = -1;
}

}  // namespace

progress_guard::unit_state progress_guard::read(const stack_rec* unit, int x, int y) const {
  unit_state s;
  s.unit = unit;
  s.x = x;
  s.y = y;
  locate(unit, s.x, s.y);
  // A unit found nowhere keeps zeroed fields, so it differs from its snapshot only by the position
  // (-1, -1).
  if (s.x >= 0) {
    s.turn_flags = unit->turn_flags;
    s.movement_used = unit->movement_used;
    s.outline = unit->outline;
    s.supply = unit->supply;
  }
  s.mode = current_mode;
  s.sub_mode = current_sub_mode;
  return s;
}

void progress_guard::forget_other_steps() {
  if (step_mode_ == current_mode && step_sub_mode_ == current_sub_mode) return;
  tried_.clear();
  step_mode_ = current_mode;
  step_sub_mode_ = current_sub_mode;
}

void progress_guard::before(const stack_rec* unit, int x, int y) {
  forget_other_steps();
  noted_ = read(unit, x, y);
}

bool progress_guard::replay_made_progress() {
  unit_state now = read(noted_.unit, noted_.x, noted_.y);
  bool same = now.x == noted_.x && now.y == noted_.y && now.turn_flags == noted_.turn_flags &&
              now.movement_used == noted_.movement_used && now.outline == noted_.outline &&
              now.supply == noted_.supply && now.mode == noted_.mode && now.sub_mode == noted_.sub_mode;
  // A unit refused again is pushed again; the duplicate entries do not change what tried returns.
  if (same) tried_.push_back(noted_.unit);
  return !same;
}

bool progress_guard::tried(const stack_rec* unit) {
  forget_other_steps();
  return std::find(tried_.begin(), tried_.end(), unit) != tried_.end();
}
