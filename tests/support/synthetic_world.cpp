/*
 * Builds a test world by pointing the game's global map, nation and schedule tables at arrays the
 * object owns and setting the mode, side and supply globals to fixed values, after saving what it
 * replaces. Units get a counter type of their own and are recorded. each_list is the one walk over
 * every unit list (hex stacks, force pools, air-base lists, bridgeheads, builders), shared by the
 * destructor, where and every_unit_listed_once. The destructor frees every listed unit, then
 * restores the saved bridgehead, builder, map, nation, schedule and city BRP values.
 */
#include "tests/support/synthetic_world.h"

#include <map>

#include "model/files/scenario.h"
#include "model/map/hex_geometry.h"
#include "model/map/path_search.h"
#include "model/rules/elimination.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"

namespace {

// direction runs 1 to 6, so direction 1 is bit shift and direction 6 is bit shift+5: with shift 8,
// direction 3 sets or clears bit 10.
void set_side_bit(std::uint32_t& word, unsigned shift, int direction, bool on) {
  std::uint32_t bit = 1u << (shift + direction - 1);
  word = on ? (word | bit) : (word & ~bit);
}

// Maps 1→4, 2→5, 3→6, 4→1, 5→2 and 6→3, the direction used for the neighbour's side of the same
// hexside.
int opposite(int direction) { return (direction + 2) % 6 + 1; }

}  // namespace

// The saved pointers and values are taken in the initialiser list, before the body overwrites the
// globals.
synthetic_world::synthetic_world()
    : cells_(MAP_COLUMNS * MAP_ROWS),
      saved_map_(hex_map),
      saved_nations_(nation_table),
      saved_schedules_(schedule_table),
      saved_city_brps_{ussr_city_brps_1, ussr_city_brps_2},
      saved_bridgeheads_{bridgehead_pool[0], bridgehead_pool[1]},
      saved_builders_(builder_free_list) {
  // Each column is a run of MAP_ROWS cells in cells_, so columns_[x][y] is cell x*MAP_ROWS+y.
  for (int x = 0; x < MAP_COLUMNS; ++x) columns_[x] = &cells_[x * MAP_ROWS];
  for (hex_rec& h : cells_) h.terrain_word = (LAND_CLEAR << HEX_LANDFORM_SHIFT) | 0x3f;
  for (nation_rec& n : nations_) n.option_east = n.option_west = n.option_med = OPTION_PASS;
  // From here the game's hex_map, nation_table and schedule_table read this object's arrays;
  // copying is deleted so no copy leaves them pointing elsewhere.
  hex_map = columns_;
  nation_table = nations_;
  schedule_table = schedules_;
  // Cleared so each_list walks only this world's bridgeheads and builders; the saved heads come
  // back in the destructor.
  bridgehead_pool[0] = bridgehead_pool[1] = nullptr;
  builder_free_list = nullptr;
  turn_number = 1;
  scenario = SCENARIO_1939;
  current_mode = MODE_MOVEMENT;
  current_sub_mode = 0;
  pushed_mode = pushed_sub_mode = 0;
  phasing_side = SIDE_ALLIES;
  computer_control = 0;
  allied_computer_mode = axis_computer_mode = 0;
  vichy_state = VICHY_UNDECIDED;
  ussr_may_dow_germany = 0;
  supply_source_flags = 0;
  supply_source_checked = 0;
  single_supply_search = 0;
  supply_route_limited = 0;
  eliminating_listed_units = 0;
  scripted_setup_active = 0;
  // A scenario loaded by an earlier test leaves its lines, which the map draws.
  for (hexside_line_entry& e : pact_line) e = {};
  for (hexside_line_entry& e : front_line) e = {};
}

synthetic_world::~synthetic_world() {
  std::vector<stack_rec*> listed;
  // Units are gathered first and freed afterwards, so no list is followed through a freed unit's
  // next; the guard caps a looping list at 10000.
  each_list([&](const std::string&, stack_rec* const& head) {
    int guard = 0;
    for (stack_rec* u = head; u && guard < 10000; u = u->next, ++guard) listed.push_back(u);
  });
  for (stack_rec* u : listed) free_unit(u);
  bridgehead_pool[0] = saved_bridgeheads_[0];
  bridgehead_pool[1] = saved_bridgeheads_[1];
  builder_free_list = saved_builders_;
  hex_map = saved_map_;
  nation_table = saved_nations_;
  schedule_table = saved_schedules_;
  ussr_city_brps_1 = saved_city_brps_[0];
  ussr_city_brps_2 = saved_city_brps_[1];
}

// The names follow the formats where() returns. The heads are the world's own hexes and pools plus
// the global bridgehead and builder lists.
template <typename Visit>
void synthetic_world::each_list(Visit visit) const {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y)
      visit("hex " + std::to_string(x) + "," + std::to_string(y), columns_[x][y].units);
  for (int n = 0; n < NATION_COUNT; ++n) {
    for (int s = 0; s < POOL_SLOT_COUNT; ++s)
      visit("pool " + std::to_string(n) + "/" + std::to_string(s), nations_[n].pool[s]);
    visit("air bases " + std::to_string(n), nations_[n].air_bases);
  }
  visit("bridgeheads 0", bridgehead_pool[0]);
  visit("bridgeheads 1", bridgehead_pool[1]);
  visit("builders", builder_free_list);
}

void synthetic_world::set_hex(int x, int y, int owner, int controller) {
  set_hex_owner(columns_[x][y], owner);
  set_hex_controller(columns_[x][y], controller);
}

void synthetic_world::fill(int x0, int y0, int x1, int y1, int owner, int controller) {
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) set_hex(x, y, owner, controller);
}

// Replaces only the four-bit field at HEX_LANDFORM_SHIFT and keeps the other terrain bits.
void synthetic_world::set_landform(int x, int y, unsigned landform) {
  std::uint32_t& t = columns_[x][y].terrain_word;
  t = (t & ~(0xfu << HEX_LANDFORM_SHIFT)) | (landform << HEX_LANDFORM_SHIFT);
}

void synthetic_world::set_land_fronts(int x, int y, unsigned fronts) {
  std::uint32_t& t = columns_[x][y].terrain_word;
  t = (t & ~(0xfu << HEX_LAND_FRONT_SHIFT)) | (fronts << HEX_LAND_FRONT_SHIFT);
}

void synthetic_world::set_special_area(int x, int y) { columns_[x][y].owner_word |= HEX_SPECIAL_AREA; }

// Clears the land bit on both sides of the hexside; when the neighbour is outside the grid, only
// this hex changes.
void synthetic_world::make_water_side(int x, int y, int d) {
  int nx = x, ny = y;
  hex_neighbour(nx, ny, d);
  set_side_bit(columns_[x][y].terrain_word, HEX_LAND_SHIFT, d, false);
  if (hex_in_grid(nx, ny)) set_side_bit(columns_[nx][ny].terrain_word, HEX_LAND_SHIFT, opposite(d), false);
}

// A crossing is a water side that also has the crossing bit set on both hexes.
void synthetic_world::make_crossing_side(int x, int y, int d) {
  make_water_side(x, y, d);
  int nx = x, ny = y;
  hex_neighbour(nx, ny, d);
  set_side_bit(columns_[x][y].terrain_word, HEX_CROSSING_SHIFT, d, true);
  if (hex_in_grid(nx, ny)) set_side_bit(columns_[nx][ny].terrain_word, HEX_CROSSING_SHIFT, opposite(d), true);
}

void synthetic_world::set_ocean_side(int x, int y, int d) {
  set_side_bit(columns_[x][y].owner_word, HEX_OCEAN_SHIFT, d, true);
}

void synthetic_world::at_war(int a, int b) {
  // Only the REL_STATE_MASK bits change, and the other relation bits are kept.
  nations_[a].relation[b] = (nations_[a].relation[b] & ~REL_STATE_MASK) | REL_AT_WAR;
  nations_[b].relation[a] = (nations_[b].relation[a] & ~REL_STATE_MASK) | REL_AT_WAR;
}

void synthetic_world::allied(int a, int b) {
  nations_[a].relation[b] = (nations_[a].relation[b] & ~REL_STATE_MASK) | REL_ALLIED;
  nations_[b].relation[a] = (nations_[b].relation[a] & ~REL_STATE_MASK) | REL_ALLIED;
}

void synthetic_world::set_order(int nation, int order) { nations_[nation].setup_order = static_cast<std::uint8_t>(order); }
void synthetic_world::set_status(int nation, int status) { nations_[nation].status = static_cast<std::uint8_t>(status); }

void synthetic_world::standard_alignments() {
  // Loops over the nation numbers from France to the USSR: every pair in that range is allied, and
  // each is at war with Germany and with Italy.
  for (int n = NATION_FRANCE; n <= NATION_USSR; ++n) set_order(n, ORDER_ALLIED_MAJOR);
  set_order(NATION_GERMANY, ORDER_AXIS_MAJOR);
  set_order(NATION_ITALY, ORDER_AXIS_MAJOR);
  for (int a = NATION_FRANCE; a <= NATION_USSR; ++a)
    for (int b = a + 1; b <= NATION_USSR; ++b) allied(a, b);
  allied(NATION_GERMANY, NATION_ITALY);
  for (int a = NATION_FRANCE; a <= NATION_USSR; ++a) {
    at_war(a, NATION_GERMANY);
    at_war(a, NATION_ITALY);
  }
}

stack_rec* synthetic_world::make_unit(int kind, int nation, int factors, int category) {
  // A deque keeps earlier elements in place on emplace_back, so each unit's type pointer stays
  // valid as more units are made.
  types_.emplace_back();
  counter_type_rec& type = types_.back();
  // Naval strength goes in naval_factors and all other strength in factors; hex_factors reads them
  // back the same way.
  if (kind == KIND_NAVAL)
    type.naval_factors = static_cast<std::uint8_t>(factors);
  else
    type.factors = static_cast<std::int16_t>(factors);
  type.category = static_cast<std::int16_t>(category);
  type.movement = 4;
  stack_rec* unit = alloc_stack();
  unit->kind = static_cast<std::uint8_t>(kind);
  unit->nationality = unit->controller = static_cast<std::uint8_t>(nation);
  unit->type = &type;
  unit->origin_x = unit->origin_y = ORIGIN_NONE;
  if (kind == KIND_AIR_BASE) unit->slot = SLOT_AIR_BASE;
  // made_ is what every_unit_listed_once checks listed units against.
  made_.push_back(unit);
  return unit;
}

stack_rec* synthetic_world::place(int x, int y, int kind, int nation, int factors, int category) {
  stack_rec* unit = make_unit(kind, nation, factors, category);
  // Pushed on top, so the newest unit heads the hex list and comes first in hex_factors.
  unit->next = columns_[x][y].units;
  columns_[x][y].units = unit;
  return unit;
}

stack_rec* synthetic_world::pool_unit(int nation, int slot, int kind, int factors, int category) {
  stack_rec* unit = make_unit(kind, nation, factors, category);
  unit->slot = static_cast<std::uint8_t>(slot);
  // SLOT_AIR_BASE goes to the nation's air_bases list instead of a pool slot.
  stack_rec*& head = slot == SLOT_AIR_BASE ? nations_[nation].air_bases : nations_[nation].pool[slot];
  unit->next = head;
  head = unit;
  return unit;
}

std::string synthetic_world::where(const stack_rec* unit) const {
  std::string found = "gone";
  // If a unit sat in two lists, the name of the last list visited would be kept.
  each_list([&](const std::string& name, stack_rec* const& head) {
    for (const stack_rec* u = head; u; u = u->next)
      if (u == unit) found = name;
  });
  return found;
}

::testing::AssertionResult synthetic_world::every_unit_listed_once() const {
  std::map<const stack_rec*, std::string> seen;
  std::string fault;
  each_list([&](const std::string& name, stack_rec* const& head) {
    int guard = 0;
    // The walk stops at the first fault, and the guard turns a looping list into a fault after
    // 10000 steps.
    for (const stack_rec* u = head; u && fault.empty(); u = u->next) {
      if (++guard > 10000) fault = name + " loops";
      bool ours = false;
      for (const stack_rec* m : made_) ours = ours || m == u;
      if (!ours) {
        fault = "a unit nobody made is in " + name;
      } else if (!seen.emplace(u, name).second) {
        fault = "a unit is in both " + seen[u] + " and " + name;
      }
    }
  });
  if (!fault.empty()) return ::testing::AssertionFailure() << fault;
  return ::testing::AssertionSuccess();
}

std::vector<int> synthetic_world::hex_factors(int x, int y) const {
  std::vector<int> out;
  for (const stack_rec* u = columns_[x][y].units; u; u = u->next)
    out.push_back(u->kind == KIND_NAVAL ? u->type->naval_factors : u->type->factors);
  return out;
}

std::unique_ptr<synthetic_world> world_with_german_city(int x, int y) {
  auto world = std::make_unique<synthetic_world>();
  world->standard_alignments();
  world->set_hex(x, y, NATION_GERMANY, NATION_GERMANY);
  hex_at(x, y).terrain_word |= HEX_CITY;
  return world;
}
