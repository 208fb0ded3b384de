/*
 * Finds a fleet's automatic route by depth-first search and feeds it back as queued hex clicks.
 * plot_naval_path searches forward from the route's end and backward from the clicked hex, then
 * queues the shorter result for its caller to replay. The search reads the route being plotted
 * through the shared movement record, and keeps its own visited map for each search. route_replays
 * and route_broken let one refused click of a replay refuse every later click of it.
 */
#include "operations/naval/naval_path_search.h"

#include <utility>

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/us_box.h"
#include "operations/naval/naval_paths.h"
#include "operations/naval/sea_areas.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/input_queue.h"

namespace {

// Routes leave the US Box through this hex and aim at it to enter the box;
// the last click of a route into the box is a box cell.
constexpr int BOX_GATE_X = 3, BOX_GATE_Y = 11;
constexpr int BOX_CELL_X = 0, BOX_CELL_Y = 1;

int water_code(int x, int y) { return static_cast<int>(hex_water_fronts(hex_at(x, y))); }

bool is_hex(int x, int y, int ax, int ay) { return x == ax && y == ay; }

// Direction of the last step of the route being plotted; 0 when it has one
// point or its last step was not between neighbours.
int last_step_direction() {
  const movement_work_rec* work = movement_work();
  const naval_path_rec* path = work ? work->current_path : nullptr;
  if (!path || path->point_count < 2) return 0;
  const naval_point& a = path->points[path->point_count - 2];
  const naval_point& b = path->points[path->point_count - 1];
  return hex_direction(a.x, a.y, b.x, b.y);
}

// The hand step's own sea-area test on the route being plotted: a hex on
// the way must lie in a sea the start and the destination share.
bool route_sea_area_allows(int x, int y) {
  const movement_work_rec* work = movement_work();
  const naval_path_rec* path = work ? work->current_path : nullptr;
  // With no path being plotted, no hex is refused; the clicked destination is exempt, as it is for
  // a hand step.
  return !path || (x == work->current_x && y == work->current_y) || path_sea_area_allows(path, x, y);
}

bool fleet_route_ends_at(int x, int y) {
  const movement_work_rec* work = movement_work();
  const naval_path_rec* path = work ? work->current_path : nullptr;
  return path && is_hex(path->points[path->point_count - 1].x, path->points[path->point_count - 1].y, x, y);
}

}  // namespace

namespace {

// The automatic route being replayed, and whether one of its steps was
// refused: a route is taken whole or not past its first refused hex.
int route_replays = 0;
bool route_broken = false;

}  // namespace

void replay_queued_clicks() {
  std::int32_t saved = replaying_input;
  // route_replays counts nested replays; only the outermost clears route_broken, on entry and on
  // exit, so a refusal inside a nested replay holds for the rest of the outer one.
  if (route_replays++ == 0) route_broken = false;
  replaying_input = 1;
  run_event_loop();
  replaying_input = saved;
  if (--route_replays == 0) route_broken = false;
}

bool route_being_replayed() { return route_replays > 0; }
void refuse_rest_of_route() { route_broken = route_replays > 0; }
bool rest_of_route_refused() { return route_broken; }

bool naval_step_legal(int x, int y, int direction, int entry_direction, int gx, int gy, int nation) {
  int nx = x, ny = y;
  hex_neighbour(nx, ny, direction);
  if (!hex_on_map(nx, ny)) return false;
  const hex_rec& h = hex_at(x, y);
  unsigned side = 1u << (direction - 1);
  bool kiel = is_hex(x, y, KIEL_X, KIEL_Y);
  if (entry_direction == 0 && (hex_ocean_sides_second(h) & side) && !kiel) return false;
  bool goal = is_hex(nx, ny, gx, gy);
  if (hex_at(nx, ny).marks && !goal) return false;
  if (!((hex_ocean_sides(h) | hex_ocean_sides_second(h)) & side)) return false;
  if (!goal && !strait_open_to_nation(nx, ny, nation, direction)) return false;
  // The goal must be entered through a first-set side except at Kiel, matching the sides through
  // which arrive finishes a path.
  if (goal && !is_hex(gx, gy, KIEL_X, KIEL_Y) && entry_side_set_flags(nx, ny, direction) == PATH_SECOND_SET)
    return false;
  if (current_mode == MODE_MOVEMENT && current_sub_mode == SUB_MOVE_NAVAL &&
      fronts_all_pass(nation, hex_water_fronts(h)) && enemy_air_within_four(nation, nx, ny))
    return false;
  // After the first step, the leaving side must belong to a set the entry side allowed; a US Box
  // link is exempt.
  if (entry_direction != 0 && !us_box_link(x, y, nx, ny) &&
      !step_keeps_side_set(entry_side_set_flags(x, y, entry_direction), x, y, direction))
    return false;
  return true;
}

// Exchange sort of at most six candidates: distances 3, 1, 2 become 1, 3, 2 after the first pass
// and 1, 2, 3 after the second.
void order_steps_by_distance(int count, int* xs, int* ys, int* directions, int gx, int gy) {
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (hex_distance(xs[j], ys[j], gx, gy) < hex_distance(xs[i], ys[i], gx, gy)) {
        std::swap(xs[i], xs[j]);
        std::swap(ys[i], ys[j]);
        std::swap(directions[i], directions[j]);
      }
}

int naval_path_search(int nation, int sx, int sy, int entry_direction, int gx, int gy, int* xs, int* ys,
                      int* length, int goal_direction) {
  if (*length >= NAVAL_PATH_POINTS) return 0;
  int cx = xs[*length - 1], cy = ys[*length - 1];
  int goal_code = water_code(gx, gy), start_code = water_code(sx, sy);
  int cand_x[6], cand_y[6], cand_d[6], count = 0;
  for (int d = 1; d <= 6; ++d) {
    int nx = cx, ny = cy;
    hex_neighbour(nx, ny, d);
    if (!hex_on_map(nx, ny) || hex_visited(nx, ny)) continue;
    int code = water_code(nx, ny);
    // A neighbour must share a sea area with both the goal and the search's start hex.
    if (!sea_areas_connect(code, goal_code) || !sea_areas_connect(code, start_code)) continue;
    if (!route_sea_area_allows(nx, ny)) continue;
    // In a backward search the goal is the fleet's end hex; the fleet's next real step out of it
    // must keep the side set of its last step.
    if (is_hex(nx, ny, gx, gy) && goal_direction &&
        !naval_step_legal(gx, gy, opposite_direction(d), goal_direction, gx, gy, nation))
      continue;
    if (!naval_step_legal(cx, cy, d, entry_direction, gx, gy, nation)) continue;
    cand_x[count] = nx;
    cand_y[count] = ny;
    cand_d[count++] = d;
  }
  order_steps_by_distance(count, cand_x, cand_y, cand_d, gx, gy);
  for (int i = 0; i < count; ++i) {
    xs[*length] = cand_x[i];
    ys[*length] = cand_y[i];
    ++*length;
    // Hexes stay marked after backtracking, so each hex is tried at most once per search and the
    // first route found is returned, not necessarily the shortest.
    mark_visited_hex(cand_x[i], cand_y[i]);
    if (is_hex(cand_x[i], cand_y[i], gx, gy)) return 1;
    if (naval_path_search(nation, sx, sy, cand_d[i], gx, gy, xs, ys, length, goal_direction)) return 1;
    --*length;
  }
  return 0;
}

int naval_path_search_from(int nation, int x1, int y1, int x2, int y2, int* xs, int* ys, int* length,
                           int backward) {
  int last = last_step_direction();
  // A forward search enters with the fleet's last step; a backward search starts fresh and checks
  // that step where it reaches the fleet.
  int entry_direction = backward ? 0 : last;
  int goal_direction = backward ? last : 0;
  *length = 0;
  // Length stays 0 when the hexes coincide or lie farther apart than the buffer can span.
  if (hex_distance(x1, y1, x2, y2) > NAVAL_PATH_POINTS || is_hex(x1, y1, x2, y2)) return 0;
  alloc_visited_hexes();
  xs[0] = x1;
  ys[0] = y1;
  *length = 1;
  mark_visited_hex(x1, y1);
  int found = naval_path_search(nation, x1, y1, entry_direction, x2, y2, xs, ys, length, goal_direction);
  free_visited_hexes();
  return found;
}

int plot_naval_path(int nation, int x1, int y1, int x2, int y2) {
  if (!sea_areas_connect(water_code(x1, y1), water_code(x2, y2))) return 0;
  // Leaving the box, the gate click is replayed at once and the search starts from the gate; it
  // fails unless that step was taken.
  if (hex_in_us_box(x1, y1)) {
    queue_hex_click(BOX_GATE_X, BOX_GATE_Y);
    replay_queued_clicks();
    if (!fleet_route_ends_at(BOX_GATE_X, BOX_GATE_Y)) return 0;
    x1 = BOX_GATE_X;
    y1 = BOX_GATE_Y;
  }
  bool into_box = hex_in_us_box(x2, y2);
  if (into_box) {
    x2 = BOX_GATE_X;
    y2 = BOX_GATE_Y;
  }
  int forward_x[NAVAL_PATH_POINTS], forward_y[NAVAL_PATH_POINTS];
  int backward_x[NAVAL_PATH_POINTS], backward_y[NAVAL_PATH_POINTS];
  int forward_length = 0, backward_length = 0;
  if (!naval_path_search_from(nation, x1, y1, x2, y2, forward_x, forward_y, &forward_length, 0)) return 0;
  // A failed backward search counts as full length, so the forward route is used; equal lengths
  // also go forward.
  if (!naval_path_search_from(nation, x2, y2, x1, y1, backward_x, backward_y, &backward_length, 1))
    backward_length = NAVAL_PATH_POINTS;
  if (backward_length < forward_length) {
    // The backward buffer runs from the clicked hex to the fleet and is replayed in reverse
    // without its last entry, the fleet's own hex: clicked, a, b, end (length 4) queues b, a,
    // clicked.
    for (int i = backward_length - 2; i >= 0; --i) queue_hex_click(backward_x[i], backward_y[i]);
  } else {
    for (int i = 1; i < forward_length; ++i) queue_hex_click(forward_x[i], forward_y[i]);
  }
  if (into_box) queue_hex_click(BOX_CELL_X, BOX_CELL_Y);
  return 1;
}
