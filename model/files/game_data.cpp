/*
 * Loads the fixed game data into globals and releases all of it again. load_hex_map allocates the
 * map and then reads every hex. load_counter_catalogue reads the counter classes, creates the
 * bridgehead and builder counters, and reads the picture sets. Pictures that are read one at a
 * time while drawing come from files cached in kept_picture_files until free_picture_sets clears
 * it. free_game_data releases the unit lists before the tables that hold them. Every failure stops
 * the program through fatal_error or refuse_file, so a caller only ever sees success.
 */
#include "model/files/game_data.h"

#include <cstring>
#include <map>
#include <string>

#include "model/files/fatal_errors.h"
#include "model/state/blocks.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "platform/dos.h"

// These blocks come from alloc_block or alloc_or_fail. free_pictures sets each one back to null
// after releasing it.
std::uint8_t* movement_digit_images[7] = {};
std::uint8_t* box_number_images[10] = {};
std::uint8_t* stack_image = nullptr;
std::uint8_t* selector_images[4] = {};
std::uint8_t* mark_images[2] = {};
std::uint8_t* flag_images[6] = {};
std::uint8_t* selector_image = nullptr;
std::uint8_t* hex_frame_image = nullptr;
std::uint8_t* stack_count_images[8][7] = {};
std::uint8_t* banner_frames[6] = {};
std::uint8_t* special_hex_picture = nullptr;

namespace {

// One column of "binmap.bin" is MAP_ROWS hexes of HEX_FILE_SIZE bytes each, and the whole file may
// be MAP_COLUMNS such columns long.
constexpr std::size_t MAP_COLUMN_BYTES = MAP_ROWS * HEX_FILE_SIZE;
// A class lists at most 256 entries (a unit keeps its entry in a byte), none
// longer than its kind byte, a 10-byte type block and a picture.
constexpr std::size_t MOST_CATALOGUE_ENTRIES = 256;
// Each class costs 4 header bytes (two u16). Kinds with no type block are shorter than the bound
// assumes, so this is an upper limit, not an exact size.
constexpr std::size_t MOST_CATALOGUE_BYTES = CATALOGUE_CLASSES * (4 + MOST_CATALOGUE_ENTRIES * (1 + 10 + PICTURE_BYTES));
// The picture sets read a picture at a time hold a few dozen pictures at
// most, each of a few kilobytes.
constexpr std::size_t MOST_PICTURE_SET_BYTES = 64 * 1024;

// The picture files read one picture at a time (those over the special
// hexes are drawn with every view of them): each is read from disk once and
// kept until the game's pictures are freed.
std::map<std::string, std::vector<std::uint8_t>> kept_picture_files;

// The first call for a name reads the file and stores it; later calls return the stored bytes. The
// reference stays valid until free_picture_sets clears the map, because std::map never moves its
// nodes.
const std::vector<std::uint8_t>& kept_picture_file(const char* name) {
  auto found = kept_picture_files.find(name);
  if (found != kept_picture_files.end()) return found->second;
  return kept_picture_files.emplace(name, read_file_or_fail(name, MOST_PICTURE_SET_BYTES)).first->second;
}

// Reads picture `index` (from 1) of `size` bytes of a picture file into `out`.
void read_picture_at(const char* name, int index, int size, std::uint8_t* out) {
  // Pictures are counted from 1. For example, picture 3 of 1792 bytes skips 3584 bytes. A file too
  // short for the picture leaves the reader not ok.
  byte_reader in(kept_picture_file(name));
  in.skip(static_cast<std::size_t>(index - 1) * size);
  in.bytes(out, static_cast<std::size_t>(size));
  if (!in.ok()) refuse_file(name, "is too short");
}

void free_pictures(std::uint8_t** pictures, int count, int size) {
  for (int i = 0; i < count; ++i) {
    release_block(pictures[i], static_cast<std::size_t>(size));
    pictures[i] = nullptr;
  }
}

// The pointer is taken by reference so the caller's copy becomes null. A null type is accepted.
void free_type(counter_type_rec*& type) {
  if (!type) return;
  release_block(type->picture, PICTURE_BYTES);
  delete_record(type);
  type = nullptr;
}

// Reads one entry of a catalogue class; kinds other than 1..5 are empty.
void read_catalogue_entry(byte_reader& in, counter_template_rec& entry) {
  // This is the fatal number used when the type record cannot be allocated. It depends on the
  // kind, and ground and air share 17.
  int fatal_number;
  switch (entry.kind) {
    case KIND_GROUND:
    case KIND_AIR: fatal_number = 17; break;
    case KIND_NAVAL: fatal_number = 19; break;
    case KIND_AIR_BASE: fatal_number = 20; break;
    case KIND_BRIDGEHEAD: fatal_number = 21; break;
    default: return;
  }
  counter_type_rec* type = new_record<counter_type_rec>(fatal_number);
  entry.type = type;
  in.skip(4);  // the picture pointer's place in the file
  // Ground and air entries read three 16-bit fields and naval entries two bytes. Air bases and
  // bridgeheads read only their picture, which follows in every case.
  if (entry.kind == KIND_GROUND || entry.kind == KIND_AIR) {
    type->factors = in.s16();
    type->movement = in.s16();
    type->category = in.s16();
  } else if (entry.kind == KIND_NAVAL) {
    type->naval_factors = in.u8();
    type->naval_spare = in.u8();
  }
  void* picture = alloc_block(PICTURE_BYTES);
  if (!picture) fatal_error(18);
  type->picture = static_cast<std::uint8_t*>(picture);
  in.bytes(type->picture, PICTURE_BYTES);
}

void read_catalogue_class(byte_reader& in) {
  // The class header holds the class number, counted from 1, then the entry count, each as a u16.
  int class_number = in.u16();
  int count = in.u16();
  if (!in.ok()) refuse_file("counter.bin", "is too short");
  if (class_number < 1 || class_number > CATALOGUE_CLASSES)
    refuse_file("counter.bin", "names a counter class outside 1..8");
  int class_index = class_number - 1;
  // The caller reads exactly CATALOGUE_CLASSES headers, and a repeat is refused here. So a file
  // that is accepted fills every class exactly once.
  if (counter_templates[class_index]) refuse_file("counter.bin", "names a counter class twice");
  void* block = alloc_block(sizeof(counter_template_rec) * static_cast<std::size_t>(count));
  if (!block) fatal_error(16);
  auto* entries = static_cast<counter_template_rec*>(block);
  // The count is recorded together with the block, because free_catalogue walks that many entries
  // and releases a block of that same size.
  counter_templates[class_index] = entries;
  counter_type_counts[class_index] = count;
  for (int i = 0; i < count; ++i) {
    // The block is raw memory, so each entry is built in place. slot and class_index let the entry
    // name its own position.
    new (entries + i) counter_template_rec();
    entries[i].kind = in.u8();
    entries[i].slot = static_cast<std::uint8_t>(i);
    entries[i].class_index = static_cast<std::uint8_t>(class_index);
    read_catalogue_entry(in, entries[i]);
    if (!in.ok()) refuse_file("counter.bin", "is too short");
  }
}

void free_catalogue() {
  for (int c = 0; c < CATALOGUE_CLASSES; ++c) {
    counter_template_rec* entries = counter_templates[c];
    if (!entries) continue;
    // Each entry's type and picture are released before the array that holds the entries.
    for (int i = 0; i < counter_type_counts[c]; ++i) free_type(entries[i].type);
    release_block(entries, sizeof(counter_template_rec) * static_cast<std::size_t>(counter_type_counts[c]));
    counter_templates[c] = nullptr;
    counter_type_counts[c] = 0;
  }
}

void read_stack_image() {
  void* block = alloc_block(PICTURE_BYTES);
  if (!block) fatal_error(22);
  stack_image = static_cast<std::uint8_t*>(block);
  std::vector<std::uint8_t> bytes = read_file_or_fail("stack.img", PICTURE_BYTES);
  byte_reader in(bytes);
  in.bytes(stack_image, PICTURE_BYTES);
  // A short "stack.img" ends with fatal 23, whereas the other picture files are refused by name.
  if (!in.ok()) fatal_error(23);
}

void free_map_units() {
  if (!hex_map) return;
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      free_unit_list(hex_map[x][y].units);
      hex_map[x][y].units = nullptr;
    }
  }
}

void free_air_base_lists() {
  if (!nation_table) return;
  // Air base lists are kept for nations 1 to 6 and for Vichy.
  for (int nation : {1, 2, 3, 4, 5, 6, static_cast<int>(NATION_VICHY)}) {
    free_unit_list(nation_table[nation].air_bases);
    nation_table[nation].air_bases = nullptr;
  }
}

void free_pools_and_schedules() {
  if (nation_table) {
    for (int nation = 0; nation < NATION_COUNT; ++nation) {
      // Every nation's pools are freed, and then every unit list of every build set in each
      // major's schedule.
      for (stack_rec*& list : nation_table[nation].pool) {
        free_unit_list(list);
        list = nullptr;
      }
    }
  }
  if (schedule_table) {
    for (int major = 0; major < MAJOR_COUNT; ++major) {
      for (build_set_rec& set : schedule_table[major].sets) {
        for (stack_rec*& list : set.units) {
          free_unit_list(list);
          list = nullptr;
        }
      }
    }
  }
}

// Walks the chain, freeing each fleet and its record, and leaves the caller's head null.
void free_fleet_builds(fleet_build_rec*& list) {
  while (list) {
    fleet_build_rec* next = list->next;
    free_unit(list->fleet);
    delete_record(list);
    list = next;
  }
}

void free_counter_pools() {
  free_fleet_builds(fleet_build_list);
  free_fleet_builds(fleet_build_free_list);
  free_unit_list(builder_free_list);
  builder_free_list = nullptr;
  for (counter_type_rec*& type : builder_stage_types) free_type(type);
  free_pictures(bridgehead_images, 2, SMALL_BRIDGEHEAD_BYTES);
  for (int side = 0; side < 2; ++side) {
    free_unit_list(bridgehead_pool[side]);
    bridgehead_pool[side] = nullptr;
    free_type(bridgehead_types[side]);
  }
  for (counter_type_rec*& type : air_base_types) free_type(type);
}

void free_picture_sets() {
  free_pictures(banner_frames, 6, BANNER_FRAME_BYTES);
  for (auto& row : stack_count_images) free_pictures(row, 7, STACK_COUNT_BYTES);
  free_pictures(&hex_frame_image, 1, HEX_FRAME_BYTES);
  free_pictures(&selector_image, 1, SELECTOR_IMAGE_BYTES);
  free_pictures(flag_images, 6, FLAG_IMAGE_BYTES);
  free_pictures(mark_images, 2, MARK_IMAGE_BYTES);
  free_pictures(selector_images, 4, PICTURE_BYTES);
  free_pictures(&stack_image, 1, PICTURE_BYTES);
  free_pictures(movement_digit_images, 7, DIGIT_IMAGE_BYTES);
  free_pictures(box_number_images, 10, BOX_NUMBER_BYTES);
  free_pictures(&special_hex_picture, 1, SPECIAL_HEX_BYTES);
  // The cache is cleared last, so the next picture read goes back to disk.
  kept_picture_files.clear();
}

void free_hex_map() {
  if (!hex_map) return;
  // Each column is released and then the column array, with the same sizes allocate_hex_map used.
  for (int x = 0; x < MAP_COLUMNS; ++x) release_block(hex_map[x], sizeof(hex_rec) * MAP_ROWS);
  release_block(hex_map, sizeof(hex_rec*) * MAP_COLUMNS);
  hex_map = nullptr;
}

}  // namespace

void refuse_file(const char* name, const char* what) {
  std::string text = std::string("The file ") + name + " " + what + ".";
  abort_with_message(text.c_str());
}

std::vector<std::uint8_t> read_file_or_fail(const char* name, std::size_t most) {
  std::vector<std::uint8_t> bytes;
  // Only a successful read returns. A file that is too long is refused with the limit in the
  // message, and any other result (missing, not a plain file) is fatal 10 naming the file. Both of
  // those calls never return.
  switch (dos_read_whole_file(name, &bytes, most)) {
    // None of the files the game cannot do without is empty when whole.
    case file_read::read:
      if (bytes.empty()) refuse_file(name, "is empty");
      return bytes;
    case file_read::too_long: refuse_file(name, ("is longer than " + std::to_string(most) + " bytes").c_str());
    default: fatal_error3(10, name, "", "");
  }
}

void read_picture_file(const char* name, std::uint8_t** pictures, int count, int size) {
  // The limit is exactly count × size, so a longer file is refused. For example, "flags.img" may
  // hold at most 6 × 1120 = 6720 bytes.
  std::vector<std::uint8_t> bytes = read_file_or_fail(name, static_cast<std::size_t>(count) * size);
  byte_reader in(bytes);
  for (int i = 0; i < count; ++i) {
    // Every block is allocated before the length is checked, and a short file is refused only
    // after the loop.
    pictures[i] = static_cast<std::uint8_t*>(alloc_or_fail(static_cast<std::size_t>(size)));
    in.bytes(pictures[i], static_cast<std::size_t>(size));
  }
  if (!in.ok()) refuse_file(name, "is too short");
}

void allocate_hex_map() {
  void* block = alloc_block(sizeof(hex_rec*) * MAP_COLUMNS);
  if (!block) fatal_error(13);
  auto** columns = static_cast<hex_rec**>(block);
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    void* column = alloc_block(sizeof(hex_rec) * MAP_ROWS);
    if (!column) fatal_error(14);
    columns[x] = static_cast<hex_rec*>(column);
    for (int y = 0; y < MAP_ROWS; ++y) new (columns[x] + y) hex_rec();
  }
  // Published only whole, so that a release after a failure meets no gap.
  hex_map = columns;
}

void load_hex_map() {
  allocate_hex_map();
  // The file may be at most MAP_COLUMNS × MAP_COLUMN_BYTES bytes long.
  read_hex_map(read_file_or_fail("binmap.bin", MAP_COLUMNS * MAP_COLUMN_BYTES));
}

void read_hex_map(const std::vector<std::uint8_t>& bytes) {
  byte_reader in(bytes);
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    // Each column must be present in full before it is read, so a short file stops with fatal 15
    // at the first incomplete column.
    if (in.remaining() < MAP_COLUMN_BYTES) fatal_error(15);
    for (int y = 0; y < MAP_ROWS; ++y) {
      read_hex_rec(in, hex_map[x][y]);
      // An owner or controller past the nation table would be read through
      // by every drawer and rule later: refuse the map here.
      if (const char* fault = hex_fields_fault(hex_map[x][y])) {
        std::string what = "holds a hex (" + std::to_string(x) + ", " + std::to_string(y) + ") with " + fault;
        refuse_file("binmap.bin", what.c_str());
      }
    }
  }
}

void load_counter_catalogue() {
  {
    std::vector<std::uint8_t> bytes = read_file_or_fail("counter.bin", MOST_CATALOGUE_BYTES);
    byte_reader in(bytes);
    // Exactly CATALOGUE_CLASSES classes are read, and any bytes after them are ignored. The file's
    // bytes are dropped at the closing brace, before the pictures are read.
    for (int c = 0; c < CATALOGUE_CLASSES; ++c) read_catalogue_class(in);
  }
  create_bridgehead_counters();
  create_builder_counters();
  read_picture_file("nums.map", movement_digit_images, 7, DIGIT_IMAGE_BYTES);
  read_picture_file("boxnums.img", box_number_images, 10, BOX_NUMBER_BYTES);
  read_stack_image();
  read_picture_file("selectr2.img", selector_images, 4, PICTURE_BYTES);
  read_picture_file("mark.img", mark_images, 2, MARK_IMAGE_BYTES);
  read_picture_file("flags.img", flag_images, 6, FLAG_IMAGE_BYTES);
  read_picture_file("selector.img", &selector_image, 1, SELECTOR_IMAGE_BYTES);
  read_picture_file("hex.map", &hex_frame_image, 1, HEX_FRAME_BYTES);
  // The 8 × 7 array is contiguous, so it is read as one run of 56 pictures: row r, column c is
  // picture r × 7 + c + 1.
  read_picture_file("scounts.img", &stack_count_images[0][0], 8 * 7, STACK_COUNT_BYTES);
  // The banner frames are only allocated here; they are filled later.
  for (auto& frame : banner_frames) frame = static_cast<std::uint8_t*>(alloc_or_fail(BANNER_FRAME_BYTES));
}

void free_counter_catalogue() {
  free_picture_sets();
  free_counter_pools();
  free_catalogue();
}

void free_game_data() {
  // The air base lists and pools live in nation_table entries, and the build sets live in
  // schedule_table. So every unit list is freed before either table is released.
  clear_all_orders();
  set_work_buffer(WORKBUF_NONE);
  free_air_base_lists();
  free_map_units();
  free_pools_and_schedules();
  if (nation_table) {
    release_block(nation_table, sizeof(nation_rec) * NATION_COUNT);
    nation_table = nullptr;
  }
  free_picture_sets();
  free_counter_pools();
  free_catalogue();
  free_hex_map();
  if (schedule_table) {
    release_block(schedule_table, sizeof(schedule_rec) * MAJOR_COUNT);
    schedule_table = nullptr;
  }
}

std::uint8_t* load_vichy_hex_picture(int index) {
  if (index < 1) return nullptr;
  bool white = map_style == 1;
  const char* name;
  int picture = index;
  // Indexes 1 to 5 use the first Vichy file with the same number. Higher indexes use the second
  // file at index − 5. In the white style, 7 is first turned into 6, so both 6 and 7 give picture
  // 1.
  if (index <= 5) {
    name = white ? "1wvichy.img" : "1gvichy.img";
  } else {
    if (white && index == 7) picture = 6;
    picture -= 5;
    name = white ? "2wvichy.img" : "2gvichy.img";
  }
  // The previous block is released and a new one allocated on every call, so a pointer returned by
  // an earlier call is no longer valid.
  release_block(special_hex_picture, SPECIAL_HEX_BYTES);
  special_hex_picture = static_cast<std::uint8_t*>(alloc_or_fail(SPECIAL_HEX_BYTES));
  read_picture_at(name, picture, SPECIAL_HEX_BYTES, special_hex_picture);
  return special_hex_picture;
}

std::uint8_t* load_special_hex_picture(int index) {
  if (index < 1 || index > 12) return nullptr;
  bool white = map_style == 1;
  const char* name;
  int picture;
  if (index <= 4) {
    name = white ? "1white.img" : "1green.img";
    picture = index;
  } else if (index <= 8) {
    name = white ? "2white.img" : "2green.img";
    picture = index - 4;
  } else {
    name = white ? "3white.img" : "3green.img";
    // Indexes 9 to 12 map to pictures 1 to 4 in green. In white they map one higher: 9 gives 2 and
    // 12 gives 5.
    picture = (white ? index + 1 : index) - 8;
  }
  // This block is allocated once and reused, so each read overwrites the picture returned before
  // it.
  if (!special_hex_picture) special_hex_picture = static_cast<std::uint8_t*>(alloc_or_fail(SPECIAL_HEX_BYTES));
  read_picture_at(name, picture, SPECIAL_HEX_BYTES, special_hex_picture);
  return special_hex_picture;
}

void load_sw_counter_images(std::uint8_t* first, std::uint8_t* second, int count) {
  read_picture_at("swcounts.img", 1, PICTURE_BYTES, first);
  read_picture_at("swcounts.img", 2, PICTURE_BYTES, second);
  // With a count of 5, pictures 3 and 4 overwrite 1 and 2. The pair ends up holding either 1 and
  // 2, or 3 and 4.
  if (count == 5) {
    read_picture_at("swcounts.img", 3, PICTURE_BYTES, first);
    read_picture_at("swcounts.img", 4, PICTURE_BYTES, second);
  }
}
