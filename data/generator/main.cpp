#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "generator/generator.h"

void generator_fail(const std::string& message) {
  std::fprintf(stderr, "morvane_gen: %s\n", message.c_str());
  std::exit(1);
}

void write_game_file(const generator_context& ctx, const std::string& name,
                     const std::vector<std::uint8_t>& bytes) {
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
  return 0;
}
