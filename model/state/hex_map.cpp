/*
 * Holds the loaded hex grid and moves single hexes between memory and their 22-byte file image,
 * reading and writing fields in one shared order. It also rejects hexes whose table-indexing
 * fields are out of range, prints map labels, and clears or finds the scratch marks that single
 * steps leave on hexes.
 */
#include "model/state/hex_map.h"

#include <cstdio>

#include "model/state/codes.h"

hex_rec** hex_map = nullptr;

void read_hex_rec(byte_reader& in, hex_rec& h) {
  // The file's pointer slot holds nothing usable in memory, so units is forced null rather than
  // taken from the file.
  in.skip(4);  // the unit list is rebuilt by the reader of the file
  h.units = nullptr;
  // Field order must match write_hex_rec: 4 + 3 + 1 + 1 + 1 + 4 + 4 + 1 + 3 bytes make the 22 of
  // HEX_FILE_SIZE.
  in.bytes(h.unused_4, sizeof h.unused_4);
  h.label_letter = in.u8();
  h.label_number = in.u8();
  h.marks = in.u8();
  h.owner_word = in.u32();
  h.terrain_word = in.u32();
  h.snapshot = in.u8();
  in.bytes(h.unused_19, sizeof h.unused_19);
}

const char* hex_fields_fault(const hex_rec& h) {
  // Checks run in this order, so only the first bad field is reported.
  if (hex_owner(h) >= NATION_COUNT) return "an owner outside the nations";
  if (hex_controller(h) >= NATION_COUNT || hex_snapshot_controller(h) >= NATION_COUNT)
    return "a controller outside the nations";
  if (hex_landform(h) > LAND_OCEAN) return "an unknown landform";
  return nullptr;
}

void write_hex_rec(byte_writer& out, const hex_rec& h) {
  out.u32(0);
  out.bytes(h.unused_4, sizeof h.unused_4);
  out.u8(h.label_letter);
  out.u8(h.label_number);
  out.u8(h.marks);
  out.u32(h.owner_word);
  out.u32(h.terrain_word);
  out.u8(h.snapshot);
  out.bytes(h.unused_19, sizeof h.unused_19);
}

void format_hex_label(const hex_rec& h, char* out, int size) {
  char letters[3] = {};
  int code = h.label_letter;
  // Letter code 3 gives "C"; code 28 gives "BB"; code 0 or above 52 gives no letter, leaving only
  // the number.
  if (code >= 1 && code <= 26) {
    letters[0] = static_cast<char>('A' + code - 1);
  } else if (code >= 27 && code <= 52) {
    letters[0] = letters[1] = static_cast<char>('A' + code - 27);
  }
  // Letter 27 with number 7 prints "AA7"; snprintf cuts the text to fit size.
  std::snprintf(out, static_cast<std::size_t>(size), "%s%d", letters, h.label_number);
}

void clear_hex_marks() {
  // Nothing to clear before the map is loaded.
  if (!hex_map) return;
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) hex_map[x][y].marks = 0;
}

bool find_first_marked_hex(int& x, int& y) {
  if (!hex_map) return false;
  // Columns are scanned in the outer loop, so the lowest x wins, then the lowest y within it.
  for (int cx = 0; cx < MAP_COLUMNS; ++cx)
    for (int cy = 0; cy < MAP_ROWS; ++cy)
      if (hex_map[cx][cy].marks) {
        x = cx;
        y = cy;
        return true;
      }
  return false;
}
