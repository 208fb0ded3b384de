/*
 * Reads the computer player's hex lists from text files into fixed byte arrays. load_ops_hex_lists
 * zeroes every array, then fills the mops, aops and iops arrays from 42 files each, named by
 * ops_hex_list_name, and the sea-area arrays from four files. Each file adds its valid hexes and
 * then one end entry in both arrays, so a reader finds list j by counting end entries. A missing
 * or unreadable file still yields an empty list.
 */
#include "model/rules/hex_lists.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "platform/dos.h"

std::uint8_t mops_x[MOPS_ENTRIES], mops_y[MOPS_ENTRIES];
std::uint8_t aops_x[AOPS_ENTRIES], aops_y[AOPS_ENTRIES];
std::uint8_t iops_x[IOPS_ENTRIES], iops_y[IOPS_ENTRIES];
std::uint8_t sea_area_x[SEA_AREA_ENTRIES], sea_area_y[SEA_AREA_ENTRIES];

namespace {

constexpr int OBJECTIVES = 42;
// A list names a few hundred hexes at most, one short line each.
constexpr std::size_t MOST_HEX_LIST_BYTES = 64 * 1024;

struct list_arrays {
  std::uint8_t* x;
  std::uint8_t* y;
  int size;
  int used = 0;
};


// One line "x y": two numbers on the map and nothing else.
bool parse_hex_line(const std::string& line, int& x, int& y) {
  // strtol skips leading blanks. Anything but spaces, tabs or a carriage return after the second
  // number rejects the line, as does a hex outside the grid, so "12 7\r" is taken and "12 7 x" or
  // "12" is skipped.
  const char* p = line.c_str();
  char* end = nullptr;
  long a = std::strtol(p, &end, 10);
  if (end == p) return false;
  p = end;
  long b = std::strtol(p, &end, 10);
  if (end == p) return false;
  for (p = end; *p; ++p)
    if (*p != ' ' && *p != '\t' && *p != '\r') return false;
  if (!hex_in_grid(static_cast<int>(a), static_cast<int>(b))) return false;
  x = static_cast<int>(a);
  y = static_cast<int>(b);
  return true;
}

// Appends the hexes of one file, leaving room for the end entries of this
// list and of the `lists_after` lists still to come, then its end entry.
void append_list(list_arrays& arrays, const std::string& name, int lists_after) {
  std::vector<std::uint8_t> bytes;
  // Room keeps one slot for this list's end entry and one for each later list's. For the first
  // mops file that is 1000 - 41 - 1 = 958 hexes at most: its end entry goes at index 958, and the
  // 41 end entries still to come fill indices 959..999.
  const int room = arrays.size - lists_after - 1;
  if (!name.empty() && dos_read_file(name.c_str(), &bytes, MOST_HEX_LIST_BYTES)) {
    std::string line;
    // The added newline makes a last line without one still get parsed. Hexes past room are
    // dropped one by one, not the whole file.
    bytes.push_back('\n');
    for (std::uint8_t c : bytes) {
      if (c != '\n') {
        line.push_back(static_cast<char>(c));
        continue;
      }
      int x = 0, y = 0;
      if (arrays.used < room && parse_hex_line(line, x, y)) {
        arrays.x[arrays.used] = static_cast<std::uint8_t>(x);
        arrays.y[arrays.used] = static_cast<std::uint8_t>(y);
        ++arrays.used;
      }
      line.clear();
    }
  }
  arrays.x[arrays.used] = HEX_LIST_END;
  arrays.y[arrays.used] = HEX_LIST_END;
  ++arrays.used;
}

void load_objective_lists(ops_list_kind kind, std::uint8_t* x, std::uint8_t* y, int size) {
  list_arrays arrays{x, y, size};
  for (int j = 1; j <= OBJECTIVES; ++j) append_list(arrays, ops_hex_list_name(kind, j), OBJECTIVES - j);
}

}  // namespace

std::string ops_hex_list_name(ops_list_kind kind, int j) {
  static const char* const france[3] = {"mFRANCE.txt", "afrance.txt", "IFRANCE.txt"};
  static const char* const vichy[3] = {"mvichy.txt", "avichy.txt", "Ivichy.txt"};
  static const char* const pattern[3] = {"mops%d.txt", "Aops%d.txt", "Iops%d.txt"};
  const bool france_fallen = nation_conquered(NATION_FRANCE), vichy_fallen = nation_conquered(NATION_VICHY);
  // Once France and Vichy have both fallen, France's slot reads the France file and Vichy's slot
  // has no list. With only France fallen, Vichy's slot reads the Vichy file.
  if (j == NATION_FRANCE && france_fallen && vichy_fallen) return france[kind];
  if (j == NATION_VICHY && france_fallen) return vichy_fallen ? "" : vichy[kind];
  if (j == 39 && kind == OPS_IOPS && turn_number > 15) return "IEASTEUR.txt";
  char name[16];
  std::snprintf(name, sizeof name, pattern[kind], j);
  return name;
}

void clear_ops_hex_lists() {
  std::memset(mops_x, 0, sizeof mops_x);
  std::memset(mops_y, 0, sizeof mops_y);
  std::memset(aops_x, 0, sizeof aops_x);
  std::memset(aops_y, 0, sizeof aops_y);
  std::memset(iops_x, 0, sizeof iops_x);
  std::memset(iops_y, 0, sizeof iops_y);
  std::memset(sea_area_x, 0, sizeof sea_area_x);
  std::memset(sea_area_y, 0, sizeof sea_area_y);
}

void load_mops_lists() { load_objective_lists(OPS_MOPS, mops_x, mops_y, MOPS_ENTRIES); }
void load_aops_lists() { load_objective_lists(OPS_AOPS, aops_x, aops_y, AOPS_ENTRIES); }
void load_iops_lists() { load_objective_lists(OPS_IOPS, iops_x, iops_y, IOPS_ENTRIES); }

void load_sea_hex_lists() {
  static const char* const seas[4] = {"pwest.txt", "pbalt.txt", "pmed.txt", "pblack.txt"};
  list_arrays arrays{sea_area_x, sea_area_y, SEA_AREA_ENTRIES};
  for (int k = 0; k < 4; ++k) append_list(arrays, seas[k], 3 - k);
}

void load_ops_hex_lists() {
  clear_ops_hex_lists();
  load_mops_lists();
  load_aops_lists();
  load_iops_lists();
  load_sea_hex_lists();
}
