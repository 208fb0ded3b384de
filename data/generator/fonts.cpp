// The game's bitmap fonts, from the list in data/fonts/fonts.txt: pixel
// fonts drawn in that folder, and faces of the fonts-dejavu-core package
// rasterised at build time.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "generator/font_design.h"
#include "generator/generator.h"

namespace fs = std::filesystem;

namespace {

std::string read_text_file(const fs::path& path) {
  // The file is read in binary so the text reaches the parsers unchanged; a file that cannot be
  // opened stops the build.
  std::ifstream in(path, std::ios::binary);
  if (!in) generator_fail("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

font_design design_font(const fs::path& fonts_dir, const std::string& source, const std::string& pixels,
                        const std::string& spacing) {
  // Pixel fonts come from the fonts folder and ignore the size fields, though the line must still
  // have them.
  if (source.ends_with(".txt")) return read_pixel_font(read_text_file(fonts_dir / source), source);
  if (!source.ends_with(".ttf")) generator_fail("fonts.txt: unknown kind of source " + source);
  // from_chars leaves its target untouched when the text does not start with a number, so these
  // starting values fall outside the checked ranges and stop the build. A leading number is taken
  // on its own, so "12px" gives 12.
  int size = 0, extra = -1;
  std::from_chars(pixels.data(), pixels.data() + pixels.size(), size);
  std::from_chars(spacing.data(), spacing.data() + spacing.size(), extra);
  if (size < 4 || size > 64 || extra < 0 || extra > 8) generator_fail("fonts.txt: bad size for " + source);
  return rasterise_font(dejavu_face_path(source), size, extra);
}

}  // namespace

std::string dejavu_face_path(const std::string& face) {
  // The first of these directories that holds the face wins.
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu"}) {
    fs::path path = fs::path(dir) / face;
    if (fs::exists(path)) return path.string();
  }
  generator_fail("the face " + face + " is missing: install the package fonts-dejavu-core");
}

void generate_fonts(const generator_context& ctx) {
  fs::path fonts_dir = fs::path(ctx.source_dir) / "fonts";
  std::istringstream list(read_text_file(fonts_dir / "fonts.txt"));
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string file, source, pixels, spacing, style;
    // A line needs a file, a source, a pixel size and a spacing. An optional fifth field names a
    // style, and anything after it is ignored.
    if (!(fields >> file >> source >> pixels >> spacing)) generator_fail("fonts.txt: bad line: " + line);
    font_design font = design_font(fonts_dir, source, pixels, spacing);
    if (fields >> style) {
      if (style != "bold") generator_fail("fonts.txt: unknown style " + style);
      font = embolden(font);
    }
    write_game_file(ctx, file, encode_font_file(font));
  }
}
