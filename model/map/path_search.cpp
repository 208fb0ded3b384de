/*
 * Runs a best-first search over hexes from pooled nodes. The open list is one stack per f value,
 * and visited marks go in path_marks for the supply and safe kinds or visited_hexes for the
 * others. find_path takes the lowest-f node, tries its six neighbours and stops at the first node
 * with estimate 0. Results point into the pool until free_path_lists rewinds it, so the wrappers
 * test or copy them first.
 */
#include "model/map/path_search.h"

#include <deque>
#include <new>
#include <vector>

#include "model/files/fatal_errors.h"
#include "model/map/hex_geometry.h"
#include "model/map/path_list_copy.h"
#include "model/map/supply_reach.h"
#include "model/map/supply_sources.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/idle.h"

hex_bitset* visited_hexes = nullptr;
hex_bitset* path_marks = nullptr;

namespace {

// The nodes of the searches since the last free_path_lists. They are kept
// in a pool and handed out again after it, which keeps a whole-map supply
// check free of allocations.
std::deque<path_node_rec> node_pool;
// std::deque keeps earlier elements in place on emplace_back, so parent pointers into the pool
// stay valid as it grows; only indices below nodes_in_use are live.
std::size_t nodes_in_use = 0;

// The open list, ordered by f and, among equal f, newest first: one
// last-in first-out stack per value of f.
std::vector<path_node_rec*> open_by_f;
// take_first_open_node starts scanning here, and every bucket below it is empty.
int lowest_open_f = 0;

path_node_rec* search_node(int x, int y, int g, int h, int f, path_node_rec* parent) {
  if (nodes_in_use == node_pool.size()) node_pool.emplace_back();
  path_node_rec* node = &node_pool[nodes_in_use++];
  *node = path_node_rec{};
  node->x = static_cast<std::uint8_t>(x);
  node->y = static_cast<std::uint8_t>(y);
  node->g = g;
  node->h = h;
  node->f = f;
  node->parent = parent;
  return node;
}

void add_open_path_node(path_node_rec* node) {
  std::size_t f = static_cast<std::size_t>(node->f);
  // Buckets grow to fit: a node with f 9 in a 4-bucket list grows it to 10 buckets.
  if (f >= open_by_f.size()) open_by_f.resize(f + 1, nullptr);
  node->next = open_by_f[f];
  open_by_f[f] = node;
  if (node->f < lowest_open_f) lowest_open_f = node->f;
}

path_node_rec* take_first_open_node() {
  for (int f = lowest_open_f; f < static_cast<int>(open_by_f.size()); ++f) {
    if (path_node_rec* node = open_by_f[f]) {
      open_by_f[f] = node->next;
      node->next = nullptr;
      lowest_open_f = f;
      return node;
    }
  }
  return nullptr;
}

void empty_open_list() {
  open_by_f.assign(open_by_f.size(), nullptr);
  lowest_open_f = 0;
}

// How far a range-limited kind may reach; 0 for the unlimited kinds.
int kind_range(int kind) {
  switch (kind) {
    case PATH_AIR_MISSION: return 4;
    case PATH_AIR_STAGE: return 8;
    case PATH_RANGE_6: return 6;
    case PATH_AIR_TRANSFER: return 8;
    default: return 0;
  }
}

hex_bitset& kind_bitset(int kind) {
  if (kind == PATH_SUPPLY || kind == PATH_SAFE) {
    if (!path_marks) fatal_error(100);
    return *path_marks;
  }
  if (!visited_hexes) fatal_error(99);
  return *visited_hexes;
}

// The estimate of a hex toward the goal: the nearest usable source in
// any-source mode, else the distance to the target.
struct goal_estimate {
  bool any_source = false;
  int tx = 0, ty = 0;
  supply_source_set sources;
  int of(int x, int y) const {
    return any_source ? supply_estimate_from(sources, x, y) : path_hex_distance(x, y, tx, ty);
  }
};

int sweeps_standing = 0;

}  // namespace

void alloc_visited_hexes() {
  if (!visited_hexes) visited_hexes = new (std::nothrow) hex_bitset;
  if (!visited_hexes) fatal_error(95);
  clear_visited_hexes();
}

void clear_visited_hexes() {
  if (visited_hexes) clear_hex_bitset(*visited_hexes);
}

void free_visited_hexes() {
  delete visited_hexes;
  visited_hexes = nullptr;
}

void mark_visited_hex(int x, int y) {
  if (visited_hexes) mark_hex_bit(*visited_hexes, x, y);
}

bool hex_visited(int x, int y) { return visited_hexes && hex_bit_set(*visited_hexes, x, y); }

path_node_rec* new_path_node(int x, int y, int spare, int g, int h, int f, path_node_rec* parent) {
  path_node_rec* node = new (std::nothrow) path_node_rec;
  if (!node) fatal_error(93);
  node->x = static_cast<std::uint8_t>(x);
  node->y = static_cast<std::uint8_t>(y);
  node->spare = static_cast<std::uint8_t>(spare);
  node->g = g;
  node->h = h;
  node->f = f;
  node->parent = parent;
  return node;
}

void free_path_copy(path_node_rec* head) {
  while (head) {
    path_node_rec* next = head->next;
    delete head;
    head = next;
  }
}

void free_path_lists() {
  empty_open_list();
  // Rewinds the pool without releasing memory; the next search overwrites the old nodes, so
  // earlier results turn stale.
  nodes_in_use = 0;
}

path_node_rec* find_path(int n, int nationality, int x1, int y1, int x2, int y2, int kind) {
  idle_tick();
  // Only kinds 2 to 7 are searched; PATH_GROUND returns null.
  if (kind < PATH_SUPPLY || kind > PATH_AIR_TRANSFER) return nullptr;
  goal_estimate goal;
  goal.any_source = kind == PATH_SUPPLY && x2 == -1 && y2 == -1;
  goal.tx = x2;
  goal.ty = y2;
  hex_bitset& marks = kind_bitset(kind);
  if (!path_hex_on_map(x1, y1)) return nullptr;
  // If the path kind could not enter the goal, the query ends before any search.
  if (!goal.any_source && !path_hex_enterable(x2, y2, n, n, kind)) return nullptr;
  // If a flood from this start is already known to find no source for this nation and nationality,
  // the query ends at once.
  const bool swept = sweeps_standing > 0 && goal.any_source && !single_supply_search;
  if (swept && swept_sourceless(n, nationality, x1, y1)) return nullptr;
  // Only a flood that starts from empty marks covers exactly the reach of this start, so only such
  // a failure is recorded as sourceless.
  const bool from_clear_marks = swept && hex_bitset_empty(marks);
  if (goal.any_source) collect_supply_sources(n, nationality, goal.sources);

  empty_open_list();
  int h0 = goal.of(x1, y1);
  path_node_rec* start = search_node(x1, y1, 0, h0, 0, nullptr);
  add_open_path_node(start);
  // A start already at the goal is the answer. The exception is any-source mode under
  // single_supply_search, which still searches its neighbours.
  if (h0 == 0 && !(goal.any_source && single_supply_search)) return start;
  int range = kind_range(kind);
  // With range 4 and a goal 5 hexes off, no search runs.
  if (range && h0 > range) return nullptr;
  mark_hex_bit(marks, x1, y1);

  path_node_rec* found = nullptr;
  while (!found) {
    path_node_rec* p = take_first_open_node();
    if (!p) break;
    int start_zoc = ZOC_UNKNOWN;  // the node's own hex, tested once for all six steps
    for (int d = 1; d <= 6 && !found; ++d) {
      int nx = p->x, ny = p->y;
      hex_neighbour(nx, ny, d);
      int r = path_step_allowed_from(p->x, p->y, nx, ny, d, n, n, kind, start_zoc);
      if (r < STEP_ALLOWED) continue;
      int h = goal.of(nx, ny);
      // A step out of an armour zone is kept only from the start node. Even there it is not taken
      // straight into the goal when enemy armour lies across both flanking hexsides, e.g. a step
      // in direction 2 with armour across 1 and 3.
      if (r == STEP_LEAVES_ARMOR_ZOC && (p != start || (h == 0 && path_enemy_armor_flanks(n, p->x, p->y, d))))
        continue;
      int g = p->g + 1;
      int f = g + h;
      // Goal nodes skip the range test, as their f equals g.
      if (h != 0 && range && f > range) continue;
      path_node_rec* node = search_node(nx, ny, g, h, f, p);
      // Hexes are marked when queued, not when taken, so each hex gets at most one node per search
      // and the first way to reach it stands.
      mark_hex_bit(marks, nx, ny);
      add_open_path_node(node);
      // The search stops at the first goal node made, not the lowest-f one.
      if (h == 0) found = node;
    }
  }
  if (!found && from_clear_marks) remember_swept_sourceless(n, nationality, marks);
  return found;
}

supply_sweep::supply_sweep() {
  // Only the start of the outermost sweep and its end forget the learned reach, so nested sweeps
  // share it.
  if (sweeps_standing++ == 0) forget_supply_reach();
}

supply_sweep::~supply_sweep() {
  if (--sweeps_standing == 0) forget_supply_reach();
}

namespace {

bool path_found_then_free(int n, int nationality, int x1, int y1, int x2, int y2, int kind) {
  bool found = find_path(n, nationality, x1, y1, x2, y2, kind) != nullptr;
  free_path_lists();
  return found;
}

// The range-limited kinds bring their own visited map.
bool ranged_path_exists(int n, int nationality, int x1, int y1, int x2, int y2, int kind) {
  alloc_visited_hexes();
  bool found = path_found_then_free(n, nationality, x1, y1, x2, y2, kind);
  free_visited_hexes();
  return found;
}

}  // namespace

bool trace_supply(int n, int nationality, int x, int y) {
  if (sweeps_standing > 0 && !single_supply_search) {
    // A negative answer means the sweep does not know, and a real search follows.
    const int answer = swept_supply_answer(n, nationality, x, y);
    if (answer >= 0) {
      idle_tick();
      return answer == 1;
    }
  }
  return path_found_then_free(n, nationality, x, y, -1, -1, PATH_SUPPLY);
}

path_node_rec* trace_supply_path(int n, int nationality, int x, int y) {
  // The path is copied before free_path_lists lets the next search reuse the nodes; a null result
  // copies to null.
  path_node_rec* copy = copy_path_list(find_path(n, nationality, x, y, -1, -1, PATH_SUPPLY));
  free_path_lists();
  return copy;
}

bool friendly_path_exists(int n, int nationality, int x1, int y1, int x2, int y2) {
  return path_found_then_free(n, nationality, x1, y1, x2, y2, PATH_SUPPLY);
}

bool safe_path_exists(int n, int nationality, int x1, int y1, int x2, int y2) {
  return path_found_then_free(n, nationality, x1, y1, x2, y2, PATH_SAFE);
}

bool air_path_in_range(int n, int nationality, int x1, int y1, int x2, int y2, bool mission) {
  return ranged_path_exists(n, nationality, x1, y1, x2, y2, mission ? PATH_AIR_MISSION : PATH_AIR_STAGE);
}

bool path_within_six(int n, int nationality, int x1, int y1, int x2, int y2) {
  return ranged_path_exists(n, nationality, x1, y1, x2, y2, PATH_RANGE_6);
}

bool air_transfer_path_exists(int n, int nationality, int x1, int y1, int x2, int y2) {
  return ranged_path_exists(n, nationality, x1, y1, x2, y2, PATH_AIR_TRANSFER);
}
