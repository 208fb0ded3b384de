/*
 * Runs the generator: given a data and a game directory, it creates the game directory, then runs
 * the world, text, font, picture and sound generators in that order. With --map-picture it only
 * draws the world picture into the named file. Every generator writes through write_game_file,
 * which records each name in one shared set, so the file list that reads that set must be written
 * last.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "generator/generator.h"
#include "model/files/game_files.h"

namespace {

// Every name written, for the list of the game's own files.
std::set<std::string>& written_names() {
  // A function-local static set keeps the names sorted and unique, so a file written twice is
  // listed once.
  static std::set<std::string> names;
  return names;
}

// The list names itself last: a save may not replace it either, and a list
// cut short is told by its end.
void write_game_file_list(const generator_context& ctx) {
  std::string text;
  for (const std::string& name : written_names()) text += name + "\n";
  // The text is built before this call adds GAME_FILE_LIST to the set, so that name is appended by
  // hand after the sorted ones.
  write_game_file(ctx, GAME_FILE_LIST, text + GAME_FILE_LIST + "\n");
}

}  // namespace

void generator_fail(const std::string& message) {
  std::fprintf(stderr, "morvane_gen: %s\n", message.c_str());
  std::exit(1);
}

void write_game_file(const generator_context& ctx, const std::string& name,
                     const std::vector<std::uint8_t>& bytes) {
  written_names().insert(name);
  std::filesystem::path path = std::filesystem::path(ctx.game_dir) / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) generator_fail("cannot write " + path.string());
}

void write_game_file(const generator_context& ctx, const std::string& name, const std::string& text) {
  write_game_file(ctx, name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--map-picture") {
    draw_world_picture(generator_context{argv[2], ""}, argv[3]);
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: morvane_gen DATA-DIR GAME-DIR\n       morvane_gen --map-picture DATA-DIR OUT.png\n");
    return 2;
  }
  generator_context ctx{argv[1], argv[2]};
  std::filesystem::create_directories(ctx.game_dir);
  generate_world(ctx);
  generate_texts(ctx);
  generate_fonts(ctx);
  generate_pictures(ctx);
  generate_sounds(ctx);
  write_game_file_list(ctx);
  return 0;
}
