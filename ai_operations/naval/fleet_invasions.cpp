#include "ai_operations/naval/fleet_invasions.h"

#include "ai_operations/combat/attack_orders.h"
#include "ai_operations/turn/replay.h"
#include "model/map/hex_geometry.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/naval_path_records.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "model/rules/naval_mission_predicates.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/input_queue.h"

std::int32_t ai_invasions_sailed = 0;

namespace {

bool leads_invasion(const stack_rec* u) { return u->kind == KIND_NAVAL && u->orders && u->orders->kind == AI_ORDER_NAVAL_INVASION; }

bool is_airborne(const stack_rec* u) { return u->type && u->type->category == CATEGORY_AIRBORNE; }

bool invades(const stack_rec* u, int tx, int ty) {
  return u->kind == KIND_GROUND && !is_airborne(u) &&
         (order_aims_at(u, AI_ORDER_ATTACK, 0, tx, ty) || order_aims_at(u, AI_ORDER_EXPLOIT, 0, tx, ty));
}

bool convoy_under_way() {
  const movement_work_rec* work = movement_work();
  return work && work->current_path;
}

// A mission the step refused leaves its fleet picked: it is let go as a
// person would, declining its own port as the destination, or calling off
// a route that could not be plotted, so that no Done ends the whole step.
bool mission_set_up() {
  const movement_work_rec* work = movement_work();
  if (!work || !work->selected_unit) return convoy_under_way();
  if (work->current_path && work->current_path->point_count > 0) {
    const naval_point& end = work->current_path->points[work->current_path->point_count - 1];
    queue_hex_click(end.x, end.y);
    queue_yes_no_key(1);
  } else if (hex_in_grid(work->selected_x, work->selected_y)) {
    queue_hex_click(work->selected_x, work->selected_y);
    queue_yes_no_key(0);
  }
  replay_queued_input_now();
  return false;
}

// The units ordered against (tx, ty) in the hex, one click each; a unit
// the step refused to take is not clicked again.
void board_from_hex(int x, int y, int tx, int ty, progress_guard& guard) {
  for (;;) {
    stack_rec* unit = nullptr;
    for (stack_rec* u = hex_at(x, y).units; u && !unit; u = u->next)
      if (invades(u, tx, ty) && !guard.tried(u)) unit = u;
    if (!unit) return;
    bring_unit_to_top(unit, x, y);
    queue_hex_click(x, y);
    guard.before(unit, x, y);
    replay_queued_input_now();
    guard.replay_made_progress();
  }
}

bool box_holds_ground_unit() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      if (hex_in_us_box(x, y) && hex_has_ground_unit(x, y)) return true;
  return false;
}

void launch_invasion(stack_rec* fleet, int fx, int fy, int tx, int ty) {
  bring_unit_to_top(fleet, fx, fy);
  queue_hex_click(fx, fy);
  queue_mouse_click(1, 1, INVASION_CHOICE_X, INVASION_CHOICE_Y);
  queue_ok_key();
  queue_hex_click(tx, ty);
  queue_hex_click(tx, ty);
  replay_queued_input_now();
  if (mission_set_up()) {
    ++ai_invasions_sailed;
    ai_land_invasion_force(fx, fy, tx, ty);
  }
  free_unit_orders(fleet);
}

}  // namespace

void ai_execute_fleet_invasions() {
  // A landing that ends the step ends the landings: the steps after it
  // are not the mission step's to play.
  const int mode = current_mode, sub_mode = current_sub_mode;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      for (stack_rec* u = hex_at(x, y).units; u && current_mode == mode && current_sub_mode == sub_mode;) {
        if (!leads_invasion(u)) {
          u = u->next;
          continue;
        }
        const int tx = u->orders->points[0].x, ty = u->orders->points[0].y;
        launch_invasion(u, x, y, tx, ty);
        u = hex_at(x, y).units;
      }
}

bool select_invasion_fleet(int x, int y, int tx, int ty) {
  for (stack_rec* u = hex_at(x, y).units; u; u = u->next)
    if (u->kind == KIND_NAVAL && u->used == USE_NONE && order_aims_at(u, AI_ORDER_NAVAL_INVASION, 0, tx, ty)) {
      free_unit_orders(u);
      bring_unit_to_top(u, x, y);
      return true;
    }
  return false;
}

void ai_land_invasion_force(int fx, int fy, int tx, int ty) {
  while (select_invasion_fleet(fx, fy, tx, ty)) {
    queue_hex_click(fx, fy);
    replay_queued_input_now();
  }
  // Fleets left in port take no part: the convoy is whole. Its Done is
  // replayed at once, so that the boarding below sees whether the convoy
  // still waits for troops (a second Done queued behind an unplayed first
  // would end the whole mission step).
  if (hex_has_fleet(fx, fy) && convoy_under_way()) {
    queue_done_key();
    replay_queued_input_now();
  }
  progress_guard guard;
  const bool box = hex_in_us_box(fx, fy);
  if (box) {
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        if (hex_in_us_box(x, y)) board_from_hex(x, y, tx, ty, guard);
  } else {
    board_from_hex(fx, fy, tx, ty, guard);
  }
  // Troops left in port stay behind: the boarding ends, while the convoy
  // still waits for it.
  const bool troops_left = box ? box_holds_ground_unit() : hex_has_ground_unit(fx, fy);
  if (troops_left && convoy_under_way()) queue_done_key();
  replay_queued_input_now();
}
