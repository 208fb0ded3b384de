/*
 * Loads a scenario file into the nation table, the build schedules and the unit pools, then runs
 * the preset set-up scripts; it also loads the hexside lines and the control bitmaps.
 * load_scenario reads the whole file and hands it to read_scenario_file, which reads the turns,
 * the setup list, the economy, the wars, and then one nation block after another until the bytes
 * end. Every scenario value goes through read_scenario_value, which checks it against its range
 * and reports a short file or an out-of-range value through the fatal-error calls.
 */
#include "model/files/scenario.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/files/fatal_errors.h"
#include "model/files/game_data.h"
#include "model/files/setup_scripts.h"
#include "model/rules/home_objectives.h"
#include "model/rules/us_forces.h"
#include "platform/dos.h"
#include "model/state/blocks.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"

// load_hexside_lines fills pact_line for "nsppline.bin" and front_line for any other file name.
hexside_line_entry pact_line[LINE_TRIPLES] = {};
hexside_line_entry front_line[LINE_TRIPLES] = {};

namespace {

constexpr int LAST_NATION = NATION_COUNT - 1;  // 42: the highest number a table holds

// The reader of one scenario file: every value passes read_scenario_value.
struct scenario_reader {
  byte_reader in;
  const char* file_name;
  // Reads the next 16-bit value; a short file or an out-of-range value is reported with this
  // reader's file name.
  int value(const char* label, int nation, int min, int max) {
    return read_scenario_value(in, label, nation, file_name, min, max);
  }
};

// The text that names a nation in the error messages.
void nation_text(int nation, char* out, std::size_t size) {
  // Nation 0 stands for a value that belongs to no nation. A number outside the table, or one with
  // an empty name, is shown as "nation N".
  if (nation == 0) std::snprintf(out, size, "-");
  else if (nation > 0 && nation < NATION_COUNT && nation_names[nation][0])
    std::snprintf(out, size, "%s", nation_names[nation]);
  else std::snprintf(out, size, "nation %d", nation);
}

// Each entry is a nation from 1 to 42 and an order from 1 to 22. The order is also written into
// the nation table, so a nation listed twice keeps its later order there.
void read_setup_list(scenario_reader& r, setup_work_rec& work, int count) {
  for (int i = 0; i < count; ++i) {
    int nation = r.value("setup nation", 0, 1, LAST_NATION);
    int order = r.value("setup order", nation, 1, 22);
    work.entries[i].nation = static_cast<std::int16_t>(nation);
    work.entries[i].order = static_cast<std::int16_t>(order);
    nation_table[nation].setup_order = static_cast<std::uint8_t>(order);
  }
}

// BRPs are read for nations 1 up to the count, in number order. Majors also get their current BRPs
// and a spending limit of half, rounded down: 245 BRPs gives a limit of 122.
void read_economy(scenario_reader& r) {
  int with_brps = r.value("num_countries w/ BRPs", 0, 1, LAST_NATION);
  for (int nation = 1; nation <= with_brps; ++nation) {
    int brps = r.value("BRPs", nation, 0, 1000);
    nation_rec& n = nation_table[nation];
    n.brp_base = static_cast<std::int16_t>(brps);
    if (nation <= LAST_MAJOR) {
      n.brps = static_cast<std::int16_t>(brps);
      n.spending_limit = static_cast<std::int16_t>(brps / 2);
      n.brps_spent = 0;
    }
  }
  int with_growth = r.value("num_countries w/ growth", 0, 1, LAST_NATION);
  for (int nation = 1; nation <= with_growth; ++nation)
    nation_table[nation].growth_rate = static_cast<std::uint8_t>(r.value("growth_rate", nation, 0, 60));
}

// Only the listed nation's relation toward each enemy is set here; the enemy's relation back is
// set only if that enemy is listed too.
void read_wars(scenario_reader& r) {
  int at_war = r.value("num_countries at war", 0, 1, NATION_COUNT);
  for (int i = 0; i < at_war; ++i) {
    int nation = r.value("nation at war", 0, 1, LAST_NATION);
    int enemies = r.value("num war enemies", nation, 0, 20);
    for (int e = 0; e < enemies; ++e) {
      int enemy = r.value("nation enemy", nation, 1, LAST_NATION);
      nation_table[nation].relation[enemy] = REL_AT_WAR;
    }
  }
}

struct build_set_header {
  int turn = 0, types = 0, air = 0, naval = 0;
};

// A list of `count` units of one catalogue entry; the slot must name an
// entry with a counter type in the nation's class.
stack_rec* make_listed_units(const char* label, int nation, int class_number, int type, int count) {
  // Both class_number and type count from 1. The short-circuit test refuses a type past the
  // class's entries before its template is read: type 5 of a class with 4 entries fails without
  // reading the template.
  int class_index = class_number - 1;
  int entries = counter_type_counts[class_index];
  if (type > entries || !counter_templates[class_index][type - 1].type) {
    char text[32];
    nation_text(nation, text, sizeof text);
    fatal_error5(29, type, label, text, 1, entries);
  }
  return make_stack(nation, class_number, type - 1, count);
}

// Puts a list into a slot; a list that was there already is released, so
// that a slot named twice keeps the later list as a whole.
void store_list(stack_rec*& slot, stack_rec* list) {
  free_unit_list(slot);
  slot = list;
}

// The copy has the same class, type and count as France's list, and replaces the Free French pool
// slot of that type.
void make_free_french_copy(int class_number, int type, int count) {
  stack_rec* copy = make_listed_units("1st build type", NATION_FREE_FRENCH, class_number, type, count);
  store_list(nation_table[NATION_FREE_FRENCH].pool[type - 1], copy);
}

// A block reads in this order: the class, the pool size and the set-up allowances, the first build
// set, the further sets, the pool lists, the build-set lists, and a trailing nation list.
// sets[0].turn stays 0, since only the further sets carry an arrival turn.
void read_nation_block(scenario_reader& r, int nation) {
  bool major = nation >= FIRST_MAJOR && nation <= LAST_MAJOR;
  nation_rec& n = nation_table[nation];
  int class_number = r.value("inf_num", nation, 1, CATALOGUE_CLASSES);
  int pool_types = r.value("setup unit types", nation, 1, POOL_SLOT_COUNT);
  int setup_air = r.value("setup total air", nation, 0, 30);
  int setup_naval = r.value("setup total naval", nation, 0, 90);
  n.last_air_allowance = n.air_to_place = static_cast<std::uint8_t>(setup_air);
  n.last_naval_allowance = n.naval_to_place = static_cast<std::uint8_t>(setup_naval);

  build_set_header sets[1 + 3];
  sets[0].types = r.value("1st build ntypes", nation, 0, POOL_SLOT_COUNT);
  sets[0].air = r.value("1st build air", nation, 0, 70);
  sets[0].naval = r.value("1st build naval", nation, 0, 120);
  // A major's schedule holds two further sets: a third cannot be kept.
  int further = r.value("Number of new sets", nation, 0, major ? BUILD_SETS - 1 : 3);
  n.further_sets = static_cast<std::uint8_t>(further);
  // further is at most 3, so k stays within the four entries of sets.
  for (int k = 1; k <= further; ++k) {
    sets[k].turn = r.value("next build turn", nation, 1, 32);
    sets[k].types = r.value("next build ntypes", nation, 0, POOL_SLOT_COUNT);
    sets[k].air = r.value("next build air", nation, 0, 30);
    sets[k].naval = r.value("next build naval", nation, 0, 90);
  }
  // Only majors keep a schedule. A minor's sets are still read, so the values that follow stay in
  // step.
  if (major) {
    for (int k = 0; k <= further; ++k) {
      build_set_rec& set = schedule_table[nation].sets[k];
      set.arrival_turn = static_cast<std::uint8_t>(sets[k].turn);
      set.air_allowance = static_cast<std::uint8_t>(sets[k].air);
      set.naval_allowance = static_cast<std::uint8_t>(sets[k].naval);
    }
  }

  // In the 1939 and campaign scenarios, France's pool lists of types above 3 are also given to the
  // Free French.
  bool free_french_copy =
      nation == NATION_FRANCE && (scenario == SCENARIO_1939 || scenario == SCENARIO_CAMPAIGN);
  for (int i = 0; i < pool_types; ++i) {
    int type = r.value("1st build type", nation, 1, POOL_SLOT_COUNT);
    int count = r.value("1st build num", nation, 1, 70);
    store_list(n.pool[type - 1], make_listed_units("1st build type", nation, class_number, type, count));
    if (free_french_copy && type > 3) make_free_french_copy(class_number, type, count);
  }
  for (int k = 0; k <= further; ++k) {
    for (int i = 0; i < sets[k].types; ++i) {
      int type = r.value("next build type", nation, 1, POOL_SLOT_COUNT);
      int count = r.value("next build num", nation, 1, 35);
      // A minor's build-set units are read and checked but not kept.
      if (!major) continue;
      store_list(schedule_table[nation].sets[k].units[type - 1],
                 make_listed_units("next build type", nation, class_number, type, count));
    }
  }
  // These nation numbers are range-checked and then dropped.
  int listed = r.value("num nation setup", nation, 0, NATION_COUNT);
  for (int i = 0; i < listed; ++i) r.value("num nation setup", nation, 1, NATION_COUNT);
}

// A scenario is a few hundred 16-bit values; every nation's block, each
// listed many times over, would still fit in this.
constexpr std::size_t MOST_SCENARIO_BYTES = 64 * 1024;

// create_nation_table runs before the setup list, whose reads write into the nation table.
void read_scenario_file(scenario_reader& r) {
  setup_work_rec& work = *setup_work();
  turn_number = r.value("scen turn_number", 0, 1, 32);
  last_turn = r.value("scen last_turn", 0, 1, 32);
  int entries = r.value("num_countries_setup", 0, 1, 22);
  work.entry_count = entries;
  create_nation_table();
  read_setup_list(r, work, entries);
  read_economy(r);
  read_wars(r);
  // A nation number with only one byte left is reported as a short file for "nation".
  while (!r.in.at_end()) {
    if (r.in.remaining() < 2) fatal_error3(28, "nation", "-", r.file_name);
    int nation = r.in.s16();
    // The block's nation indexes every table: a number outside them is refused.
    if (nation < 1 || nation > LAST_NATION) fatal_error5(29, nation, "nation", "-", 1, LAST_NATION);
    read_nation_block(r, nation);
  }
}

// preset_setup_sides is tested as a mask against each side number. In 1942 the Allied preset
// places the US forces before its script. An empty script name runs no script.
void run_preset_scripts() {
  for (int side = SIDE_ALLIES; side <= SIDE_AXIS; ++side) {
    if (!(preset_setup_sides & side)) continue;
    if (side == SIDE_ALLIES && scenario == SCENARIO_1942) place_us_forces();
    char name[80] = {};
    setup_screen.choose_setup_script(name, scenario, side);
    if (name[0]) run_setup_script(name);
  }
}

void no_opening_state() {}

}  // namespace

// A hook that load_scenario calls after the air-base counters are made and before the banner is
// shown; by default it does nothing.
void (*init_scenario_state)() = no_opening_state;

const char* scenario_file_name(int scenario_number) {
  switch (scenario_number) {
    case SCENARIO_1939: return "39scen.bin";
    case SCENARIO_1942: return "42scen.bin";
    case SCENARIO_1944: return "44scen.bin";
    case SCENARIO_CAMPAIGN: return "campscen.bin";
    default: return nullptr;
  }
}

// Reads only the first two values, the scenario's turn and last turn, without range checks. It
// returns false for an unknown scenario, a failed read, or a file shorter than four bytes.
bool scenario_turns(int scenario_number, int& first, int& last) {
  std::vector<std::uint8_t> bytes;
  if (scenario_number < SCENARIO_1939 || scenario_number > SCENARIO_CAMPAIGN ||
      !dos_read_file(scenario_file_name(scenario_number), &bytes, MOST_SCENARIO_BYTES))
    return false;
  byte_reader in(bytes);
  first = in.s16();
  last = in.s16();
  return in.ok();
}

int read_scenario_value(byte_reader& in, const char* label, int nation, const char* file_name, int min, int max) {
  char text[32];
  nation_text(nation, text, sizeof text);
  if (in.remaining() < 2) fatal_error3(28, label, text, file_name);
  int value = in.s16();
  if (value < min || value > max) fatal_error5(29, value, label, text, min, max);
  return value;
}

void load_scenario() {
  setup_work_rec& work = *setup_work();
  // The first six setup entries are cleared before the file refills the count it names.
  for (int i = 0; i < 6; ++i) work.entries[i] = setup_entry{};
  const char* name = scenario_file_name(scenario);
  if (!name) fatal_error5(29, scenario, "scenario", "-", SCENARIO_1939, SCENARIO_CAMPAIGN);
  std::vector<std::uint8_t> bytes = read_file_or_fail(name, MOST_SCENARIO_BYTES);
  scenario_reader reader{byte_reader(bytes), name};
  read_scenario_file(reader);
  create_air_base_counters();
  init_scenario_state();
  // The banner opens on Britain in 1942, on the USA in 1944, and on Poland otherwise.
  switch (scenario) {
    case SCENARIO_1942: setup_screen.show_nation_banner(NATION_BRITAIN); break;
    case SCENARIO_1944: setup_screen.show_nation_banner(NATION_USA); break;
    default: setup_screen.show_nation_banner(NATION_POLAND); break;
  }
  run_preset_scripts();
  stamp_units_with_home_objective();
}

// The read limit covers the largest positive 16-bit count. A larger count is cut to LINE_TRIPLES,
// and triples past that are never read, so the length check covers only the ones read. A negative
// count reads none.
void load_hexside_lines(const char* file_name) {
  // A 16-bit count and that many triples, of which the table keeps the first.
  std::vector<std::uint8_t> bytes = read_file_or_fail(file_name, 2 + 3 * 32767);
  byte_reader in(bytes);
  hexside_line_entry* table = std::strcmp(file_name, "nsppline.bin") == 0 ? pact_line : front_line;
  int count = in.s16();
  if (count > LINE_TRIPLES) count = LINE_TRIPLES;
  for (int i = 0; i < count; ++i) {
    table[i].x = in.u8();
    table[i].y = in.u8();
    table[i].mask = in.u8();
  }
  if (!in.ok()) {
    std::string text = std::string("The file ") + file_name + " is too short.";
    abort_with_message(text.c_str());
  }
}

// Each row takes 7 bytes, and the high bit of a byte is its leftmost column. For x 10 and y 2 that
// is byte 15 and mask 0x20. A set bit gives the hex to `nation`; a clear bit leaves the hex as it
// was.
void load_control_bitmap(int nation, const char* file_name) {
  std::vector<std::uint8_t> bytes = read_file_or_fail(file_name, CONTROL_BITMAP_BYTES);
  if (bytes.size() < CONTROL_BITMAP_BYTES) {
    std::string text = std::string("The file ") + file_name + " is too short.";
    abort_with_message(text.c_str());
  }
  for (int y = 0; y < MAP_ROWS; ++y)
    for (int x = 0; x < MAP_COLUMNS; ++x)
      if (bytes[static_cast<std::size_t>(y * 7 + x / 8)] & (0x80 >> (x % 8))) set_hex_controller(hex_at(x, y), nation);
}

// Only French-owned hexes that Vichy controls change owner; their controller stays as it was.
void vichy_territory_to_vichy() {
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      if (hex_owner(h) == NATION_FRANCE && hex_controller(h) == NATION_VICHY) set_hex_owner(h, NATION_VICHY);
    }
}

// Only columns 10 to 40 are searched. There, each hex flagged as special area goes to East Europe
// as owner and to Germany as controller.
void special_area_to_east_europe() {
  for (int x = 10; x <= 40; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      if (!(h.owner_word & HEX_SPECIAL_AREA)) continue;
      set_hex_owner(h, NATION_EAST_EUROPE);
      set_hex_controller(h, NATION_GERMANY);
    }
}
