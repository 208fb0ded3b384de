/*
 * Reads and writes a side's saved set-up as text: a name line, then one line per unit of six
 * space-separated fields (nation, kind, category, factors, label letters, label number). Reading
 * parses the whole file before placing anything, so a file with any bad line places no unit. Each
 * parsed line then takes a matching unit from the nation's pools and puts it on the labelled hex.
 * Writing walks every hex of the map and emits lines in the same format the reader accepts. The
 * screen hooks in setup_screen do nothing until the screen installs its own.
 */
#include "model/files/setup_scripts.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/map/hex_geometry.h"
#include "model/map/map_view_calls.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/us_box.h"
#include "platform/dos.h"
#include "platform/gfx.h"

namespace {

// One unit line: nationality, kind, category, factors and the hex label.
struct script_line {
  int nation = 0;
  int kind = 0;
  int category = 0;
  int factors = 0;
  std::string letters;
  std::string number;
};

// At most six characters, and strtol must consume all of them: "12a" fails because `end` stops at
// 'a', and an out-of-range value fails through errno. Six characters cannot exceed an int, so the
// cast keeps the value.
bool parse_int(const std::string& token, int& value) {
  if (token.empty() || token.size() > 6) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(token.c_str(), &end, 10);
  if (*end || errno) return false;
  value = static_cast<int>(v);
  return true;
}

// Splits on '\n' and drops every '\r', so LF and CRLF files give the same lines.
std::vector<std::string> split_lines(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> lines(1);
  for (std::uint8_t b : bytes) {
    if (b == '\n') lines.emplace_back();
    else if (b != '\r') lines.back() += static_cast<char>(b);
  }
  // A final newline leaves an empty last entry, which is removed: "a\nb\n" gives two lines, and an
  // empty file gives none.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> split_fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  // The appended space flushes the last field without a step after the loop; runs of spaces or
  // tabs produce no empty fields.
  for (char c : line + ' ') {
    if (c == ' ' || c == '\t') {
      if (!field.empty()) fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  return fields;
}

bool parse_unit_line(const std::string& line, script_line& out) {
  std::vector<std::string> f = split_fields(line);
  // Exactly six fields, with letters of at most 2 and a number of at most 3 characters, the sizes
  // hex labels have.
  if (f.size() != 6 || f[4].size() > 2 || f[5].size() > 3) return false;
  if (!parse_int(f[0], out.nation) || !parse_int(f[1], out.kind) || !parse_int(f[2], out.category) ||
      !parse_int(f[3], out.factors))
    return false;
  out.letters = f[4];
  out.number = f[5];
  // Nation 0 passes here and is skipped when the lines are placed.
  return out.nation >= 0 && out.nation < NATION_COUNT && out.kind >= KIND_GROUND && out.kind <= KIND_BUILDER;
}

// The unit lines of a script (after its name line); false when any line
// is not a unit line, so that a damaged or foreign file places nothing.
bool parse_script(const std::vector<std::uint8_t>& bytes, std::vector<script_line>& out) {
  std::vector<std::string> lines = split_lines(bytes);
  // Starts at 1 to skip the name line; blank lines are skipped. The first line that is not a unit
  // line fails the whole script, and read_script then places nothing.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (split_fields(lines[i]).empty()) continue;
    script_line l;
    if (!parse_unit_line(lines[i], l)) return false;
    out.push_back(l);
  }
  return true;
}

// The unit lines of a setup file, or false after telling the player why
// there are none: `missing` when the file cannot be read. A file longer than
// any setup is refused unread, as a damaged one is.
bool read_script(const char* file_name, const char* missing, std::vector<script_line>& lines) {
  std::vector<std::uint8_t> bytes;
  file_read read = dos_read_whole_file(file_name, &bytes, SETUP_SCRIPT_MOST_BYTES);
  if (read == file_read::read && parse_script(bytes, lines)) return true;
  // A too-long file gets the same message as a damaged one; any other read failure shows the
  // caller's `missing` text.
  setup_screen.show_message_box(read == file_read::read || read == file_read::too_long
                                    ? "This setup file is damaged or not a setup file: nothing was placed."
                                    : missing);
  return false;
}

// A naval head is compared on naval factors alone, a ground head also on category, and any other
// kind on factors alone. An empty slot or a head without a type never matches.
bool head_matches(const stack_rec* head, int kind, int category, int factors) {
  if (!head || head->kind != kind || !head->type) return false;
  if (kind == KIND_NAVAL) return head->type->naval_factors == factors;
  if (kind == KIND_GROUND && head->type->category != category) return false;
  return head->type->factors == factors;
}

void lower_to_place(std::uint8_t& left, int factors) {
  // Stops at zero rather than wrapping the byte: 3 left with 5 placed gives 0.
  left = static_cast<std::uint8_t>(left > factors ? left - factors : 0);
}

void place_lines(const std::vector<script_line>& lines) {
  for (const script_line& l : lines) {
    if (l.nation == 0) continue;
    // That scenario stands the American forces by its own rule.
    if (scenario == SCENARIO_1942 && l.nation == NATION_USA) continue;
    place_script_unit(l.nation, l.kind, l.category, l.factors, l.letters.c_str(), l.number.c_str());
  }
}

// A unit is written when its nation's setup order equals the side. Otherwise, for the Axis it must
// be Vichy or allied to Germany; for the other side it must be allied to Britain.
bool side_writes_unit(int side, int nation) {
  if (nation_table[nation].setup_order == side) return true;
  if (side == SIDE_AXIS) return relation_state(nation, NATION_GERMANY) == REL_ALLIED || nation == NATION_VICHY;
  return relation_state(nation, NATION_BRITAIN) == REL_ALLIED;
}

void append_unit_line(std::string& text, const stack_rec& u, const char* letters, const char* number) {
  char line[64];
  // Air bases are written with category 0 and factors 5; naval units with category 0 and their
  // naval factors; other units with their type's category and factors. The space before the
  // newline is dropped by split_fields.
  if (u.kind == KIND_AIR_BASE)
    std::snprintf(line, sizeof line, "%d %d 0 5 %s %s \n", u.nationality, KIND_AIR_BASE, letters, number);
  else if (u.kind == KIND_NAVAL)
    std::snprintf(line, sizeof line, "%d %d 0 %d %s %s \n", u.nationality, KIND_NAVAL, u.type->naval_factors, letters,
                  number);
  else
    std::snprintf(line, sizeof line, "%d %d %d %d %s %s \n", u.nationality, u.kind, u.type->category, u.type->factors,
                  letters, number);
  text += line;
}

void no_banner(int) {}
void no_choice(char*, int, int) {}
void no_message(const char*) {}

}  // namespace

// Until the screen installs its routines, banners and messages show nothing and no setup is
// chosen.
setup_screen_calls setup_screen = {no_banner, no_choice, no_message};

int setup_script_code(int scenario_number, int side) {
  static const int scenario_codes[] = {0, 39, 42, 44, 50};
  // Scenario number 2 gives codes[2] = 42, so the Axis code is 142 and the other side's 242. A
  // number outside the range gives plain 100 or 200.
  int code = scenario_number >= SCENARIO_1939 && scenario_number <= SCENARIO_CAMPAIGN ? scenario_codes[scenario_number] : 0;
  return (side == SIDE_AXIS ? 100 : 200) + code;
}

bool parse_hex_label(const char* letters, const char* number, int& y, int& x) {
  std::size_t length = std::strlen(letters);
  if (length < 1 || length > 2 || letters[0] < 'A' || letters[0] > 'Z') return false;
  if (length == 2 && letters[1] != letters[0]) return false;
  int n = 0;
  if (!parse_int(number, n)) return false;
  // One letter gives rows 0..25. A doubled letter continues after Z: "AA" is 65 - 39 = 26,
  // matching hex_label_letters, where code 27 prints "AA".
  y = length == 1 ? letters[0] - 'A' : letters[0] - 39;
  // Label numbers shift half a column every two rows: "C" with "20" gives y = 2 and x = 20 + 1 -
  // 16 = 5.
  x = n + y / 2 - 16;
  return hex_in_grid(x, y);
}

bool place_script_unit(int nation, int kind, int category, int factors, const char* letters, const char* number) {
  if (nation < 1 || nation >= NATION_COUNT) return false;
  nation_rec& n = nation_table[nation];
  int x = 0, y = 0;
  bool on_map = parse_hex_label(letters, number, y, x);
  // Air bases and bridgeheads come from their own pools rather than the unit pool, and need a
  // label on the grid.
  if (kind == KIND_AIR_BASE || kind == KIND_BRIDGEHEAD) {
    if (!on_map) return false;
    stack_rec* unit = nullptr;
    // Only the two major setup orders have a bridgehead pool, indexed by order - 1; other nations
    // place none.
    if (kind == KIND_AIR_BASE) unit = pop_unit(n.air_bases);
    else if (n.setup_order == ORDER_ALLIED_MAJOR || n.setup_order == ORDER_AXIS_MAJOR)
      unit = pop_unit(bridgehead_pool[n.setup_order - 1]);
    if (!unit) return false;
    push_unit(hex_at(x, y).units, unit);
    return true;
  }
  // The pool slot is taken by reference, so pop_unit removes the unit from that slot itself.
  for (stack_rec*& head : n.pool) {
    if (!head_matches(head, kind, category, factors)) continue;
    // The label "A 1" stands for the US Box: the real hex is the box cell for the unit's kind and
    // category.
    if (std::strcmp(letters, "A") == 0 && std::strcmp(number, "1") == 0) {
      x = y = -1;
      us_box_cell(kind, category, x, y);
      on_map = hex_in_grid(x, y);
    }
    if (!on_map) return false;
    // Placing air or naval factors lowers the nation's count still to place.
    if (kind == KIND_AIR) lower_to_place(n.air_to_place, factors);
    if (kind == KIND_NAVAL) lower_to_place(n.naval_to_place, factors);
    push_unit(hex_at(x, y).units, pop_unit(head));
    return true;
  }
  return false;
}

bool write_setup_script(const char* file_name, int side, const char* name) {
  // The name is cut to SETUP_NAME_CHARS even when it has no terminator within them.
  std::string text(name, strnlen(name, SETUP_NAME_CHARS));
  text += '\n';
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      char letters[4], number[8];
      hex_label_letters(x, y, letters);
      hex_label_number(x, y, number, sizeof number);
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next) {
        // Bridgeheads and builders are not placed from a script.
        if (u->kind < KIND_GROUND || u->kind > KIND_AIR_BASE || !u->type) continue;
        if (u->nationality >= NATION_COUNT || !side_writes_unit(side, u->nationality)) continue;
        append_unit_line(text, *u, letters, number);
      }
    }
  }
  // The failure message names only the open; the caller just gets false.
  if (write_file_atomically(file_name, text.data(), text.size())) return true;
  setup_screen.show_message_box("Could not open file");
  return false;
}

void run_setup_script(const char* file_name) {
  std::vector<script_line> lines;
  if (!read_script(file_name, "No script found!!", lines)) return;
  place_lines(lines);
  // One redraw after all placements, not one per unit.
  map_view.redraw_map_window();
}

void reload_palette() {
  // Shows the image on page 1 so its palette takes effect, then switches back to page 0.
  gfx_set_page(1);
  gfx_show_pcx("palette.pcx", GFX_PCX_AT_POSITION);
  gfx_set_page(0);
}
