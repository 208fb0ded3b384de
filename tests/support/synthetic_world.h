// A small world built in memory for rule tests, without any data file:
// every hex Clear with land on all six sides, owned and controlled by
// nobody (0), every nation neutral with no relations, no units, and the
// globals at quiet values (turn 1 of the 1939 scenario, movement of the
// Allies) and empty build schedules. Tests then shape the few hexes and nations they need and place
// units. The world replaces the game's map and nation table while it
// lives; units still in a list when it ends are freed, and the Soviet
// cities' BRPs it may have passed on are put back.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"

class synthetic_world {
 public:
  synthetic_world();
  ~synthetic_world();
  synthetic_world(const synthetic_world&) = delete;
  synthetic_world& operator=(const synthetic_world&) = delete;

  // Hexes.
  void set_hex(int x, int y, int owner, int controller);
  void fill(int x0, int y0, int x1, int y1, int owner, int controller);
  void set_landform(int x, int y, unsigned landform);
  void set_land_fronts(int x, int y, unsigned fronts);
  void set_special_area(int x, int y);
  // Turns the hexside between a hex and its neighbour in a direction into
  // water (no land), or into a crossing, on both sides.
  void make_water_side(int x, int y, int direction);
  void make_crossing_side(int x, int y, int direction);
  void set_ocean_side(int x, int y, int direction);

  // Nations: relations are set both ways.
  void at_war(int a, int b);
  void allied(int a, int b);
  void set_order(int nation, int order);
  void set_status(int nation, int status);
  // France, Britain, the USA and the USSR Allied majors, Germany and Italy
  // Axis majors, Germany and Italy allied, France and Britain allied, and
  // the two sides at war.
  void standard_alignments();

  // Units. place puts a new unit on top of the hex (a bridgehead takes the
  // side less one as its nation); pool_unit at the head of the nation's
  // force-pool slot (slot 17: the air-base list).
  stack_rec* place(int x, int y, int kind, int nation, int factors = 0, int category = CATEGORY_INFANTRY);
  stack_rec* pool_unit(int nation, int slot, int kind, int factors = 0, int category = CATEGORY_INFANTRY);
  stack_rec* make_unit(int kind, int nation, int factors, int category);

  // Where a unit is now: "hex x,y", "pool n/slot", "air bases n",
  // "bridgeheads side-1", "builders", or "gone" when it is in no list.
  std::string where(const stack_rec* unit) const;
  // Every unit is in at most one list, every listed unit is one this world
  // made, and no list loops.
  ::testing::AssertionResult every_unit_listed_once() const;
  // The units of a hex from the top, as factors (for fleet and air tests).
  std::vector<int> hex_factors(int x, int y) const;

 private:
  std::vector<hex_rec> cells_;
  hex_rec* columns_[MAP_COLUMNS];
  nation_rec nations_[NATION_COUNT];
  schedule_rec schedules_[MAJOR_COUNT];
  std::deque<counter_type_rec> types_;
  std::vector<stack_rec*> made_;
  hex_rec** saved_map_;
  nation_rec* saved_nations_;
  schedule_rec* saved_schedules_;
  std::int32_t saved_city_brps_[2];
  // The game's pooled bridgeheads and builders, put back when the world ends.
  stack_rec* saved_bridgeheads_[2];
  stack_rec* saved_builders_;

  template <typename Visit>
  void each_list(Visit visit) const;
};

// A fresh world with the standard alignments and a German city at (x, y),
// where the Axis may break up and combine its air units.
std::unique_ptr<synthetic_world> world_with_german_city(int x, int y);
