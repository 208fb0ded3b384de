#include "model/rules/objective_names.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "model/files/game_data.h"
#include "platform/text_lines.h"

char ai_names[AI_NAME_COUNT][AI_NAME_LENGTH] = {};

namespace {

// A name a line, each line far shorter than this.
constexpr std::size_t MOST_NAME_LINE_BYTES = 256;

}  // namespace

void load_ai_names() {
  text_lines lines(read_file_or_fail("ainames.txt", AI_NAME_COUNT * MOST_NAME_LINE_BYTES));
  std::string_view line;
  for (int k = 1; k < AI_NAME_COUNT && lines.next(line); k++) {
    // A line longer than a name can hold is cut; its end is no part of the name.
    line = without_line_end(line.substr(0, AI_NAME_LENGTH - 1));
    std::memset(ai_names[k], 0, AI_NAME_LENGTH);
    std::copy(line.begin(), line.end(), ai_names[k]);
  }
}
