// A set-up restriction that names places must name the hexes its rule checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/data/text_files.h"

namespace {

// The name of the place at (x, y) in the world's place list, "" when none.
std::string place_name(int x, int y) {
  std::ifstream in(std::filesystem::path(MORVANE_SOURCE_DIR) / "data" / "world" / "places.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int px = -1, py = -1;
    std::string flags, name;
    fields >> px >> py >> flags;
    std::getline(fields >> std::ws, name);
    if (px == x && py == y) return name;
  }
  return "";
}

}  // namespace

TEST(RestrictionPlaces, TheSovietRestrictionNamesTheHexesItChecks) {
  const std::vector<std::string> lines = read_whole_lines("error.txt");
  ASSERT_GE(lines.size(), 173u);
  const std::string& text = lines[172];
  for (auto [x, y] : {std::pair{30, 19}, std::pair{34, 14}, std::pair{42, 20}}) {
    std::string name = place_name(x, y);
    ASSERT_FALSE(name.empty()) << x << "," << y;
    EXPECT_NE(text.find(name), std::string::npos) << text << " does not name " << name;
  }
}
