// The supply sources the path search aims at, by nation: a fixed table of
// source hexes, the extra sources that are in force, the USSR's eastern
// map edge and the sources of the overseas territories.
#pragma once

constexpr int MAX_SUPPLY_SOURCES = 24;

struct supply_hex {
  int x, y;
  bool operator==(const supply_hex&) const = default;
};

// The sources usable by one nation and nationality, gathered once so that
// a search can estimate every hex it visits without asking the rules again.
struct supply_source_set {
  int nation = 0;
  int count = 0;
  supply_hex sources[MAX_SUPPLY_SOURCES];
  // Sources of the overseas territories; the Axis ones shorten a route
  // only through the limited sea lanes.
  int overseas_count = 0;
  supply_hex overseas[8];
  int axis_overseas_count = 0;
  supply_hex axis_overseas[2];
  // Sets gathered alike (unused places left at zero) compare equal.
  bool operator==(const supply_source_set&) const = default;
};

void collect_supply_sources(int nation, int nationality, supply_source_set& set);

// The distance from a hex to the nearest source of a gathered set (0 at a
// source), and whether the Axis sea-lane sources shortened it.
struct supply_estimate {
  int distance;
  bool through_sea_lanes;
};
supply_estimate estimate_supply_distance(const supply_source_set& set, int x, int y);
// estimate_supply_distance(...).through_sea_lanes, asked quickly of any hex.
bool shortened_by_sea_lanes(const supply_source_set& set, int x, int y);
// The distance alone; sets supply_route_limited when the sea lanes
// shortened it.
int supply_estimate_from(const supply_source_set& set, int x, int y);
