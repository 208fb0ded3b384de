// The nation names, adjectives and objective names, one line each.
#include "generator/world_names.h"

namespace world_data {

// Nations 1..NATION_LINES each give one newline-ended line, and entry 0 of the table is never
// written. The two functions below follow the same pattern.
std::string nation_names_text(const authored_map& map) {
  std::string text;
  for (int n = 1; n <= NATION_LINES; ++n) text += map.nations[n].name + "\n";
  return text;
}

std::string nation_adjectives_text(const authored_map& map) {
  std::string text;
  for (int n = 1; n <= NATION_LINES; ++n) text += map.nations[n].adjective + "\n";
  return text;
}

std::string objective_names_text(const authored_map& map) {
  std::string text;
  for (int n = 1; n <= NATION_LINES; ++n) text += map.nations[n].objective + "\n";
  return text;
}

}  // namespace world_data
