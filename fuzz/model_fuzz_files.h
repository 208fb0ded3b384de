// What the model's fuzz targets share: a scratch directory holding the
// small data files the loaders need, and a game exit that returns control
// to the fuzzer instead of ending the process.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/files/game_data.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "platform/byte_io.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "platform/mouse_keys.h"

namespace model_fuzz {

struct game_stopped {};

[[noreturn]] inline void throw_stop(int) { throw game_stopped{}; }

inline void write_file(const char* name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void write_pictures(const char* name, int count, int size) {
  write_file(name, std::vector<std::uint8_t>(static_cast<std::size_t>(count) * size, 0x11));
}

// A catalogue of 8 classes of 17 entries: ground types, a fleet in slot 7,
// air in slot 6, a replacement in slot 1 and an empty slot 16.
inline std::vector<std::uint8_t> catalogue_bytes() {
  byte_writer out;
  for (int c = 1; c <= 8; ++c) {
    out.u16(static_cast<std::uint16_t>(c));
    out.u16(17);
    for (int slot = 0; slot < 17; ++slot) {
      std::uint8_t kind = slot == 16 ? 0 : slot == 7 ? 2 : slot == 6 ? 3 : 1;
      out.u8(kind);
      if (kind == 0) continue;
      out.u32(0);
      if (kind == 2) {
        out.u8(9);
        out.u8(0);
      } else {
        out.s16(3);
        out.s16(4);
        out.s16(slot == 1 ? 3 : 1);
      }
      out.fill(0x22, 450);
    }
  }
  return out.out;
}

inline std::string& scratch_dir() {
  static std::string dir;
  return dir;
}

inline void remove_scratch_dir() {
  std::error_code ignored;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
  std::filesystem::remove_all(scratch_dir(), ignored);
}

// A dialog that an input puts up is answered at once (Enter closes a
// message box, 'n' a question), so that no input waits for a player.
inline void answer_dialogs() {
  if (key_waiting()) return;
  host_queue_key('\r', 0);
  host_queue_key('n', 0);
}

// Makes and enters the scratch directory once (removed again when the
// process ends), with every file the
// loaders read besides the one being fuzzed; quiets the console and turns
// the game's exit into an exception.
inline void prepare() {
  setenv("MORVANE_HOST", "headless", 1);
  std::string dir = (std::filesystem::temp_directory_path() / "morvane-fuzz-XXXXXX").string();
  if (!mkdtemp(dir.data())) std::abort();
  scratch_dir() = dir;
  std::atexit(remove_scratch_dir);
  std::filesystem::current_path(dir);
  host_set_pump_hook(answer_dialogs);
  write_pictures("brhead.img", 2, 450);
  write_pictures("smbrhead.img", 2, 28);
  write_pictures("bfleet.img", 4, 450);
  write_pictures("airbase.img", 6, 450);
  write_pictures("nums.map", 7, 7);
  write_pictures("boxnums.img", 10, 333);
  write_pictures("stack.img", 1, 450);
  write_pictures("selectr2.img", 4, 450);
  write_pictures("mark.img", 2, 45);
  write_pictures("flags.img", 6, 1120);
  write_pictures("selector.img", 1, 648);
  write_pictures("hex.map", 1, 441);
  write_pictures("scounts.img", 56, 28);
  write_file("counter.bin", catalogue_bytes());
  for (const char* name : {"nsppline.bin", "1942line.bin", "1944line.bin"}) write_file(name, {2, 0, 5, 6, 1, 7, 8, 2});
  for (const char* name : {"germ42.con", "brit42.con", "italy42.con", "ussr42.con", "vichy42.con", "germ44.con",
                           "brit44.con", "ussr44.con"})
    write_file(name, std::vector<std::uint8_t>(280, 0x41));
  dos_set_exit_hook(throw_stop);
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
}

// A map of clear land and the catalogue above, as a loader finds them.
inline void blank_map_and_catalogue() {
  allocate_hex_map();
  for (int x = 0; x < MAP_COLUMNS; ++x)
    for (int y = 0; y < MAP_ROWS; ++y) hex_map[x][y].terrain_word = LAND_CLEAR << HEX_LANDFORM_SHIFT;
  load_counter_catalogue();
}

// The blank map and catalogue with every nation's (empty) table.
inline void blank_game() {
  blank_map_and_catalogue();
  create_nation_table();
}

// Runs one loader call; a stop of the game ends the call, and everything
// the game holds is released either way.
template <class F>
void run(F&& body) {
  try {
    body();
  } catch (const game_stopped&) {
  }
  free_game_data();
}

}  // namespace model_fuzz
