// The saved-game file image: written from the game field by field, and read
// back in two steps, first taken apart and checked whole (so that a damaged
// or foreign file changes nothing), then put into the game.
#include <cstring>
#include <memory>

#include "model/files/saved_game_globals.h"
#include "model/files/saved_games.h"
#include "model/files/scenario.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/unit_control.h"
#include "model/state/units.h"

namespace {

constexpr std::uint8_t OWN_RECORD_MARK = 0x4d;
constexpr std::uint8_t OWN_RECORD_VERSION = 1;
// Offsets within the own record.
constexpr int OWN_SEVASTOPOL = 2;
constexpr int OWN_SIBERIAN = 3;
// From offset 7 (after the four bytes of the Siberian transfer): 6 majors x
// the three high bytes of this year's grants.
constexpr int OWN_CHECKSUM = 25;   // CRC-32 of the file with these four bytes zero
constexpr int MAX_LIST_UNITS = 255;  // units of one pool or set list, or of one hex
constexpr int SET_BYTES = 5;
static_assert(BUILD_SETS == 3, "each build set adds 9 free fleet builds as it arrives");

struct saved_unit {
  stack_rec unit;
  std::uint8_t stage = 0;
};

struct saved_fleet_build {
  fleet_build_rec build;
  stack_rec fleet;
};

struct saved_image {
  std::uint8_t globals[SAVED_GLOBALS_BYTES] = {};
  std::vector<saved_fleet_build> fleets;
  nation_rec nations[NATION_COUNT];
  std::uint8_t set_bytes[MAJOR_COUNT][BUILD_SETS][SET_BYTES] = {};
  std::uint32_t counts[NATION_COUNT][POOL_SLOT_COUNT][1 + BUILD_SETS] = {};
  hex_rec hexes[MAP_COLUMNS][MAP_ROWS];
  std::vector<saved_unit> units[MAP_COLUMNS][MAP_ROWS];  // top unit first
};

bool is_major(int nation) { return nation >= FIRST_MAJOR && nation <= LAST_MAJOR; }

// The catalogue class a nation's units are made from.
int nation_class(int nation) {
  if (is_major(nation)) return nation;
  switch (nation) {
    case 0: return 4;
    case 8: case 10: case 12: case 16: return 8;
    case NATION_VICHY: case NATION_FREE_FRENCH: return 1;
    default: return 7;
  }
}

// The catalogue entry of a unit, or null when its class has no such entry
// or the entry is of another kind.
counter_type_rec* catalogue_type(int nationality, int slot, int kind) {
  int c = nation_class(nationality) - 1;
  if (!counter_templates[c] || slot >= counter_type_counts[c]) return nullptr;
  const counter_template_rec& entry = counter_templates[c][slot];
  return entry.kind == kind ? entry.type : nullptr;
}

std::uint32_t crc32(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (std::uint8_t b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::size_t own_offset(int field) { return OWN_RECORD_OFFSET + static_cast<std::size_t>(field); }

std::uint32_t get_u32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  byte_reader in(bytes);
  in.seek(at);
  return in.u32();
}

void put_u32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
  if (bytes.size() < at + 4) return;
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// This program's record in the spare bytes: what the fixed fields leave out.
void fill_own_record() {
  std::uint8_t* own = carried_global_bytes() + (OWN_RECORD_OFFSET - SAVED_GLOBALS_OFFSET);
  std::memset(own, 0, OWN_RECORD_BYTES);
  own[0] = OWN_RECORD_MARK;
  own[1] = OWN_RECORD_VERSION;
  own[OWN_SEVASTOPOL] = static_cast<std::uint8_t>(sevastopol_fortress);
  byte_writer w;
  w.s32(free_siberian_transfer);
  for (int major = FIRST_MAJOR; major <= LAST_MAJOR; ++major) {
    std::uint32_t granted = static_cast<std::uint32_t>(schedule_table[major].sets[0].brps_granted);
    for (int i = 1; i < 4; ++i) w.u8(static_cast<std::uint8_t>(granted >> (8 * i)));
  }
  std::memcpy(own + OWN_SIBERIAN, w.out.data(), w.out.size());
}

void write_fleet_builds(byte_writer& out) {
  int count = 0;
  for (const fleet_build_rec* b = fleet_build_list; b; b = b->next) ++count;
  out.u32(static_cast<std::uint32_t>(count));
  for (const fleet_build_rec* b = fleet_build_list; b; b = b->next) {
    out.s32(b->x);
    out.s32(b->y);
    out.u32(0);
    out.s32(b->completion_turn);
    out.u32(0);
    write_stack_rec(out, *b->fleet);
  }
}

void write_nations(byte_writer& out) {
  for (int n = 0; n < NATION_COUNT; ++n) {
    write_nation_rec(out, nation_table[n]);
    if (is_major(n)) {
      for (const build_set_rec& set : schedule_table[n].sets) {
        out.u8(set.grants_made);
        out.u8(set.arrival_turn);
        out.u8(set.air_allowance);
        out.u8(set.naval_allowance);
        out.u8(static_cast<std::uint8_t>(set.brps_granted));
      }
    }
    for (int slot = 0; slot < POOL_SLOT_COUNT; ++slot) {
      out.u32(static_cast<std::uint32_t>(unit_list_length(nation_table[n].pool[slot])));
      for (int set = 0; set < BUILD_SETS; ++set)
        out.u32(is_major(n) ? static_cast<std::uint32_t>(unit_list_length(schedule_table[n].sets[set].units[slot])) : 0);
    }
  }
}

void write_saved_map(byte_writer& out) {
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_at(x, y);
      write_hex_rec(out, h);
      out.u32(static_cast<std::uint32_t>(unit_list_length(h.units)));
      for (const stack_rec* u = h.units; u; u = u->next) {
        write_stack_rec(out, *u);
        if (u->kind == KIND_BUILDER) out.u8(u->type ? u->type->stage : 0);
      }
    }
  }
}

// --- Taking a file apart ---

struct image_reader {
  byte_reader in;
  std::string& error;

  bool fail(const std::string& why) {
    if (error.empty()) error = why;
    return false;
  }
  // A value out of its range: the reason with the field and what it holds.
  bool bad(const char* why, const std::string& field, long value) {
    return fail(std::string(why) + ": " + field + " is " + std::to_string(value));
  }
  bool short_file() { return fail("the file is shorter than a saved game"); }
};

std::string indexed(const char* name, int index) { return std::string(name) + "[" + std::to_string(index) + "]"; }

bool nation_index(std::int32_t v) { return v >= 0 && v < NATION_COUNT; }

// The steps of play: each mode with the sub-modes its step routines know.
// A mode is entered at sub-mode 0; the picking modes and the modes without
// steps of their own stay there.
struct mode_steps {
  std::int32_t mode, first_sub_mode, last_sub_mode;
};

const mode_steps known_steps[] = {
    {MODE_SETUP, 0, 0},
    {MODE_SW_LOSSES, 0, 0},
    {MODE_TURN_START, 0, 0},
    {MODE_DIPLOMACY, 0, SUB_DIPLOMACY_UNIT_DESTRUCTION},
    {MODE_ALLY_ORDER, 0, SUB_ALLY_ORDER},
    {MODE_MOVEMENT, 0, SUB_MOVE_INTERCEPT},
    {MODE_MOVEMENT, SUB_MOVE_GROUND_AIR, SUB_MOVE_MURMANSK},
    {MODE_COMBAT, 0, SUB_COMBAT_INTERCEPT},
    {MODE_CONSTRUCTION, 0, SUB_BUILD_GRANTS},
    {MODE_SR, 0, SUB_SR_RESUMED},
    {MODE_YEAR_START, 0, SUB_YEAR_SW_ALLOCATION},
    {MODE_SUPPLY, 0, SUB_SUPPLY_FLEETS},
    {MODE_UNIT_DIALOG, SUB_DIALOG_BREAK_UP_AIR, SUB_DIALOG_REMOVE_BRIDGEHEAD},
    {MODE_GAME_OVER, 0, 0},
    {MODE_ELIMINATE, 0, 0},
    {MODE_URALS_HEX, 0, 0},
    {MODE_ITALIAN_FLEET_PORT, 0, 0},
    {MODE_PLACE_SEIZED_FLEET, 0, 0},
    {MODE_SUEZ_FLEET, 0, 0},
    {MODE_FORCED_REBASE, 0, 0},
    {MODE_PLACE_BOX_FLEETS, 0, 0},
    {MODE_PLACE_BOX_AIR, 0, 0},
    {MODE_SILENT, 0, 0},
};

bool known_mode(std::int32_t mode) {
  for (const mode_steps& m : known_steps)
    if (m.mode == mode) return true;
  return false;
}

bool known_step(std::int32_t mode, std::int32_t sub_mode) {
  for (const mode_steps& m : known_steps)
    if (m.mode == mode && sub_mode >= m.first_sub_mode && sub_mode <= m.last_sub_mode) return true;
  return false;
}

// A pair of mode and sub-mode names a step, or is none: mode 0 with a
// sub-mode up to `last_without_mode` (0, before play and for the pair a
// picking step keeps; any, for the phase caption, cleared to mode 0 with
// the sub-mode it had).
bool check_steps(image_reader& r, std::int32_t mode, std::int32_t sub_mode, const char* mode_name,
                 const char* sub_mode_name, std::int32_t last_without_mode) {
  if (mode == 0 && sub_mode >= 0 && sub_mode <= last_without_mode) return true;
  if (mode != 0 && !known_mode(mode)) return r.bad("a mode of play is unknown", mode_name, mode);
  if (mode == 0 || !known_step(mode, sub_mode)) return r.bad("a step of play is unknown", sub_mode_name, sub_mode);
  return true;
}

// The steps that stand over the step they interrupt, keeping its pair until
// they end: a pair is kept only under one of them, and it is a step of play
// to go back to, never the silent mode in which the 1942 opening brings in
// its minor allies.
bool keeps_a_step(std::int32_t mode) {
  switch (mode) {
    case MODE_SW_LOSSES: case MODE_UNIT_DIALOG: case MODE_ELIMINATE: case MODE_URALS_HEX:
    case MODE_ITALIAN_FLEET_PORT: case MODE_PLACE_SEIZED_FLEET: case MODE_SUEZ_FLEET: case MODE_FORCED_REBASE:
    case MODE_PLACE_BOX_FLEETS: case MODE_PLACE_BOX_AIR:
      return true;
    default:
      return false;
  }
}

bool kept_step_in_place(std::int32_t mode, std::int32_t pushed, std::int32_t pushed_sub) {
  if (pushed == 0 && pushed_sub == 0) return true;
  return keeps_a_step(mode) && pushed != MODE_SILENT;
}

// The selected hex: one on the grid, the US Box (254, 254) or none (255).
// A cleared selection keeps its row, so with x 255 any row of the grid or
// marker may stand.
bool selection_in_range(std::int32_t x, std::int32_t y) {
  bool row_or_marker = (y >= 0 && y < MAP_ROWS) || y == 254 || y == 255;
  return hex_in_grid(x, y) || (x == 254 && y == 254) || (x == 255 && row_or_marker);
}

// Every global that a table, a loop or a sum uses later is in its range, so
// that a file which passes here cannot break the game after it is loaded.
bool check_globals(image_reader& r, const std::uint8_t* g) {
  byte_reader in(g, SAVED_GLOBALS_BYTES);
  auto value_of = [&](const void* value, int index, bool is_byte) -> std::int32_t {
    std::size_t at = saved_global_offset(value, index) - SAVED_GLOBALS_OFFSET;
    if (is_byte) return g[at];
    in.seek(at);
    return in.s32();
  };
  auto int_of = [&](const void* value) { return value_of(value, 0, false); };
  for (const saved_global_range& range : saved_global_ranges()) {
    std::size_t at = range.offset - SAVED_GLOBALS_OFFSET;
    in.seek(at);
    std::int32_t v = range.is_byte ? g[at] : in.s32();
    if (v < range.lo || v > range.hi)
      return r.bad(range.fault, range.index < 0 ? range.name : indexed(range.name, range.index), v);
  }
  // The computer-run sides are stored twice; the second copy is the one read.
  in.seek(saved_global_offset(&computer_control, 0, 1) - SAVED_GLOBALS_OFFSET);
  std::int32_t control_copy = in.s32();
  if (control_copy != int_of(&computer_control))
    return r.bad("the computer-run sides differ in their two copies", "computer_control (second copy)", control_copy);
  std::int32_t turn = int_of(&turn_number), scenario_first = 0, scenario_last = 0;
  if (!scenario_turns(int_of(&scenario), scenario_first, scenario_last))
    return r.fail("the scenario file cannot be read to check its dates");
  if (int_of(&last_turn) != scenario_last)
    return r.bad("its last turn is not the scenario's", "last_turn", int_of(&last_turn));
  if (turn < scenario_first || turn > scenario_last)
    return r.bad("its turn lies outside the scenario's dates", "turn_number", turn);
  if (!check_steps(r, int_of(&current_mode), int_of(&current_sub_mode), "current_mode", "current_sub_mode", 0) ||
      !check_steps(r, int_of(&pushed_mode), int_of(&pushed_sub_mode), "pushed_mode", "pushed_sub_mode", 0) ||
      !check_steps(r, int_of(&phase_caption_mode), int_of(&phase_caption_sub_mode), "phase_caption_mode",
                   "phase_caption_sub_mode", SUB_COMBAT_INTERCEPT))
    return false;
  if (!kept_step_in_place(int_of(&current_mode), int_of(&pushed_mode), int_of(&pushed_sub_mode)))
    return r.bad("a step of play is kept where nothing would go back to it", "pushed_mode", int_of(&pushed_mode));
  std::int32_t winter = int_of(&russian_winter);
  if ((winter & ~0x80) < 0 || (winter & ~0x80) > 3)
    return r.bad("the Russian Winter state is out of range", "russian_winter", winter);
  std::int32_t vichy = int_of(&vichy_state);
  if (vichy != VICHY_UNDECIDED && vichy != VICHY_DEACTIVATED && vichy != VICHY_ACTIVATED &&
      vichy != VICHY_BEING_CREATED && vichy != VICHY_AT_WAR)
    return r.bad("the state of Vichy France is unknown", "vichy_state", vichy);
  if (!selection_in_range(int_of(&selected_hex_x), int_of(&selected_hex_y)))
    return r.bad("the selected hex lies off the map", "selected_hex_x", int_of(&selected_hex_x));
  return true;
}

bool check_own_record(image_reader& r, const std::vector<std::uint8_t>& bytes) {
  const std::uint8_t* own = bytes.data() + OWN_RECORD_OFFSET;
  if (own[0] == OWN_RECORD_MARK && own[1] == OWN_RECORD_VERSION) {
    std::vector<std::uint8_t> copy = bytes;
    put_u32(copy, own_offset(OWN_CHECKSUM), 0);
    if (crc32(copy) != get_u32(bytes, own_offset(OWN_CHECKSUM))) return r.fail("the file is damaged (checksum)");
    if (own[OWN_SEVASTOPOL] > 1) return r.bad("a flag of play is out of range", "sevastopol_fortress", own[OWN_SEVASTOPOL]);
    std::int32_t siberian = static_cast<std::int32_t>(get_u32(bytes, own_offset(OWN_SIBERIAN)));
    if (siberian < 0 || siberian > 1) return r.bad("a flag of play is out of range", "free_siberian_transfer", siberian);
    return true;
  }
  // A file without this program's record keeps those bytes zero.
  for (std::size_t i = 0; i < OWN_RECORD_BYTES; ++i)
    if (own[i]) return r.fail("it is not a saved game of this program");
  return true;
}

// A fleet laid down in the last turn is due a few turns after it.
constexpr std::int32_t LAST_COMPLETION_TURN = 32 + 8;

bool read_fleet_builds(image_reader& r, saved_image& image) {
  std::uint32_t count = r.in.u32();
  if (!r.in.ok()) return r.short_file();
  if (count > BUILDER_COUNTERS) return r.fail("it lists too many fleets under construction");
  for (std::uint32_t i = 0; i < count; ++i) {
    saved_fleet_build f;
    f.build.x = r.in.s32();
    f.build.y = r.in.s32();
    r.in.skip(4);
    f.build.completion_turn = r.in.s32();
    r.in.skip(4);
    read_stack_rec(r.in, f.fleet);
    if (!r.in.ok()) return r.short_file();
    if (f.build.completion_turn < 0 || f.build.completion_turn > LAST_COMPLETION_TURN)
      return r.bad("a fleet under construction is due outside the game",
                   indexed("fleet_builds", static_cast<int>(i)) + ".completion_turn", f.build.completion_turn);
    if (!hex_in_grid(f.build.x, f.build.y))
      return r.bad("a fleet under construction lies off the map", indexed("fleet_builds", static_cast<int>(i)) + ".x",
                   f.build.x);
    if (f.fleet.kind != KIND_NAVAL || !nation_index(f.fleet.nationality) || !nation_index(f.fleet.controller) ||
        !catalogue_type(f.fleet.nationality, f.fleet.slot, KIND_NAVAL))
      return r.bad("a fleet under construction is not a fleet of the catalogue",
                   indexed("fleet_builds", static_cast<int>(i)) + ".fleet.slot", f.fleet.slot);
    image.fleets.push_back(f);
  }
  return true;
}

// A relation holds its state in the low two bits (a conquest sets both)
// and the marks of a declaration and of an alliance's war above them.
constexpr std::uint8_t RELATION_BITS = 0x03 | REL_DECLARED | REL_BY_ALLIANCE;

bool check_nation(image_reader& r, int nation, const nation_rec& n) {
  auto field = [nation](const char* name) { return indexed("nation", nation) + "." + name; };
  if (n.brps_spent < -SAVED_MOST_AMOUNT || n.brps_spent > SAVED_MOST_AMOUNT)
    return r.bad("a nation's spending is out of range", field("brps_spent"), n.brps_spent);
  if (n.lend_lease_pending < -SAVED_MOST_AMOUNT || n.lend_lease_pending > SAVED_MOST_AMOUNT)
    return r.bad("a Lend-Lease amount is out of range", field("lend_lease_pending"), n.lend_lease_pending);
  if (n.dow_capture_flag > 1) return r.bad("a nation's state is out of range", field("dow_capture_flag"), n.dow_capture_flag);
  if (n.occupied > 1) return r.bad("a nation's state is out of range", field("occupied"), n.occupied);
  for (int k = 0; k < NATION_COUNT; ++k)
    if (n.relation[k] & ~RELATION_BITS)
      return r.bad("a relation between nations is unknown", field("relation") + "[" + std::to_string(k) + "]",
                   n.relation[k]);
  if (!nation_index(n.occupier)) return r.bad("a nation number is out of range", field("occupier"), n.occupier);
  if (!nation_index(n.activating_major))
    return r.bad("a nation number is out of range", field("activating_major"), n.activating_major);
  if (n.setup_order > ORDER_AXIS_MINOR_NEW)
    return r.bad("a nation's state is out of range", field("setup_order"), n.setup_order);
  if (n.status > STATUS_OCCUPIED) return r.bad("a nation's state is out of range", field("status"), n.status);
  if (n.further_sets >= BUILD_SETS)
    return r.bad("a nation's build sets are out of range", field("further_sets"), n.further_sets);
  for (std::uint8_t option : {n.option_east, n.option_west, n.option_med})
    if (option > OPTION_ATTRITION) return r.bad("a front option is unknown", field("option"), option);
  return true;
}

// A build set arrives on a turn of the game or has arrived.
bool check_build_sets(image_reader& r, int nation, const std::uint8_t (&sets)[BUILD_SETS][SET_BYTES]) {
  for (int set = 0; set < BUILD_SETS; ++set) {
    std::uint8_t arrival = sets[set][1];
    if (arrival > 32 && arrival != ARRIVAL_DELIVERED)
      return r.bad("a build set's arrival is out of range",
                   indexed("nation", nation) + ".sets[" + std::to_string(set) + "].arrival_turn", arrival);
  }
  return true;
}

bool read_nations(image_reader& r, saved_image& image) {
  for (int n = 0; n < NATION_COUNT; ++n) {
    read_nation_rec(r.in, image.nations[n]);
    if (is_major(n))
      for (auto& set : image.set_bytes[n]) r.in.bytes(set, SET_BYTES);
    for (auto& slot : image.counts[n]) {
      for (int k = 0; k <= BUILD_SETS; ++k) {
        slot[k] = r.in.u32();
        if (slot[k] > MAX_LIST_UNITS || (k > 0 && slot[k] && !is_major(n)))
          return r.bad("a force-pool count is out of range",
                       indexed("nation", n) + ".pool[" + std::to_string(&slot - image.counts[n]) + "]", slot[k]);
      }
    }
    if (!r.in.ok()) return r.short_file();
    if (!check_nation(r, n, image.nations[n])) return false;
    if (is_major(n) && !check_build_sets(r, n, image.set_bytes[n])) return false;
  }
  return true;
}

// Counters the loader takes from fixed stocks: no more of them may stand
// on the map than there are.
struct stock_counts {
  int air_bases[NATION_COUNT] = {};
  int bridgeheads[2] = {};
  int builders = 0;
};

constexpr std::uint8_t US_BOX = 254;  // both coordinates of the US Box

// Where a unit came from in this turn: a hex of the grid or the US Box, or
// one of the marks for none, built, combined and displaced.
bool origin_in_range(std::uint8_t x, std::uint8_t y) {
  bool column = x < MAP_COLUMNS || x == ORIGIN_NONE || x == ORIGIN_BUILT_THIS_STEP || x == US_BOX;
  bool row = y < MAP_ROWS || y == ORIGIN_NONE || y == ORIGIN_COMBINED || y == DISPLACED_FLEET_MARK ||
             y == DISPLACED_AIR_MARK || y == US_BOX;
  return column && row;
}

// The hex a unit's supply or sea leg was traced to: on the grid or the US Box.
bool trace_in_range(std::uint8_t x, std::uint8_t y) {
  return (x < MAP_COLUMNS && y < MAP_ROWS) || (x == US_BOX && y == US_BOX);
}

// Movement points spent, or for a fleet on a plotted path the number of
// its task force: a few dozen in a turn.
constexpr std::int16_t MOST_MOVEMENT_USED = 999;

bool check_unit_positions(image_reader& r, const stack_rec& u, const std::string& where) {
  if (u.movement_used < 0 || u.movement_used > MOST_MOVEMENT_USED)
    return r.bad("a unit's movement is out of range", where + ".movement_used", u.movement_used);
  if (!origin_in_range(u.origin_x, u.origin_y))
    return r.fail("a unit's origin lies off the map: " + where + " came from (" + std::to_string(u.origin_x) + ", " +
                  std::to_string(u.origin_y) + ")");
  if (!trace_in_range(u.supply_x, u.supply_y))
    return r.fail("a unit's supply trace lies off the map: " + where + " traced to (" + std::to_string(u.supply_x) +
                  ", " + std::to_string(u.supply_y) + ")");
  return true;
}

bool check_map_unit(image_reader& r, const saved_image& image, const saved_unit& s, stock_counts& used,
                    const std::string& where) {
  const stack_rec& u = s.unit;
  if (!nation_index(u.controller))
    return r.bad("a unit's controller is out of range", where + ".controller", u.controller);
  switch (u.kind) {
    case KIND_AIR_BASE: {
      if (!is_major(u.nationality)) return r.fail(std::string("an air base belongs to no major power: ") + where);
      int holder = u.nationality;
      if (holder == NATION_FRANCE && image.nations[NATION_FRANCE].status == STATUS_CONQUERED) holder = NATION_VICHY;
      if (++used.air_bases[holder] > AIR_BASES_PER_MAJOR)
        return r.fail(std::string("too many air bases stand on the map: ") + where);
      return true;
    }
    case KIND_BRIDGEHEAD: {
      int side = u.nationality == NATION_VICHY ? 1 : u.nationality;
      if (side > 1) return r.fail(std::string("a bridgehead belongs to no side: ") + where);
      if (++used.bridgeheads[side] > BRIDGEHEADS_PER_SIDE)
        return r.fail(std::string("too many bridgeheads stand on the map: ") + where);
      return true;
    }
    case KIND_BUILDER:
      if (s.stage >= BUILDER_STAGES)
        return r.fail(std::string("a fleet under construction has an unknown stage: ") + where);
      if (++used.builders > BUILDER_COUNTERS)
        return r.fail(std::string("too many fleets under construction stand on the map: ") + where);
      return true;
    case KIND_GROUND:
    case KIND_NAVAL:
    case KIND_AIR:
      if (!nation_index(u.nationality) || !catalogue_type(u.nationality, u.slot, u.kind))
        return r.bad("a unit is not a counter of the catalogue", where + ".slot", u.slot);
      return check_unit_positions(r, u, where);
    default: return r.fail(std::string("a unit is of an unknown kind: ") + where);
  }
}

bool check_hex(image_reader& r, const hex_rec& h, int x, int y) {
  if (const char* fault = hex_fields_fault(h))
    return r.fail(std::string("a hex holds ") + fault + ": hex (" + std::to_string(x) + ", " + std::to_string(y) + ")");
  return true;
}

bool read_saved_map(image_reader& r, saved_image& image) {
  stock_counts used;
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      read_hex_rec(r.in, image.hexes[x][y]);
      std::uint32_t count = r.in.u32();
      if (!r.in.ok()) return r.short_file();
      if (!check_hex(r, image.hexes[x][y], x, y)) return false;
      if (count > MAX_LIST_UNITS)
        return r.bad("a hex holds too many units", "hex (" + std::to_string(x) + ", " + std::to_string(y) + ")", count);
      for (std::uint32_t i = 0; i < count; ++i) {
        saved_unit s;
        read_stack_rec(r.in, s.unit);
        if (s.unit.kind == KIND_BUILDER) s.stage = r.in.u8();
        if (!r.in.ok()) return r.short_file();
        std::string where =
            "unit " + std::to_string(i) + " of hex (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        if (!check_map_unit(r, image, s, used, where)) return false;
        image.units[x][y].push_back(s);
      }
    }
  }
  return true;
}

bool take_apart(const std::vector<std::uint8_t>& bytes, saved_image& image, std::string& error) {
  image_reader r{byte_reader(bytes), error};
  if (bytes.size() < SAVED_GAME_BASE_SIZE) return r.short_file();
  r.in.seek(SAVED_GLOBALS_OFFSET);
  r.in.bytes(image.globals, SAVED_GLOBALS_BYTES);
  if (!check_own_record(r, bytes) || !check_globals(r, image.globals)) return false;
  if (!read_fleet_builds(r, image) || !read_nations(r, image) || !read_saved_map(r, image)) return false;
  if (!r.in.at_end()) return r.fail("the file is longer than its saved game");
  return true;
}

// --- Putting it into the game ---

void apply_own_record() {
  const std::uint8_t* own = carried_global_bytes() + (OWN_RECORD_OFFSET - SAVED_GLOBALS_OFFSET);
  if (own[0] != OWN_RECORD_MARK) return;  // an older file: the values of a new game stay
  sevastopol_fortress = own[OWN_SEVASTOPOL];
  byte_reader in(own + OWN_SIBERIAN, OWN_RECORD_BYTES - OWN_SIBERIAN);
  free_siberian_transfer = in.s32();
  for (int major = FIRST_MAJOR; major <= LAST_MAJOR; ++major) {
    std::int32_t& granted = schedule_table[major].sets[0].brps_granted;
    for (int i = 1; i < 4; ++i) granted |= static_cast<std::int32_t>(static_cast<std::uint32_t>(in.u8()) << (8 * i));
  }
}

stack_rec* copy_unit(const stack_rec& stored) {
  stack_rec* unit = alloc_stack();
  *unit = stored;
  unit->type = catalogue_type(unit->nationality, unit->slot, unit->kind);
  if (unit->kind == KIND_GROUND && unit->type->category != CATEGORY_REPLACEMENT) attach_control_log(unit);
  return unit;
}

stack_rec* take_first(stack_rec*& list) {
  stack_rec* unit = list;
  list = unit->next;
  unit->next = nullptr;
  return unit;
}

// The fleets under construction come back in their saved order.
void apply_fleet_builds(const saved_image& image) {
  fleet_build_rec** tail = &fleet_build_list;
  while (*tail) tail = &(*tail)->next;
  for (const saved_fleet_build& f : image.fleets) {
    fleet_build_rec* b = fleet_build_free_list;
    fleet_build_free_list = b->next;
    b->x = f.build.x;
    b->y = f.build.y;
    b->completion_turn = f.build.completion_turn;
    b->fleet = copy_unit(f.fleet);
    b->next = nullptr;
    *tail = b;
    tail = &b->next;
  }
}

void apply_nations(const saved_image& image) {
  for (int n = 0; n < NATION_COUNT; ++n) {
    nation_table[n] = image.nations[n];
    int class_number = nation_class(n);
    for (int slot = 0; slot < POOL_SLOT_COUNT; ++slot) {
      const std::uint32_t* counts = image.counts[n][slot];
      nation_table[n].pool[slot] = make_stack(n, class_number, slot, static_cast<int>(counts[0]));
      if (!is_major(n)) continue;
      for (int set = 0; set < BUILD_SETS; ++set)
        schedule_table[n].sets[set].units[slot] = make_stack(n, class_number, slot, static_cast<int>(counts[1 + set]));
    }
    if (!is_major(n)) continue;
    for (int set = 0; set < BUILD_SETS; ++set) {
      build_set_rec& s = schedule_table[n].sets[set];
      const std::uint8_t* b = image.set_bytes[n][set];
      s.grants_made = b[0];
      s.arrival_turn = b[1];
      s.air_allowance = b[2];
      s.naval_allowance = b[3];
      s.brps_granted = b[4];
    }
  }
}

stack_rec* stocked_counter(const saved_unit& s) {
  const stack_rec& u = s.unit;
  switch (u.kind) {
    case KIND_AIR_BASE: {
      int holder = u.nationality;
      if (holder == NATION_FRANCE && nation_table[NATION_FRANCE].status == STATUS_CONQUERED) holder = NATION_VICHY;
      return take_first(nation_table[holder].air_bases);
    }
    case KIND_BRIDGEHEAD: return take_first(bridgehead_pool[u.nationality == NATION_VICHY ? 1 : u.nationality]);
    case KIND_BUILDER: {
      stack_rec* unit = take_first(builder_free_list);
      unit->type = builder_stage_types[s.stage];
      return unit;
    }
    default: return copy_unit(u);
  }
}

void apply_saved_map(const saved_image& image) {
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      hex_rec& h = hex_at(x, y);
      h = image.hexes[x][y];
      h.units = nullptr;
      // The file holds each stack from the top down: each unit goes under
      // those read before it, so the counter on top is the one the player
      // saw there.
      stack_rec** below = &h.units;
      for (const saved_unit& s : image.units[x][y]) {
        stack_rec* unit = stocked_counter(s);
        // A pooled air base keeps none of its stored state, but it stands
        // where it stood, and that is its origin, as placing it gives one.
        if (unit->kind == KIND_AIR_BASE) {
          unit->origin_x = static_cast<std::uint8_t>(x);
          unit->origin_y = static_cast<std::uint8_t>(y);
        }
        unit->next = nullptr;
        *below = unit;
        below = &unit->next;
      }
    }
  }
}

void reload_hexside_lines() {
  if (scenario == SCENARIO_1942) load_hexside_lines("1942line.bin");
  if (scenario == SCENARIO_1944) load_hexside_lines("1944line.bin");
  load_hexside_lines("nsppline.bin");
}

}  // namespace

std::vector<std::uint8_t> saved_game_bytes(const char* description) {
  fill_own_record();
  byte_writer out;
  out.fixed_string(description ? std::string(description, strnlen(description, SAVE_DESCRIPTION_BYTES - 1)) : "",
                   SAVE_DESCRIPTION_BYTES);
  write_saved_globals(out);
  write_fleet_builds(out);
  write_nations(out);
  write_saved_map(out);
  seal_saved_game(out.out);
  return out.out;
}

void seal_saved_game(std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < SAVED_GAME_BASE_SIZE || bytes[OWN_RECORD_OFFSET] != OWN_RECORD_MARK) return;
  put_u32(bytes, own_offset(OWN_CHECKSUM), 0);
  put_u32(bytes, own_offset(OWN_CHECKSUM), crc32(bytes));
}

bool saved_game_acceptable(const std::vector<std::uint8_t>& bytes, std::string& error) {
  error.clear();
  auto image = std::make_unique<saved_image>();
  return take_apart(bytes, *image, error);
}

bool read_saved_game(const std::vector<std::uint8_t>& bytes, std::string& error) {
  error.clear();
  auto image = std::make_unique<saved_image>();
  if (!take_apart(bytes, *image, error)) return false;
  byte_reader globals(image->globals, SAVED_GLOBALS_BYTES);
  read_saved_globals(globals);
  if (!nation_table) create_nation_table();
  apply_fleet_builds(*image);
  apply_nations(*image);
  apply_own_record();
  create_air_base_counters();
  apply_saved_map(*image);
  restore_minor_control();
  calendar_turn = 999;
  reload_hexside_lines();
  return true;
}

void restore_minor_control() {
  for (int n = 7; n < NATION_COUNT; ++n)
    if (nation_table[n].status == STATUS_MINOR_ALLY) set_units_controller(n, nation_table[n].occupier);
}
