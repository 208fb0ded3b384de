// The computer player's scripted set-ups (scenarios/computer_setup.txt)
// replayed against each scenario's opening state: every placement must be
// one the set-up rules accept, or the computer's deployment would stall.
#include <map>
#include <regex>
#include <set>

#include "generator/world_checks.h"
#include "generator/world_setup_state.h"
#include "generator/world_sources.h"

namespace world_data {

namespace {

// Slot number that marks an air base rather than a unit. It is also the highest slot a list may
// name, so slots 0 to 17 parse, and slot 17 only sets the hex's air_base flag.
constexpr int AIR_BASE_SLOT = 17;

// One SLOT or SLOTxCOUNT word of a hex line; count is 1 when the word has no "x" part.
struct setup_unit {
  int slot, count;
};
// One hex line of a list. The source line number is kept so that failures can point back to
// computer_setup.txt.
struct setup_entry {
  int x, y;
  std::vector<setup_unit> units;
  int line;
};
// A "list" header and the hex lines after it. An alternative list is used in only one checking
// pass at a time, and the other alternatives are left out of that pass. A partial list lets the
// pool and allowances be placed only in part.
struct setup_list {
  std::string when;  // 1939, 1942, 1944 or play
  int nation = 0;
  std::string name;
  bool alternative = false;
  bool partial = false;
  std::vector<setup_entry> entries;
};

// Reads the file line by line. A line whose first word is "list" starts a new list, and every
// other line is a hex appended to the latest list. A hex line before any list fails.
std::vector<setup_list> load_setup_lists(const generator_context& ctx) {
  std::vector<setup_list> lists;
  // Examples: "4x3" matches slot 4 with a count of 3, and "4" matches slot 4 with group 3
  // unmatched, so the count is 1. The regex is static, so it is built only once.
  static const std::regex unit_pattern("([0-9]+)(x([0-9]+))?");
  for (const source_line& line : read_source(ctx, "scenarios/computer_setup.txt")) {
    if (line.words[0] == "list") {
      if (line.words.size() < 4) source_fail(line, "a list reads: list WHEN NATION NAME [alternative|partial]");
      setup_list list;
      list.when = line.words[1];
      if (list.when != "1939" && list.when != "1942" && list.when != "1944" && list.when != "play")
        source_fail(line, "a list is used in 1939, 1942, 1944 or play");
      list.nation = parse_number(line, line.words[2], 1, 41);
      list.name = line.words[3];
      for (std::size_t i = 4; i < line.words.size(); ++i) {
        if (line.words[i] == "alternative") list.alternative = true;
        else if (line.words[i] == "partial") list.partial = true;
        else source_fail(line, "unknown list mark '" + line.words[i] + "'");
      }
      // The list is stored before its hex lines are read, which is why those lines reach it
      // through lists.back().
      lists.push_back(list);
      continue;
    }
    // A hex line needs x, y and at least one unit word.
    if (lists.empty() || line.words.size() < 3) source_fail(line, "a hex of a list reads: x y units...");
    setup_entry entry;
    entry.x = parse_number(line, line.words[0], 0, MAP_COLUMNS - 1);
    entry.y = parse_number(line, line.words[1], 0, MAP_ROWS - 1);
    entry.line = line.number;
    for (std::size_t i = 2; i < line.words.size(); ++i) {
      std::smatch m;
      if (!std::regex_match(line.words[i], m, unit_pattern)) source_fail(line, "a unit reads SLOT or SLOTxCOUNT");
      int slot = parse_number(line, m[1].str(), 0, AIR_BASE_SLOT);
      // Group 3 is the count without its "x". A count outside 1..70, such as "5x0", fails.
      int count = m[3].matched ? parse_number(line, m[3].str(), 1, 70) : 1;
      entry.units.push_back({slot, count});
    }
    lists.back().entries.push_back(entry);
  }
  return lists;
}

// Sets the controller of each marked hex to nation, for every bitmap whose file name matches.
// Owners are untouched. A name with no bitmap changes nothing, and a later call overwrites an
// earlier one where marks overlap.
void apply_bitmap(opening_state& state, const std::vector<control_bitmap>& bitmaps, const std::string& file,
                  int nation) {
  for (const control_bitmap& b : bitmaps)
    if (b.file == file)
      for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
          if (b.marked[x][y]) state.controller[x][y] = nation;
}

}  // namespace

// Starts from the authored owner and controller of each hex, then applies the scenario's changes.
// The East Europe reassignment comes first, so the control bitmaps applied after it can still
// override the controller of those hexes.
opening_state make_opening_state(const authored_map& map, const std::vector<control_bitmap>& bitmaps,
                                 const std::string& key) {
  opening_state state;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      state.owner[x][y] = map.hex[x][y].owner;
      state.controller[x][y] = map.hex[x][y].controller;
      // The East Europe area passes to nation 39, held by Germany.
      if ((key == "1942" || key == "1944") && map.hex[x][y].special_area && x >= 10 && x <= 40) {
        state.owner[x][y] = 39;
        state.controller[x][y] = 5;
      }
    }
  if (key == "1942") {
    apply_bitmap(state, bitmaps, "germ42.con", 5);
    apply_bitmap(state, bitmaps, "brit42.con", 2);
    apply_bitmap(state, bitmaps, "italy42.con", 6);
    apply_bitmap(state, bitmaps, "ussr42.con", 4);
    apply_bitmap(state, bitmaps, "vichy42.con", 40);
    // This must run after the vichy42.con bitmap. A hex owned by 1 that the bitmap hands to 40
    // also becomes owned by 40.
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y)
        if (state.owner[x][y] == 1 && state.controller[x][y] == 40) state.owner[x][y] = 40;
  } else if (key == "1944") {
    apply_bitmap(state, bitmaps, "germ44.con", 5);
    apply_bitmap(state, bitmaps, "brit44.con", 2);
    apply_bitmap(state, bitmaps, "ussr44.con", 4);
  }
  return state;
}

namespace {

bool is_axis_minor(int nation) { return nation == 8 || nation == 10 || nation == 12 || nation == 16 || nation == 40; }

// Nations that set up as activated minor allies in 1942 and 1944. 41 is on this list but not in
// is_axis_minor.
bool minor_ally_in_scenario(const std::string& key, int nation) {
  return (key == "1942" || key == "1944") && (nation == 8 || nation == 10 || nation == 12 || nation == 16 || nation == 41);
}

// Where an activated minor ally may set up.
bool minor_ally_setup_hex(const authored_map& map, const opening_state& s, int x, int y, int nation) {
  int o = s.owner[x][y];
  bool special = map.hex[x][y].special_area;
  switch (nation) {
    case 8: return o == 8 || o == 11 || o == 20 || (x == 29 && y == 25) || (x == 28 && y == 25) || (x == 28 && y == 26);
    case 10: return o == 10 || (x == 31 && y == 0) || (x == 30 && y == 1);
    case 12: return o == 12 || o == 4 || o == 15 || o == 20 || (special && o != 16);
    case 16: return o == 16 || o == 4 || o == 20 || special;
    default: return true;
  }
}

// Nation 41 counts only 2, 3 and 4 as friendly. Every other nation counts itself, 5, 6 (in 1942
// only) and the axis minors except 40. Example: nation 12 in 1944 on a hex held by 6 gets false.
bool friendly_holder(const std::string& key, int nation, int holder) {
  if (holder == nation) return true;
  if (nation == 41) return holder == 2 || holder == 3 || holder == 4;
  if (holder == 5 || (holder == 6 && key == "1942")) return true;
  return is_axis_minor(holder) && holder != 40;
}

}  // namespace

// Returns "" when the hex is accepted and the refusal text otherwise. Fixed refusals come first.
// Minor allies then return from their own branch, and the remaining cases are acceptances tried in
// order, with the last line as the refusal.
std::string setup_hex_refusal(const authored_map& map, const opening_state& s, const std::string& key, int nation,
                              int x, int y, int kind) {
  const authored_hex& hex = map.hex[x][y];
  int holder = s.controller[x][y];
  if (x == 29 && y == 39) return "nothing sets up in the Quattara Depression";
  if (key == "1944" && nation == 41 && !(hex.land_fronts & FRONT_MED)) return "Free French set up on the Med front";
  if (key == "1944" && nation == 10 && s.owner[x][y] != 10) return "Finnish units set up in Finland";
  if ((key == "1939" || key == "campaign") && nation == 5 && hex.special_area) return "Germany may not set up in East Europe";
  bool murmansk_box = x == 5 && y == 1;
  // Because this runs before the Germany case below, nation 5 can put only fleets and air in the
  // Murmansk box even in 1942 and 1944.
  if (murmansk_box && kind == KIND_GROUND) return "the Murmansk box takes only fleets and air units";
  if (minor_ally_in_scenario(key, nation)) {
    if (!minor_ally_setup_hex(map, s, x, y, nation)) return "outside the minor ally's territory";
    if (!friendly_holder(key, nation, holder)) return "held by a nation not allied to it";
    return "";
  }
  if (murmansk_box && nation == 5 && (key == "1942" || key == "1944")) return "";
  if (holder == nation) return "";
  if (nation == 5 && is_axis_minor(holder)) return "";
  if (nation == 15 && s.owner[x][y] == 15) return "";
  if (nation == 3 && key == "1944" && holder == 2) return "";
  // Box hexes owned by NATION_USA accept nation 3 whoever holds them.
  if (nation == 3 && hex.box && hex.owner == NATION_USA) return "";
  if (nation == 5 && key == "1942" && s.owner[x][y] == 29) return "";
  return "not held by nation " + std::to_string(nation);
}

namespace {

// One unit placed by a list, for the garrison rules checked after set-up.
struct placement {
  // kind and factors are copied from the catalogue entry so the garrison rules can count without
  // further lookups.
  int nation, x, y, slot;
  int kind;
  int factors;
};

}  // namespace

// Boxes take 400 air factors, and hex 19,32 takes 5. Any other hex gets 5 for each of city, dual
// city and air base; a city with an air base holds 10. The air base counts only once placed, so it
// must come earlier in the list than the air units it serves.
int air_capacity(const authored_map& map, int x, int y, const hex_load& load) {
  const authored_hex& hex = map.hex[x][y];
  if (hex.box) return 400;
  if (x == 19 && y == 32) return 5;
  return (hex.flags & HEX_CITY ? 5 : 0) + (hex.flags & HEX_DUAL_CITY ? 5 : 0) + (load.air_base ? 5 : 0);
}

namespace {

// Every port flag adds 36, so a dual port holds 72. Boxes take 400, and the three named hexes take
// 9 whatever their flags.
int naval_capacity(const authored_map& map, int x, int y) {
  const authored_hex& hex = map.hex[x][y];
  if (hex.box) return 400;
  if ((x == 19 && y == 32) || (x == 34 && y == 32) || (x == 26 && y == 32)) return 9;
  return (hex.flags & HEX_PORT ? 36 : 0) + (hex.flags & HEX_DUAL_PORT ? 36 : 0);
}

}  // namespace

// The limit counts units, not factors. Hex 12,10 takes three until any ground unit of a nation
// other than 2 stands there.
int ground_limit(const authored_map& map, int x, int y, const hex_load& load) {
  if (map.hex[x][y].box && map.hex[x][y].owner == NATION_USA) return 99;
  if (x == 12 && y == 10 && !load.foreign_ground) return 3;
  return 2;
}

namespace {

// The message names file:line, the list, the scenario, the hex and the broken rule.
void list_fail(const setup_list& list, const setup_entry& e, const std::string& scenario_key,
               const std::string& rule) {
  report_world_problem("scenarios/computer_setup.txt:" + std::to_string(e.line) + ": " + list.name + " in " + scenario_key +
                 ": hex " + hex_text(e.x, e.y) + ": " + rule);
}

// Places one list's units in the hexes' loads, refusing what the game would.
void place_list(const authored_map& map, const catalogue_source& catalogue, const opening_state& s,
                const std::string& key, const setup_list& list, hex_loads& loads,
                bool territory, std::vector<placement>& placed) {
  int catalogue_class = required_counter_class(list.nation);
  for (const setup_entry& e : list.entries) {
    hex_load& load = loads[{e.x, e.y}];
    if (map.hex[e.x][e.y].landform == LAND_IMPASSABLE) list_fail(list, e, key, "off the map");
    for (const setup_unit& u : e.units) {
      for (int i = 0; i < u.count; ++i) {
        if (u.slot == AIR_BASE_SLOT) {
          if (load.air_base) list_fail(list, e, key, "a second air base");
          load.air_base = true;
          continue;
        }
        // Units come from the class required_counter_class gives the list's nation.
        const catalogue_entry& type = catalogue.type(catalogue_class, u.slot);
        if (type.kind == KIND_EMPTY) list_fail(list, e, key, "slot " + std::to_string(u.slot) + " is empty");
        // The unit is recorded before its checks, so the garrison rules see it even when a check
        // reports a failure.
        placed.push_back({list.nation, e.x, e.y, u.slot, type.kind, type.factors});
        if (territory) {
          std::string refusal = setup_hex_refusal(map, s, key, list.nation, e.x, e.y, type.kind);
          if (!refusal.empty()) list_fail(list, e, key, refusal);
        }
        if (type.kind == KIND_AIR) {
          if (load.air + type.factors > air_capacity(map, e.x, e.y, load)) list_fail(list, e, key, "no room for air");
          load.air += type.factors;
        } else if (type.kind == KIND_NAVAL) {
          if (load.naval + type.factors > naval_capacity(map, e.x, e.y)) list_fail(list, e, key, "no room for fleets");
          load.naval += type.factors;
        } else if (type.category != CATEGORY_AIRBORNE) {
          // Set before the limit is read. A unit of a nation other than 2 placed at hex 12,10
          // therefore already faces the limit of 2: two units there make the third fail.
          if (list.nation != 2) load.foreign_ground = true;
          if (load.ground >= ground_limit(map, e.x, e.y, load)) list_fail(list, e, key, "over the ground stacking limit");
          ++load.ground;
        }
      }
    }
  }
}

// The units a nation's lists place, by pool slot (air bases left out).
std::map<int, int> placed_by_slot(const std::vector<const setup_list*>& lists) {
  std::map<int, int> placed;
  for (const setup_list* list : lists)
    for (const setup_entry& e : list->entries)
      for (const setup_unit& u : e.units)
        if (u.slot != AIR_BASE_SLOT) placed[u.slot] += u.count;
  return placed;
}

// Whether any of the lists is partial.
bool any_partial(const std::vector<const setup_list*>& lists) {
  for (const setup_list* list : lists)
    if (list->partial) return true;
  return false;
}

// The lists of a scenario must place what its pools hold: all ground units
// (the set-up cannot end while one is left) and the air and naval
// allowances, from slots the pool has.
void check_pool(const catalogue_source& catalogue, const scenario_source& s, int nation,
                const std::vector<const setup_list*>& lists) {
  const scenario_nation* n = s.find(nation);
  std::string where = s.source + ": nation " + std::to_string(nation);
  if (!n) {
    report_world_problem(where + " has computer set-up lists but no forces");
    return;
  }
  std::map<int, int> placed = placed_by_slot(lists);
  const bool partial = any_partial(lists);
  // Slots missing from the pool read as 0 through operator[], so any placement of such a slot is
  // reported.
  std::map<int, int> pool(n->pool.begin(), n->pool.end());
  int air = 0, naval = 0;
  for (auto [slot, count] : placed) {
    const catalogue_entry& type = catalogue.type(n->catalogue_class, slot);
    if (count > pool[slot]) report_world_problem(where + ": the lists place more of slot " + std::to_string(slot) + " than the pool holds");
    // Air and naval totals are factors times count, summed over slots.
    if (type.kind == KIND_AIR) air += type.factors * count;
    if (type.kind == KIND_NAVAL) naval += type.factors * count;
  }
  for (auto [slot, count] : pool) {
    const catalogue_entry& type = catalogue.type(n->catalogue_class, slot);
    // Unless a list is partial, each ground slot must be placed exactly as many times as the pool
    // holds.
    if (type.kind == KIND_GROUND && !partial && placed[slot] != count)
      report_world_problem(where + ": the pool holds " + std::to_string(count) + " of ground slot " + std::to_string(slot) +
                     " but the lists set up " + std::to_string(placed[slot]));
  }
  // Air and naval factors may never exceed the allowance, and must equal it unless a list is
  // partial. Example: an allowance of 10 air with 6 placed is reported only for full lists.
  if (air > n->setup_air || naval > n->setup_naval || (!partial && (air != n->setup_air || naval != n->setup_naval)))
    report_world_problem(where + ": the lists place " + std::to_string(air) + " air and " + std::to_string(naval) +
                   " naval factors against an allowance of " + std::to_string(n->setup_air) + " and " +
                   std::to_string(n->setup_naval));
}

// What a nation's partial lists leave in its pool: the ground units that
// stack and the air factors of its allowance, which its area placements
// then spread over their objectives' hexes.
void check_room_for_the_rest(const authored_map& map, const catalogue_source& catalogue, const scenario_source& s,
                             const opening_state& state, int nation, const std::vector<const setup_list*>& lists,
                             hex_loads& loads, const std::vector<hex_list_file>& hex_lists) {
  const scenario_nation* n = s.find(nation);
  if (!n || !any_partial(lists)) return;
  std::map<int, int> left(n->pool.begin(), n->pool.end());
  int air_left = n->setup_air;
  for (auto [slot, count] : placed_by_slot(lists)) {
    left[slot] -= count;
    const catalogue_entry& type = catalogue.type(n->catalogue_class, slot);
    if (type.kind == KIND_AIR) air_left -= type.factors * count;
  }
  int ground_left = 0;
  for (auto [slot, count] : left) {
    const catalogue_entry& type = catalogue.type(n->catalogue_class, slot);
    if (type.kind == KIND_GROUND && type.category != CATEGORY_AIRBORNE && count > 0) ground_left += count;
  }
  check_area_placement_room(map, state, s, nation, ground_left, air_left, loads, hex_lists);
}

// The garrison rules a nation must meet before it may end its set-up,
// checked on what the computer's lists place.
struct garrison_counter {
  const authored_map& map;
  const opening_state& state;
  const std::vector<placement>& placed;

  template <typename where_fn>
  int count(int nation, int slot, where_fn where) const {
    int n = 0;
    for (const placement& p : placed)
      if (p.nation == nation && (slot < 0 || p.slot == slot) && where(p.x, p.y)) ++n;
    return n;
  }
  template <typename where_fn>
  int factors(int nation, bool ground, bool air, where_fn where) const {
    int n = 0;
    for (const placement& p : placed)
      if (p.nation == nation && ((ground && p.kind == KIND_GROUND) || (air && p.kind == KIND_AIR)) &&
          where(p.x, p.y))
        n += p.factors;
    return n;
  }
  // Tests the opening owner. The held_by test below tests the controller instead.
  auto owned_by(std::initializer_list<int> owners) const {
    std::vector<int> list(owners);
    return [this, list](int x, int y) {
      for (int o : list)
        if (state.owner[x][y] == o) return true;
      return false;
    };
  }
  static auto at(int hx, int hy) {
    return [hx, hy](int x, int y) { return x == hx && y == hy; };
  }
};

void garrison_fail(const scenario_source& s, const std::string& rule) {
  report_world_problem(s.source + ": the computer's set-up breaks the rule: " + rule);
}

// Tries all six directions; a direction that neighbour_hex refuses is skipped.
bool next_to_poland(const opening_state& state, int x, int y) {
  for (int d = 1; d <= 6; ++d) {
    int nx = 0, ny = 0;
    if (neighbour_hex(x, y, d, nx, ny) && state.owner[nx][ny] == 15) return true;
  }
  return false;
}

// Campaign uses the 1939 rules. Each rule reports once when its count or factor sum falls short;
// nothing stops at the first failure.
void check_garrison_rules(const authored_map& map, const opening_state& state, const scenario_source& s,
                          const std::vector<placement>& placed) {
  garrison_counter g{map, state, placed};
  auto med_front = [&map](int x, int y) { return (map.hex[x][y].land_fronts & FRONT_MED) != 0; };
  auto italian_rules = [&]() {
    // The Italian rules apply only when the scenario gives nation 6 forces.
    if (!s.find(6)) return;
    if (g.count(6, 3, g.owned_by({35})) < 1) garrison_fail(s, "an Italian slot 3 unit in Albania");
    if (g.count(6, 3, g.owned_by({29})) < 2) garrison_fail(s, "two Italian slot 3 units in Libya");
  };
  if (s.key == "1939" || s.key == "campaign") {
    if (g.count(1, 0, g.owned_by({28, 37, 38})) < 1) garrison_fail(s, "a French slot 0 unit in North Africa");
    if (g.count(1, 0, g.owned_by({33})) < 1) garrison_fail(s, "a French slot 0 unit in Lebanon-Syria");
    if (g.count(2, 2, g.at(19, 32)) < 1 || g.factors(2, false, true, g.at(19, 32)) < 1)
      garrison_fail(s, "a British slot 2 unit and British air in Malta");
    if (g.count(2, 10, g.at(4, 26)) < 2 || g.factors(2, false, true, g.at(4, 26)) < 1)
      garrison_fail(s, "British air and two slot 10 fleets in Gibraltar");
    if (g.count(2, 2, g.owned_by({31})) < 1) garrison_fail(s, "a British slot 2 unit in Palestine");
    if (g.count(2, 2, g.owned_by({30})) < 1 || g.count(2, 5, g.owned_by({30})) < 1)
      garrison_fail(s, "British slot 2 and slot 5 units in Egypt");
    if (g.count(2, 10, g.owned_by({30})) < 1 || g.factors(2, false, true, g.owned_by({30})) < 2)
      garrison_fail(s, "a British slot 10 fleet and two air factors in Egypt");
    if (g.count(4, 2, g.at(29, 3)) < 1) garrison_fail(s, "a Soviet slot 2 unit in Leningrad");
    if (g.count(4, 5, g.at(34, 7)) < 1) garrison_fail(s, "a Soviet slot 5 unit in Moscow");
    for (auto [x, y] : {std::pair{30, 19}, std::pair{34, 14}, std::pair{42, 20}})
      if (g.count(4, 3, g.at(x, y)) < 1) garrison_fail(s, "a Soviet slot 3 unit in " + hex_text(x, y));
    // A hex faces Poland if it is on the east front or touches a hex owned by 15.
    auto east = [&](int x, int y) {
      return (map.hex[x][y].land_fronts & FRONT_EAST) || next_to_poland(state, x, y);
    };
    auto held_by = [&](std::initializer_list<int> holders) {
      std::vector<int> list(holders);
      return [&state, list](int x, int y) {
        for (int h : list)
          if (state.controller[x][y] == h) return true;
        return false;
      };
    };
    // Ground and air factors are counted together here and in the two caps below.
    if (g.factors(5, true, true, east) < 20) garrison_fail(s, "20 German factors facing Poland");
    if (g.factors(5, true, true, held_by({8, 10, 12, 16})) > 20) garrison_fail(s, "at most 20 German factors in the minors");
    if (g.factors(5, true, true, held_by({10})) > 5) garrison_fail(s, "at most 5 German factors in Finland");
    italian_rules();
  } else if (s.key == "1942") {
    if (g.count(2, 2, g.owned_by({33})) < 1) garrison_fail(s, "a British slot 2 unit in Syria");
    if (g.count(2, 0, g.owned_by({29, 30})) < 2) garrison_fail(s, "two British slot 0 units in Egypt or Libya");
    if (g.count(2, 4, g.owned_by({30})) < 1) garrison_fail(s, "a British slot 4 unit in Egypt");
    for (std::pair<int, int> capital : {std::pair{29, 3}, std::pair{34, 7}}) {
      int cx = capital.first, cy = capital.second;
      // Matches the capital and its up to six neighbours.
      auto around = [cx, cy](int x, int y) {
        if (x == cx && y == cy) return true;
        for (int d = 1; d <= 6; ++d) {
          int nx = 0, ny = 0;
          if (neighbour_hex(cx, cy, d, nx, ny) && nx == x && ny == y) return true;
        }
        return false;
      };
      if (g.factors(4, true, false, around) < 6) garrison_fail(s, "six Soviet ground factors around " + hex_text(cx, cy));
    }
    if (g.count(5, 0, g.owned_by({29})) + g.count(5, 2, g.owned_by({29})) < 1)
      garrison_fail(s, "German infantry in Libya");
    if (g.count(5, 4, g.owned_by({29})) + g.count(5, 5, g.owned_by({29})) < 1)
      garrison_fail(s, "German armour in Libya");
    italian_rules();
    if (g.count(40, 0, g.owned_by({28, 37, 38})) < 1) garrison_fail(s, "a Vichy slot 0 unit in North Africa");
  } else if (s.key == "1944") {
    if (g.count(2, 0, med_front) < 3) garrison_fail(s, "three British slot 0 units on the Med front");
    if (g.count(2, 4, med_front) < 2) garrison_fail(s, "two British slot 4 units on the Med front");
    if (g.count(2, 10, med_front) < 4) garrison_fail(s, "four British slot 10 fleets on the Med front");
  }
}

// The campaign uses the 1939 lists. There is one pass per alternative list, each with fresh loads.
// The nullptr entry gives a single pass when there are no alternatives. In every pass,
// non-alternative lists are always used and only the chosen alternative joins them.
void check_scenario_setups(const authored_map& map, const catalogue_source& catalogue, const scenario_source& s,
                           const std::vector<setup_list>& lists, const std::vector<control_bitmap>& bitmaps,
                           const std::vector<hex_list_file>& hex_lists) {
  std::string when = s.key == "campaign" ? "1939" : s.key;
  opening_state state = make_opening_state(map, bitmaps, s.key);
  std::vector<const setup_list*> alternatives;
  for (const setup_list& l : lists)
    if (l.when == when && l.alternative) alternatives.push_back(&l);
  if (alternatives.empty()) alternatives.push_back(nullptr);
  for (const setup_list* chosen : alternatives) {
    hex_loads loads;
    std::vector<placement> placed;
    // Nations are placed in the order s.setup stores them, so a hex's loads include earlier
    // nations' units. The order value itself is not read.
    for (auto [nation, order] : s.setup) {
      std::vector<const setup_list*> used;
      for (const setup_list& l : lists)
        if (l.when == when && l.nation == nation && (!l.alternative || &l == chosen)) used.push_back(&l);
      for (const setup_list* l : used) place_list(map, catalogue, state, s.key, *l, loads, true, placed);
      // Pool checks run only for nations that have lists. check_room_for_the_rest returns at once
      // unless one of the lists is partial.
      if (!used.empty()) check_pool(catalogue, s, nation, used);
      check_room_for_the_rest(map, catalogue, s, state, nation, used, loads, hex_lists);
    }
    check_garrison_rules(map, state, s, placed);
  }
}

}  // namespace

// Lists are read once and shared by every scenario. Then each "play" list is checked on its own,
// against the authored owners rather than a scenario's opening state.
void check_computer_setups(const generator_context& ctx, const authored_map& map, const catalogue_source& catalogue,
                           const std::vector<scenario_source>& scenarios, const std::vector<control_bitmap>& bitmaps,
                           const std::vector<hex_list_file>& hex_lists) {
  std::vector<setup_list> lists = load_setup_lists(ctx);
  for (const scenario_source& s : scenarios) check_scenario_setups(map, catalogue, s, lists, bitmaps, hex_lists);
  // Minor countries entering the war in play set up in their own country.
  for (const setup_list& l : lists) {
    if (l.when != "play") continue;
    for (const setup_entry& e : l.entries) {
      int o = map.hex[e.x][e.y].owner;
      // Nation 8 may also set up in hexes owned by 11, 20 or 19.
      bool bulgarian_reach = l.nation == 8 && (o == 11 || o == 20 || o == 19);
      if (o != l.nation && !bulgarian_reach) list_fail(l, e, "play", "not in the country that sets up there");
    }
    hex_loads loads;
    // Never read, because territory is false, so setup_hex_refusal is skipped. Only slot, stacking
    // and capacity checks apply, with fresh loads per list and the placements discarded.
    opening_state unused{};
    std::vector<placement> placed;
    place_list(map, catalogue, unused, "play", l, loads, false, placed);
  }
}

}  // namespace world_data
