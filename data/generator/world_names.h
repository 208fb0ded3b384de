// "names.txt", "names2.txt" and "ainames.txt": 42 lines each, from
// data/world/nations.txt (lengths are checked when it is read).
#pragma once

#include <string>

#include "generator/world_map.h"

// The world generator's own names, kept apart from the picture step's.
namespace world_data {

std::string nation_names_text(const authored_map& map);
std::string nation_adjectives_text(const authored_map& map);
std::string objective_names_text(const authored_map& map);

}  // namespace world_data
