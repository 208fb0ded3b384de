// Readable dumps of the game model for people and golden tests: one hex,
// one nation with its pools and schedule, and the opening state of a
// scenario. Shared by the model_dump tool and the model's tests.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "model/files/scenario.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"

namespace model_dump {

// Formats into a 512-byte line buffer before appending, so one call adds at most 511 characters
// and longer output is cut short.
inline void add(std::string& out, const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  out += line;
}

// Looks the landform up in a table of ten names; any value of 10 or more gives "?".
inline const char* landform_name(unsigned landform) {
  static const char* const names[] = {"Impassable", "Clear",     "Mountain",    "Island",   "Beach",
                                      "Swamp",      "Fortress",  "Island Fort", "Quattera", "Ocean"};
  return landform < 10 ? names[landform] : "?";
}

// Any value other than the three known options prints as "-".
inline const char* option_name(int option) {
  switch (option) {
    case OPTION_OFFENSIVE: return "Offensive";
    case OPTION_PASS: return "Pass";
    case OPTION_ATTRITION: return "Attrition";
    default: return "-";
  }
}

// Letters come in a fixed order, W, E, M, then "+" for the Black Sea mark, so west plus
// Mediterranean reads "WM"; with no bit set the text is "-".
inline std::string fronts_text(unsigned fronts) {
  std::string text;
  if (fronts & FRONT_WEST) text += "W";
  if (fronts & FRONT_EAST) text += "E";
  if (fronts & FRONT_MED) text += "M";
  if (fronts & WATER_BLACK_SEA_MARK) text += "+";
  return text.empty() ? "-" : text;
}

// Factors are shown only when the unit has a type: ground and air units as factors-movement with
// category, naval units as naval factors, other kinds with none. Zero used, goal and supply values
// are left out.
inline std::string unit_text(const stack_rec& u) {
  std::string out;
  add(out, "kind %d slot %d nat %d ctl %d", u.kind, u.slot, u.nationality, u.controller);
  if (u.type) {
    if (u.kind == KIND_GROUND || u.kind == KIND_AIR)
      add(out, " %d-%d cat %d", u.type->factors, u.type->movement, u.type->category);
    else if (u.kind == KIND_NAVAL)
      add(out, " naval %d", u.type->naval_factors);
  }
  if (u.used) add(out, " used %d", u.used);
  if (u.allied_goal || u.axis_goal) add(out, " goals %d/%d", u.allied_goal, u.axis_goal);
  if (u.supply) add(out, " supply %d", u.supply);
  return out;
}

// One header line, one flags line, one sides line with each side mask as two hex digits and the
// fronts as letters, then one line per unit, found by following next from the hex's list head.
inline std::string hex_text(int x, int y) {
  std::string out;
  const hex_rec& h = hex_at(x, y);
  char label[8];
  format_hex_label(h, label, sizeof label);
  add(out, "hex %d,%d %s %s owner %d controller %d snapshot %d fortress %u marks %d\n", x, y, label,
      landform_name(hex_landform(h)), hex_owner(h), hex_controller(h), hex_snapshot_controller(h),
      hex_fortress_state(h), h.marks);
  // Area, captured and attacked come from owner_word, the rest from terrain_word; with none set
  // the line reads "flags -".
  std::string flags;
  if (h.owner_word & HEX_SPECIAL_AREA) flags += " special-area";
  if (h.owner_word & HEX_CAPTURED) flags += " captured";
  if (h.owner_word & HEX_ATTACKED) flags += " attacked";
  if (h.terrain_word & HEX_CAPITAL) flags += " capital";
  if (h.terrain_word & HEX_OBJECTIVE) flags += " objective";
  if (h.terrain_word & HEX_PORT) flags += " port";
  if (h.terrain_word & HEX_DUAL_PORT) flags += " dual-port";
  if (h.terrain_word & HEX_CITY) flags += " city";
  if (h.terrain_word & HEX_DUAL_CITY) flags += " dual-city";
  add(out, "  flags%s\n", flags.empty() ? " -" : flags.c_str());
  add(out, "  sides land %02x crossing %02x river %02x ocean %02x/%02x; fronts land %s water %s\n",
      hex_land_sides(h), hex_crossing_sides(h), hex_river_sides(h), hex_ocean_sides(h), hex_ocean_sides_second(h),
      fronts_text(hex_land_fronts(h)).c_str(), fronts_text(hex_water_fronts(h)).c_str());
  for (const stack_rec* u = h.units; u; u = u->next) add(out, "  unit %s\n", unit_text(*u).c_str());
  return out;
}

// Slot by slot: "slot:count(type)" for every non-empty list.
inline std::string lists_text(stack_rec* const* lists, int count) {
  std::string out;
  for (int slot = 0; slot < count; ++slot) {
    const stack_rec* head = lists[slot];
    if (!head) continue;
    // Each entry is slot and count, then the nationality of the list's first unit, with its
    // controller added only when it differs: three units of nation 5 in slot 2 controlled by
    // nation 7 read " 2:3n5c7".
    add(out, " %d:%d", slot, unit_list_length(head));
    add(out, "n%d", head->nationality);
    if (head->controller != head->nationality) add(out, "c%d", head->controller);
  }
  // The leading space belongs to each entry and to " -", so callers print the result straight
  // after a word.
  return out.empty() ? " -" : out;
}

// Only nonzero relations are listed, each as nation index and value in hex: a relation of 26 with
// nation 4 reads " 4:1a".
inline std::string relations_text(const nation_rec& n) {
  std::string out;
  for (int k = 0; k < NATION_COUNT; ++k)
    if (n.relation[k]) add(out, " %d:%x", k, n.relation[k]);
  return out.empty() ? " -" : out;
}

// Prints the nation's counters, options, relations and pool; build schedule sets follow only for
// nations from FIRST_MAJOR to LAST_MAJOR.
inline std::string nation_text(int nation) {
  std::string out;
  const nation_rec& n = nation_table[nation];
  add(out, "nation %d %s\n", nation, nation_names[nation][0] ? nation_names[nation] : "");
  add(out, "  order %d status %d occupier %d occupied %d activating %d dow-capture %d\n", n.setup_order, n.status,
      n.occupier, n.occupied, n.activating_major, n.dow_capture_flag);
  add(out, "  brps %d base %d limit %d spent %d lend-lease %d growth %d\n", n.brps, n.brp_base, n.spending_limit,
      n.brps_spent, n.lend_lease_pending, n.growth_rate);
  add(out, "  allowance air %d naval %d; to place air %d naval %d; further sets %d\n", n.last_air_allowance,
      n.last_naval_allowance, n.air_to_place, n.naval_to_place, n.further_sets);
  add(out, "  options east %s west %s med %s\n", option_name(n.option_east), option_name(n.option_west),
      option_name(n.option_med));
  add(out, "  relations%s\n", relations_text(n).c_str());
  add(out, "  pool%s\n", lists_text(n.pool, POOL_SLOT_COUNT).c_str());
  // Shown only when the air-base list is non-empty; the nation printed is that of its first unit.
  if (n.air_bases) add(out, "  air bases %d of nation %d\n", unit_list_length(n.air_bases), n.air_bases->nationality);
  if (nation >= FIRST_MAJOR && nation <= LAST_MAJOR) {
    for (int s = 0; s < BUILD_SETS; ++s) {
      const build_set_rec& set = schedule_table[nation].sets[s];
      add(out, "  set %d turn %d air %d naval %d granted %d mask %d units%s\n", s, set.arrival_turn, set.air_allowance,
          set.naval_allowance, set.brps_granted, set.grants_made, lists_text(set.units, POOL_SLOT_COUNT).c_str());
    }
  }
  return out;
}

// Entries with x, y and mask all zero are skipped. After every ten printed entries a line break
// and one space are inserted, so the eleventh starts a new line; with nothing printed the table
// reads " -".
inline std::string line_text(const char* name, const hexside_line_entry* table) {
  std::string out;
  add(out, "%s", name);
  int shown = 0;
  for (int i = 0; i < LINE_TRIPLES; ++i) {
    if (!table[i].x && !table[i].y && !table[i].mask) continue;
    add(out, "%s %d,%d:%02x", shown && shown % 10 == 0 ? "\n " : "", table[i].x, table[i].y, table[i].mask);
    ++shown;
  }
  out += shown ? "\n" : " -\n";
  return out;
}

// Every hex held by another nation than its owner, by controller.
inline std::string control_text() {
  // Makes a full map pass for each controller from 0 to 63, listing hexes it controls but does not
  // own, sixteen per line; a controller holding none gets no line.
  std::string out;
  for (int controller = 0; controller < 64; ++controller) {
    std::string hexes;
    int shown = 0;
    for (int x = 0; x < MAP_COLUMNS; ++x)
      for (int y = 0; y < MAP_ROWS; ++y) {
        const hex_rec& h = hex_at(x, y);
        if (hex_controller(h) != controller || hex_owner(h) == controller) continue;
        add(hexes, "%s %d,%d", shown && shown % 16 == 0 ? "\n " : "", x, y);
        ++shown;
      }
    if (shown) add(out, "held by %d (%d):%s\n", controller, shown, hexes.c_str());
  }
  return out;
}

inline std::string flagged_hexes_text() {
  // Lists every capital, then the landform names of seven fixed hexes and whether hex 19,24 has
  // the city flag and hex 0,2 the port flag, each as 1 or 0.
  std::string capitals, cities_ports;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) {
      std::uint32_t t = hex_at(x, y).terrain_word;
      if (t & HEX_CAPITAL) add(capitals, " %d,%d", x, y);
    }
  std::string out;
  add(out, "capitals%s\n", capitals.empty() ? " -" : capitals.c_str());
  add(out, "landform 15,15 %s 16,16 %s 16,15 %s 17,12 %s 16,13 %s 17,14 %s 17,15 %s\n",
      landform_name(hex_landform(hex_at(15, 15))), landform_name(hex_landform(hex_at(16, 16))),
      landform_name(hex_landform(hex_at(16, 15))), landform_name(hex_landform(hex_at(17, 12))),
      landform_name(hex_landform(hex_at(16, 13))), landform_name(hex_landform(hex_at(17, 14))),
      landform_name(hex_landform(hex_at(17, 15))));
  add(out, "hex 19,24 city %d; hex 0,2 port %d\n", (hex_at(19, 24).terrain_word & HEX_CITY) != 0,
      (hex_at(0, 2).terrain_word & HEX_PORT) != 0);
  return out;
}

// The state right after load_scenario: globals, set-up list, nations,
// lines, control and the hexes the opening changes.
inline std::string opening_state_text() {
  // Sections come in this order: globals, set-up list, every nation from 1 up (nation 0 is not
  // printed), pact and front lines, held hexes, flagged hexes.
  std::string out;
  add(out, "scenario %d turn %d last %d mode %d/%d\n", scenario, turn_number, last_turn, current_mode,
      current_sub_mode);
  add(out, "vichy state %d age %d; ussr may dow germany %d; sw subs %d asw %d sac %d interceptors %d\n",
      vichy_state, vichy_age, ussr_may_dow_germany, sw_submarines, sw_asw, sw_sac, sw_interceptors);
  // The set-up list appears only when setup_work returns a record, each entry as nation/order.
  if (const setup_work_rec* work = setup_work()) {
    add(out, "setup list (%d):", work->entry_count);
    for (int i = 0; i < work->entry_count; ++i) add(out, " %d/%d", work->entries[i].nation, work->entries[i].order);
    out += "\n";
  }
  for (int nation = 1; nation < NATION_COUNT; ++nation) out += nation_text(nation);
  out += line_text("pact line", pact_line);
  out += line_text("front line", front_line);
  out += control_text();
  out += flagged_hexes_text();
  return out;
}

}  // namespace model_dump
