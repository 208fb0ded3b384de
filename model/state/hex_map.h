// The hex map: 51 columns of 40 hexes, and the bit fields of a hex.
//
// A hex is read byte for byte from "binmap.bin" and written into saved
// games; in memory its unit list is a real pointer, so the file image is
// converted field by field (read_hex_rec / write_hex_rec).
#pragma once

#include <cstdint>

#include "platform/byte_io.h"

struct stack_rec;

constexpr int MAP_COLUMNS = 51;  // x 0..50, west to east
constexpr int MAP_ROWS = 40;     // y 0..39, north to south
constexpr int HEX_FILE_SIZE = 22;

struct hex_rec {
  stack_rec* units = nullptr;  // head of the unit list: the top unit first
  std::uint8_t unused_4[3] = {};
  std::uint8_t label_letter = 0;  // 1..26 'A'..'Z', 27 and above a doubled letter
  std::uint8_t label_number = 0;
  std::uint8_t marks = 0;  // scratch marks of single steps (HEX_MARK_*)
  std::uint32_t owner_word = 0;
  std::uint32_t terrain_word = 0;
  std::uint8_t snapshot = 0;  // bits 0-5 controller snapshot, 6-7 fortress state
  std::uint8_t unused_19[3] = {};
};

// hex_map[x][y]: 51 column pointers of 40 hexes each; null until loaded.
extern hex_rec** hex_map;

// Scratch marks (hex_rec::marks).
enum : std::uint8_t {
  HEX_MARK_STEP = 0x01,
  HEX_MARK_SECOND = 0x02,
  HEX_MARK_AIR_BASE_CANDIDATE = 0x04,
  HEX_MARK_PORT_CANDIDATE = 0x08,
};

// Owner word.
enum : std::uint32_t {
  HEX_OWNER_MASK = 0x3f,
  HEX_CONTROLLER_SHIFT = 6,
  HEX_CONTROLLER_MASK = 0x3f << 6,
  HEX_SPECIAL_AREA = 1u << 12,
  HEX_CAPTURED = 1u << 13,
  HEX_ATTACKED = 1u << 14,
  HEX_OCEAN_SHIFT = 16,  // first set 16-21, second set 22-27
  HEX_WATER_FRONT_SHIFT = 28,
};

// Terrain word.
enum : std::uint32_t {
  HEX_LAND_SHIFT = 0,
  HEX_CROSSING_SHIFT = 6,
  HEX_LAND_FRONT_SHIFT = 12,
  HEX_RIVER_SHIFT = 16,
  HEX_CAPITAL = 1u << 22,
  HEX_OBJECTIVE = 1u << 23,
  HEX_PORT = 1u << 24,
  HEX_CITY = 1u << 25,
  HEX_DUAL_CITY = 1u << 26,
  HEX_DUAL_PORT = 1u << 27,
  HEX_LANDFORM_SHIFT = 28,
};

// Snapshot byte.
enum : std::uint8_t { HEX_SNAPSHOT_MASK = 0x3f, HEX_FORTRESS_STATE_SHIFT = 6, HEX_FORTRESS_LOST = 1 };

// The hex (x, y); the caller has checked the coordinates.
inline hex_rec& hex_at(int x, int y) { return hex_map[x][y]; }
// True for 0 <= x <= 50 and 0 <= y <= 39 (the grid, not the playable map).
inline bool hex_in_grid(int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; }

inline int hex_owner(const hex_rec& h) { return static_cast<int>(h.owner_word & HEX_OWNER_MASK); }
inline int hex_controller(const hex_rec& h) {
  return static_cast<int>((h.owner_word & HEX_CONTROLLER_MASK) >> HEX_CONTROLLER_SHIFT);
}
inline void set_hex_owner(hex_rec& h, int nation) {
  h.owner_word = (h.owner_word & ~HEX_OWNER_MASK) | (static_cast<std::uint32_t>(nation) & HEX_OWNER_MASK);
}
inline void set_hex_controller(hex_rec& h, int nation) {
  h.owner_word = (h.owner_word & ~HEX_CONTROLLER_MASK) |
                 ((static_cast<std::uint32_t>(nation) << HEX_CONTROLLER_SHIFT) & HEX_CONTROLLER_MASK);
}
// Six-bit hexside sets: bit d-1 for direction d.
inline unsigned hex_ocean_sides(const hex_rec& h) { return (h.owner_word >> HEX_OCEAN_SHIFT) & 0x3f; }
inline unsigned hex_ocean_sides_second(const hex_rec& h) { return (h.owner_word >> (HEX_OCEAN_SHIFT + 6)) & 0x3f; }
inline unsigned hex_water_fronts(const hex_rec& h) { return h.owner_word >> HEX_WATER_FRONT_SHIFT; }
inline void set_hex_water_fronts(hex_rec& h, unsigned fronts) {
  h.owner_word = (h.owner_word & ~(0xfu << HEX_WATER_FRONT_SHIFT)) | ((fronts & 0xfu) << HEX_WATER_FRONT_SHIFT);
}
inline unsigned hex_land_sides(const hex_rec& h) { return (h.terrain_word >> HEX_LAND_SHIFT) & 0x3f; }
inline unsigned hex_crossing_sides(const hex_rec& h) { return (h.terrain_word >> HEX_CROSSING_SHIFT) & 0x3f; }
inline unsigned hex_land_fronts(const hex_rec& h) { return (h.terrain_word >> HEX_LAND_FRONT_SHIFT) & 0x0f; }
inline unsigned hex_river_sides(const hex_rec& h) { return (h.terrain_word >> HEX_RIVER_SHIFT) & 0x3f; }
inline unsigned hex_landform(const hex_rec& h) { return h.terrain_word >> HEX_LANDFORM_SHIFT; }
inline void set_hex_landform(hex_rec& h, unsigned landform) {
  h.terrain_word = (h.terrain_word & ~(0xfu << HEX_LANDFORM_SHIFT)) | (landform << HEX_LANDFORM_SHIFT);
}
inline int hex_snapshot_controller(const hex_rec& h) { return h.snapshot & HEX_SNAPSHOT_MASK; }
inline unsigned hex_fortress_state(const hex_rec& h) { return h.snapshot >> HEX_FORTRESS_STATE_SHIFT; }

// The file image of one hex (22 bytes); the unit-list field is written 0
// and ignored when read.
void read_hex_rec(byte_reader& in, hex_rec& h);
void write_hex_rec(byte_writer& out, const hex_rec& h);
// Null when every field a table is indexed by holds a legal value (owner,
// controller and snapshot controller a nation, a known landform), else what
// is wrong, for the refusal of the file that held the hex.
const char* hex_fields_fault(const hex_rec& h);

// The printed map label of a hex ("K23", "AA7"); `out` holds at least 8 bytes.
void format_hex_label(const hex_rec& h, char* out, int size);

// Zeroes the scratch marks of every hex.
void clear_hex_marks();
// The first hex (x 0..50, within it y 0..39) with a scratch mark; false,
// with x and y unchanged, when none has one.
bool find_first_marked_hex(int& x, int& y);
