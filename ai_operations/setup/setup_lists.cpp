/*
 * Parses the compiled-in deployment text once into setup_list records, and finds them by scenario
 * key, nation and name part. The text is line-based: '#' starts a comment, and 'list <when>
 * <nation> <name>' opens a new list. Any other line, '<x> <y> <unit>...', adds one entry per unit
 * word to the latest list. find_setup_list returns the first match, so the order in the text
 * decides between lists whose names share a part.
 */
#include "ai_operations/setup/setup_lists.h"

#include <cstdlib>
#include <sstream>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"

namespace {

// "6" or "6x10": a slot 0..17 and a count 1..70.
bool parse_unit(const std::string& word, int& slot, int& count) {
  char* end = nullptr;
  // Example: "6x10" gives slot 6 with count 10, and "6" gives count 1; "x3", "6x", "6y", "18" and
  // "6x0" are all rejected.
  const long s = std::strtol(word.c_str(), &end, 10);
  if (end == word.c_str()) return false;
  long c = 1;
  if (*end == 'x') {
    const char* start = end + 1;
    c = std::strtol(start, &end, 10);
    if (end == start) return false;
  }
  // Checking for the terminator also rejects trailing text after the count, as in "6x10a".
  if (*end != '\0' || s < 0 || s > 17 || c < 1 || c > 70) return false;
  slot = static_cast<int>(s);
  count = static_cast<int>(c);
  return true;
}

std::vector<setup_list> parse_lists(const char* text) {
  std::vector<setup_list> lists;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Dropping a trailing carriage return makes CRLF text parse the same as LF text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    if (w[0] == "list") {
      // A header with fewer than four words is skipped, and the hex lines after it then go to the
      // previous list, if there is one.
      if (w.size() < 4) continue;
      setup_list list;
      list.when = w[1];
      // atoi gives 0 for a non-numeric nation, so such a list can only be found as nation 0.
      list.nation = std::atoi(w[2].c_str());
      list.name = w[3];
      lists.push_back(list);
      continue;
    }
    // Hex lines before the first header, or with no unit word, are dropped.
    if (lists.empty() || w.size() < 3) continue;
    const int x = std::atoi(w[0].c_str()), y = std::atoi(w[1].c_str());
    // An off-grid hex drops its whole line; within a line, each bad unit word is skipped alone and
    // the good ones are kept.
    if (!hex_in_grid(x, y)) continue;
    for (std::size_t i = 2; i < w.size(); ++i) {
      int slot = 0, count = 0;
      if (parse_unit(w[i], slot, count)) lists.back().entries.push_back({x, y, slot, count});
    }
  }
  return lists;
}

}  // namespace

const std::vector<setup_list>& setup_lists() {
  // A function-local static: parsed on the first call, initialised once even across threads, and
  // the returned reference lasts for the whole program.
  static const std::vector<setup_list> lists = parse_lists(setup_list_text);
  return lists;
}

const setup_list* find_setup_list(const char* when, int nation, const char* part) {
  for (const setup_list& l : setup_lists())
    if (l.when == when && l.nation == nation && l.name.find(part) != std::string::npos) return &l;
  return nullptr;
}

const char* scenario_setup_key() {
  // Every scenario except 1942 and 1944 falls to "1939", the campaign included.
  switch (scenario) {
    case SCENARIO_1942: return "1942";
    case SCENARIO_1944: return "1944";
    default: return "1939";
  }
}
