// Writes the seed inputs of every fuzz target from the game's own data:
// copies of the generated files (with the selector byte a target reads
// first), and a saved game and a set-up script made over the fuzz targets'
// own catalogue, so that those seeds get past the checks of their headers.
// Usage: make_seeds <game directory> <seed directory>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/model_fuzz_files.h"
#include "model/files/saved_games.h"
#include "model/files/setup_scripts.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "platform/byte_io.h"

namespace fs = std::filesystem;

namespace {

struct copied_seed {
  const char* target;
  int selector;  // the first byte the target reads, or -1 for none
  const char* file;
};

const copied_seed copied[] = {
    {"hex_map", -1, "binmap.bin"},
    {"counter_catalogue", -1, "counter.bin"},
    {"load_scenario", 0, "39scen.bin"},
    {"load_scenario", 1, "42scen.bin"},
    {"load_scenario", 2, "44scen.bin"},
    {"load_scenario", 3, "campscen.bin"},
    {"config_file", -1, "hmiset.cfg"},
    {"font_reader", -1, "small11.fgf"},
    {"font_reader", -1, "message.fgf"},
    {"pcx_reader", -1, "palette.pcx"},
    {"pcx_reader", -1, "cal1.pcx"},
    {"flic_player", -1, "korrin.flc"},
    {"line_files", 0, "nsppline.bin"},
    {"line_files", 0, "1942line.bin"},
    {"line_files", 9, "germ42.con"},
    {"line_files", 3, "brit44.con"},
    {"text_files", 0, "names.txt"},
    {"picture_files", 0, "palette.pcx"},
    {"picture_files", 1, "flags.img"},
    {"map_pictures", 1, "strelif.jsf"},
    {"sound_files", 0, "hmiset.cfg"},
    {"sound_files", 1, "fire.raw"},
    {"sound_files", 1, "badclick.raw"},
};

std::vector<std::uint8_t> read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_seed(const fs::path& dir, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
}

// A German army and a British fleet on the blank map, each on its side.
void place_a_few_units() {
  nation_table[NATION_GERMANY].setup_order = ORDER_AXIS_MAJOR;
  nation_table[NATION_BRITAIN].setup_order = ORDER_ALLIED_MAJOR;
  // Labels as the printed map gives them, so that the script names hexes.
  hex_at(30, 20).label_letter = 20;
  hex_at(30, 20).label_number = 61;
  hex_at(12, 14).label_letter = 14;
  hex_at(12, 14).label_number = 25;
  hex_at(30, 20).units = make_stack(NATION_GERMANY, NATION_GERMANY, 0, 2);
  hex_at(12, 14).units = make_stack(NATION_BRITAIN, NATION_BRITAIN, 7, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_seeds <game directory> <seed directory>\n");
    return 2;
  }
  fs::path game = fs::absolute(argv[1]), seeds = fs::absolute(argv[2]);
  for (const copied_seed& c : copied) {
    std::vector<std::uint8_t> bytes = read_all(game / c.file);
    if (c.selector >= 0) bytes.insert(bytes.begin(), static_cast<std::uint8_t>(c.selector));
    write_seed(seeds / c.target, std::to_string(c.selector) + "-" + c.file, bytes);
  }
  // The top three bands of the detailed map, which the target completes to
  // its full size (the whole file is longer than an input may be).
  std::vector<std::uint8_t> top_bands = read_all(game / "relifmap.jsf");
  top_bands.resize(std::min<std::size_t>(top_bands.size(), 3 * 64860));
  top_bands.insert(top_bands.begin(), 2);
  write_seed(seeds / "map_pictures", "2-relifmap-top.jsf", top_bands);
  std::vector<std::uint8_t> messages = read_all(game / "mess.txt");
  messages.insert(messages.begin(), {1, 12});
  write_seed(seeds / "text_files", "mess.txt", messages);
  byte_writer info;
  info.s32(SCENARIO_1942);
  info.s32(2);
  write_seed(seeds / "info_file", "info.bin", info.out);

  model_fuzz::prepare();
  model_fuzz::blank_game();
  place_a_few_units();
  std::vector<std::uint8_t> saved = saved_game_bytes("A seed of the fuzz targets");
  write_seed(seeds / "saved_game_label", "blank.mvg", saved);
  write_setup_script("seed.set", SIDE_AXIS, "Seed script");
  write_seed(seeds / "setup_script", "axis.set", read_all("seed.set"));
  write_setup_script("seed.set", SIDE_ALLIES, "Seed script");
  write_seed(seeds / "setup_script", "allies.set", read_all("seed.set"));
  free_game_data();
  return 0;
}
