/*
 * Decides whether a hex is in supply, and whether supply or safe paths join two hexes, by wrapping
 * the path search in a scratch map that it either borrows and clears or allocates and frees.
 * Built-in supply is checked before any search. While a kept_supply_answers stands, hex_in_supply
 * records each answer by nation and nationality and reads repeats from that record; only the
 * outermost scope clears it, on opening and on closing.
 */
#include "model/map/supply_rules.h"

#include <array>
#include <cstdint>
#include <new>
#include <vector>

#include "model/files/fatal_errors.h"
#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/path_search.h"
#include "model/rules/rule_predicates.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "model/state/units.h"

namespace {

struct french_source {
  int x, y;
};
constexpr french_source french_sources[3] = {{13, 14}, {15, 29}, {35, 33}};

bool is_french_source(int x, int y) {
  for (const french_source& s : french_sources)
    if (s.x == x && s.y == y) return true;
  return false;
}

// France is held to its own sources while it stands on its own before
// turn 12 and Paris is not in Axis hands.
bool france_restricted(int nation) {
  return nation == NATION_FRANCE && turn_number < 12 && nation_side(hex_controller(hex_at(13, 14))) != SIDE_AXIS;
}


// A nation counts as allied to itself; otherwise only the relation REL_ALLIED counts.
bool allied_to(int nation, int other) { return other == nation || relation_nibble(nation, other) == REL_ALLIED; }

// Supplies the scratch map of the supply kinds for one question when the
// caller has none, and takes it back afterwards; the map is cleared so an
// earlier search cannot block this one.
struct scratch_for_one_search {
  bool owned = false;
  scratch_for_one_search() {
    // A borrowed map is cleared but not freed; an allocated one is freed when this scope ends,
    // which leaves path_marks null again.
    if (!path_marks) {
      supply_scratch_alloc();
      owned = true;
    } else {
      clear_hex_bitset(*path_marks);
    }
  }
  ~scratch_for_one_search() {
    if (owned) supply_scratch_free();
  }
};

// An Axis-controlled island fort is supplied for any nation. Otherwise only an allied major gets
// it, and only while an allied major controls the Gibraltar hex (4,26) or the Suez hex (33,38) of
// sea_gates.h, or owns (31,37).
bool island_fort_supplied(int x, int y, int nation) {
  if (nation_side(hex_controller(hex_at(x, y))) == SIDE_AXIS) return true;
  if (setup_order_of(nation) != ORDER_ALLIED_MAJOR) return false;
  return setup_order_of(hex_controller(hex_at(4, 26))) == ORDER_ALLIED_MAJOR ||
         setup_order_of(hex_controller(hex_at(33, 38))) == ORDER_ALLIED_MAJOR ||
         setup_order_of(hex_owner(hex_at(31, 37))) == ORDER_ALLIED_MAJOR;
}

bool greek_island_source(int x, int y) { return y == 32 && x >= 26 && x <= 28; }

bool built_in_supply(int x, int y, int nation) {
  const hex_rec& h = hex_at(x, y);
  switch (hex_landform(h)) {
    case LAND_FORTRESS: return true;
    case LAND_ISLAND_FORT:
      if (island_fort_supplied(x, y, nation)) return true;
      break;
    default: break;
  }
  if (hex_owner(h) == NATION_USA) return true;
  // Nation 11 gets supply only in hexes it owns that are islands or are hexes 26 to 28 of row 32.
  return nation == 11 && hex_owner(h) == 11 && (hex_landform(h) == LAND_ISLAND || greek_island_source(x, y));
}

// The hex is held by the nation or an ally, or holds a ground unit of
// theirs that is not airborne.
bool held_by_friends(int x, int y, int nation) {
  const hex_rec& h = hex_at(x, y);
  // Control by the nation or an ally settles it; otherwise a typed, non-airborne ground unit
  // controlled by one of them does, and a unit without a type never counts.
  if (allied_to(nation, hex_controller(h))) return true;
  for (const stack_rec* u = h.units; u; u = u->next)
    if (u->kind == KIND_GROUND && u->type && u->type->category != CATEGORY_AIRBORNE && allied_to(nation, u->controller))
      return true;
  return false;
}

// The answers kept while a kept_supply_answers stands, by nation and
// nationality: -1 not asked yet, else the answer.
struct kept_answers {
  int nation, nationality;
  std::array<std::int8_t, MAP_COLUMNS * MAP_ROWS> answer;
};
int keepers_standing = 0;
std::vector<kept_answers> kept;

// Finds the record for the pair, or adds one with every hex at -1; the returned reference points
// into that record's array.
std::int8_t& kept_answer(int x, int y, int nation, int nationality) {
  kept_answers* k = nullptr;
  for (kept_answers& a : kept)
    if (a.nation == nation && a.nationality == nationality) k = &a;
  if (!k) {
    k = &kept.emplace_back(kept_answers{nation, nationality, {}});
    k->answer.fill(-1);
  }
  return k->answer[static_cast<std::size_t>(y * MAP_COLUMNS + x)];
}

}  // namespace

kept_supply_answers::kept_supply_answers() {
  if (keepers_standing++ == 0) kept.clear();
}

kept_supply_answers::~kept_supply_answers() {
  if (--keepers_standing == 0) kept.clear();
}

void supply_scratch_alloc() {
  // An existing map is reused. A failed allocation ends in fatal_error(42), and in either case the
  // map is cleared.
  if (!path_marks) path_marks = new (std::nothrow) hex_bitset;
  if (!path_marks) fatal_error(42);
  clear_hex_bitset(*path_marks);
}

void supply_scratch_free() {
  delete path_marks;
  path_marks = nullptr;
}

int supply_test(int x, int y, int nation, int nationality, bool built_ins) {
  if (!hex_in_grid(x, y)) return 0;
  // Built-in supply answers 1 without any search, so trace_supply runs only for other hexes or
  // when built_ins is false.
  if (built_ins && built_in_supply(x, y, nation)) return 1;
  return trace_supply(nation, nationality, x, y) ? 1 : 0;
}

int hex_in_supply(int x, int y, int nation, int nationality) {
  // Off-grid hexes and calls made outside any kept_supply_answers bypass the record; off the grid,
  // supply_test returns 0.
  std::int8_t* known = keepers_standing && hex_in_grid(x, y) ? &kept_answer(x, y, nation, nationality) : nullptr;
  if (known && *known >= 0) return *known;
  scratch_for_one_search scratch;
  const int supplied = supply_test(x, y, nation, nationality, true);
  if (known) *known = static_cast<std::int8_t>(supplied);
  return supplied;
}

int hex_has_supply_path(int x, int y, int nation, int nationality) {
  scratch_for_one_search scratch;
  return supply_test(x, y, nation, nationality, false);
}

int supply_path_between(int x1, int y1, int x2, int y2, int nation, int nationality) {
  scratch_for_one_search scratch;
  return friendly_path_exists(nation, nationality, x1, y1, x2, y2) ? 1 : 0;
}

int safe_path_between(int x1, int y1, int x2, int y2, int nation, int nationality) {
  scratch_for_one_search scratch;
  return safe_path_exists(nation, nationality, x1, y1, x2, y2) ? 1 : 0;
}

int french_supply_source_ok(int x, int y, int nation) {
  // Returns 0 only while France is restricted and the hex is not one of french_sources; every
  // other case gives 1.
  return france_restricted(nation) && !is_french_source(x, y) ? 0 : 1;
}

int french_supply_path_ok(int x, int y, int nation) {
  if (!france_restricted(nation)) return 1;
  for (const french_source& s : french_sources) {
    // The scratch is made inside the loop, so each of the three searches starts on a clear map.
    scratch_for_one_search scratch;
    if (friendly_path_exists(NATION_FRANCE, NATION_FRANCE, x, y, s.x, s.y)) return 1;
  }
  return 0;
}

int unit_may_trace_supply(int x, int y, int nation, int nationality) {
  if (!hex_in_grid(x, y)) return 0;
  if (held_by_friends(x, y, nation)) return 1;
  for (int d = 1; d <= 6; ++d) {
    // A neighbour counts only across a hexside passable from this hex, and only when it lies on
    // the map.
    if (!hexside_passable(x, y, d, true)) continue;
    int nx = x, ny = y;
    hex_neighbour(nx, ny, d);
    if (hex_on_map(nx, ny) && held_by_friends(nx, ny, nation)) return 1;
  }
  scratch_for_one_search scratch;
  // single_supply_search is 1 only for the length of this one test.
  single_supply_search = 1;
  int supplied = supply_test(x, y, nation, nationality, true);
  single_supply_search = 0;
  return supplied;
}
