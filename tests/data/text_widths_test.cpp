// The texts measured in the fonts that draw them: each must fit the strip
// or column the screen gives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/font.h"
#include "tests/data/text_files.h"

namespace {

struct text_place {
  const char* file;
  const char* font;
  int max_width;  // pixels
  const char* where;
};

const text_place places[] = {
    // From x 20 to the end of the yellow strip at x 639.
    {"error.txt", "clasic12.fgf", 619, "message line"},
    {"mess.txt", "clasic12.fgf", 619, "message line"},
    // Centred on x 567 in the caption strip x 499..636.
    {"phasenam.txt", "small11.fgf", 136, "phase caption"},
    // From x 15 up to the rule drawn at x 235.
    {"vic_cond.txt", "block05.fgf", 219, "victory conditions column"},
};

int text_width(int font, const std::string& text) {
  font_select(font);
  return font_text_width(text.c_str(), static_cast<int>(text.size()));
}

TEST(TextWidths, EveryTextFitsWhereItIsDrawn) {
  for (const text_place& place : places) {
    SCOPED_TRACE(std::string(place.file) + " in " + place.font);
    std::string bytes = read_game_file(place.font);
    ASSERT_FALSE(bytes.empty());
    int font = font_load_memory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ASSERT_NE(font, 0);
    std::vector<std::string> lines = read_whole_lines(place.file);
    for (std::size_t i = 0; i < lines.size(); i++) {
      // A victory block's marker line is never drawn.
      if (std::string(place.file) == "vic_cond.txt" && !lines[i].empty() && lines[i][0] >= '2' && lines[i][0] <= '8')
        continue;
      EXPECT_LE(text_width(font, lines[i]), place.max_width)
          << "line " << i + 1 << " overflows the " << place.where << ": " << lines[i];
    }
    font_unload(font);
  }
}

}  // namespace
