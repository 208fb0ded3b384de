/*
 * Reads the nation names and adjectives from two text files into fixed-width tables, one line for
 * each nation from nation 1 on.
 */
#include "strategy/diplomacy/nation_names.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "model/files/game_data.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "ui/toolkit/messages.h"

namespace {

// A line a nation, each far shorter than this.
constexpr std::size_t MOST_NAME_LINE_BYTES = 256;

void read_lines(const char* file_name, char* entries, int entry_bytes) {
  std::vector<std::uint8_t> bytes = read_file_or_fail(file_name, NATION_COUNT * MOST_NAME_LINE_BYTES);
  std::size_t at = 0;
  for (int nation = 1; nation < NATION_COUNT; nation++) {
    if (at >= bytes.size()) {
      char text[80];
      std::snprintf(text, sizeof text, "%s holds fewer than %d names.", file_name, NATION_COUNT - 1);
      abort_with_message(text);
    }
    char* entry = entries + nation * entry_bytes;
    // Entry 0 is never written. Each entry is zeroed first, so a line cut at entry_bytes - 1
    // characters still ends in a zero byte.
    std::memset(entry, 0, entry_bytes);
    int length = 0;
    while (at < bytes.size() && bytes[at] != '\n') {
      char c = static_cast<char>(bytes[at++]);
      // A CR is dropped wherever it stands, so CR LF line ends leave no trailing byte.
      if (c != '\r' && length < entry_bytes - 1) entry[length++] = c;
    }
    at++;  // past the line's end
  }
}

}  // namespace

void read_nation_names() {
  read_lines("names.txt", &nation_names[0][0], NATION_NAME_BYTES);
  read_lines("names2.txt", &nation_adjectives[0][0], NATION_ADJECTIVE_BYTES);
}
