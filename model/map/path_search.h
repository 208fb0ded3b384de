// One best-first search over hexes answers whether a way exists: a unit's
// supply line to a source, a supply or safe path between two hexes, an air
// unit's reach within 4, 6 or 8 hexes, an air transfer. The depth-first
// route search for the computer player's short unit orders is find_route.
#pragma once

#include <cstdint>

#include "model/state/hex_bitset.h"

struct ai_order_rec;

// Path kinds. Kinds 1 to 3 cross land and crossing hexsides only; kinds 4
// to 7 cross any hexside and are limited in range.
enum : std::uint8_t {
  PATH_GROUND = 1,
  PATH_SUPPLY = 2,
  PATH_SAFE = 3,
  PATH_AIR_STAGE = 4,     // at most 8 hexes
  PATH_AIR_MISSION = 5,   // at most 4 hexes
  PATH_RANGE_6 = 6,       // at most 6 hexes
  PATH_AIR_TRANSFER = 7,  // at most 8 hexes
};

// path_step_allowed_from: refused, allowed, allowed as a step out of an
// enemy armour zone of control.
enum : int { STEP_REFUSED = 0, STEP_ALLOWED = 1, STEP_LEAVES_ARMOR_ZOC = 3 };

// One node of the search. g counts steps from the start, h estimates the
// rest (0 = goal reached), f = g + h (0 for the start node).
struct path_node_rec {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t spare = 0;
  int g = 0;
  int h = 0;
  int f = 0;
  path_node_rec* parent = nullptr;  // null for the start
  path_node_rec* next = nullptr;
};

// Visited hexes of the range-limited kinds and of the route search.
extern hex_bitset* visited_hexes;
// Visited hexes of the supply and safe kinds; they belong to the supply
// step (supply_scratch_alloc / supply_scratch_free).
extern hex_bitset* path_marks;

void alloc_visited_hexes();  // fatal 95 when memory is exhausted
void clear_visited_hexes();
void free_visited_hexes();
void mark_visited_hex(int x, int y);
bool hex_visited(int x, int y);

// A node made on its own (fatal 93 when memory is exhausted), as the copies
// of a path are; free_path_copy releases such a chain (linked by next).
path_node_rec* new_path_node(int x, int y, int spare, int g, int h, int f, path_node_rec* parent);
void free_path_copy(path_node_rec* head);
// Releases every node of the last searches; every search result points
// into them, so callers copy or test a result before this.
void free_path_lists();

// Distance from the hex to the nearest supply source usable by the nation
// (0 at a source, 100 when none qualifies).
int supply_distance_estimate(int nation, int nationality, int x, int y);

bool hex_closed_to(int nation, int x, int y);
bool path_hex_enterable(int x, int y, int nation, int nationality, int kind);
// A step from (x1, y1) in the direction to its neighbour (x2, y2). The six
// steps out of one hex share `start_zoc`: whether enemy armour holds the hex
// in its zone is found at the first step that needs it and kept there
// (ZOC_UNKNOWN before, then 0 or 1) for the others.
constexpr int ZOC_UNKNOWN = -1;
int path_step_allowed_from(int x1, int y1, int x2, int y2, int direction, int nation, int nationality, int kind,
                           int& start_zoc);
bool path_enemy_ground_in_hex(int nation, int x, int y);
bool path_enemy_armor_across(int nation, int x, int y, int direction);
bool path_enemy_armor_zoc(int nation, int x, int y);
bool path_enemy_armor_flanks(int nation, int x, int y, int direction);

// The goal node of the path found (its parent chain leads back to the
// start), or null. PATH_SUPPLY with target (-1, -1) looks for any usable
// supply source. Kinds 2 and 3 need path_marks (fatal 100 otherwise),
// kinds 4 to 7 visited_hexes (fatal 99).
path_node_rec* find_path(int nation, int nationality, int x1, int y1, int x2, int y2, int kind);

// The supply step checks every unit while nothing on the map changes. While
// a supply_sweep stands, trace_supply answers from one flood per nation and
// nationality, and what its searches learn is kept for the later ones
// (supply_reach.h).
class supply_sweep {
 public:
  supply_sweep();
  ~supply_sweep();
  supply_sweep(const supply_sweep&) = delete;
  supply_sweep& operator=(const supply_sweep&) = delete;
};

// Wrappers that free the search before they return.
bool trace_supply(int nation, int nationality, int x, int y);
// A copy of the supply path, from the source back to the hex (linked by
// next and by parent), or null; release it with free_path_copy.
path_node_rec* trace_supply_path(int nation, int nationality, int x, int y);
bool friendly_path_exists(int nation, int nationality, int x1, int y1, int x2, int y2);
bool safe_path_exists(int nation, int nationality, int x1, int y1, int x2, int y2);
bool air_path_in_range(int nation, int nationality, int x1, int y1, int x2, int y2, bool mission);
bool path_within_six(int nation, int nationality, int x1, int y1, int x2, int y2);
bool air_transfer_path_exists(int nation, int nationality, int x1, int y1, int x2, int y2);

// The computer player's route of land moves from hex 1 to hex 2 within the
// movement budget: a new order whose points are the route's hexes (start
// first, at most seven), or null. Hexes of the preferred list are tried
// first, those held by the side opposed to the phasing side before others.
// 1 while the computer player's scripted deployment of Germany places units:
// the route then reaches its goal hex whatever stands there.
extern std::int32_t scripted_setup_active;
ai_order_rec* find_route(int nation, int nationality, int x1, int y1, int x2, int y2, int budget,
                         const int* preferred_xs, const int* preferred_ys, int preferred_count, int depth_limit);
