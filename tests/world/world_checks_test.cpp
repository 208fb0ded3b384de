// The generator refuses a broken world, naming the hex and the rule: each
// case breaks one source file of a copy of data/ and runs the generator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tests/support/game_dir.h"

namespace fs = std::filesystem;

namespace {

fs::path data_dir() { return fs::path(MORVANE_SOURCE_DIR) / "data"; }
fs::path generator() { return fs::path(generated_game_dir()).parent_path() / "data" / "morvane_gen"; }

std::string read_text(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct breakage {
  const char* file;
  const char* from;
  const char* to;
  const char* message;
  const char* second_file = nullptr;  // an optional second change
  const char* second_from = nullptr;
  const char* second_to = nullptr;
  const char* second_message = nullptr;
};

bool replace_in(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = read_text(file);
  std::size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text.replace(at, from.size(), to);
  std::ofstream(file) << text;
  return true;
}

// Runs the generator on a copy of the data with one text replaced; returns
// its exit status and what it said.
int run_broken(const breakage& b, std::string& said) {
  fs::path scratch = fs::temp_directory_path() / ("morvane-world-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  fs::copy(data_dir(), scratch / "data", fs::copy_options::recursive);
  if (!replace_in(scratch / "data" / b.file, b.from, b.to) ||
      (b.second_file && !replace_in(scratch / "data" / b.second_file, b.second_from, b.second_to))) {
    said = std::string("the test's text is not in ") + b.file;
    return -1;
  }
  std::string command = generator().string() + " " + (scratch / "data").string() + " " + (scratch / "game").string() +
                        " 2> " + (scratch / "said.txt").string();
  int status = std::system(command.c_str());
  said = read_text(scratch / "said.txt");
  fs::remove_all(scratch);
  return status;
}

TEST(WorldChecks, BrokenWorldsStopTheBuild) {
  const breakage table[] = {
      // A fixed place losing its role.
      {"world/places.txt", "13 14  COd   Paris", "13 14  Od    Paris", "hex (13,14): must have the capital flag"},
      {"world/land.txt", "26 AAAAF", "26 AAAA.", "hex (4,26): must be of landform fortress"},
      // Two foreign nations holding one nation's hexes (fatal at start).
      // A garrison the computer places in a colony its nation no longer holds.
      {"world/nations.txt", "31 | Palestine     | Palestinian     | 0 | 2 |", "31 | Palestine     | Palestinian     | 0 | 1 |",
       "hex (35,36): not held by nation 2"},
      // A coast with no port room for the fleets the computer places there.
      {"world/places.txt", "21 26  cp    Taranto", "21 26  c     Taranto", "hex (21,26): no room for fleets"},
      // Air units without an air field.
      {"world/places.txt", "22 10  cp    Stettin", "22 10  p     Stettin", "hex (22,10): no room for air"},
      // A force pool that does not match what the computer sets up.
      {"scenarios/1939.txt", "pool 0:12 1:2 2:1", "pool 0:13 1:2 2:1", "ground slot 0"},
      // An allowance that would take factors away when it arrives.
      {"scenarios/1942.txt", "build first air 15 naval 90", "build first air 5 naval 90", "air allowance below"},
      // A value outside what the game's reader accepts.
      {"scenarios/1944.txt", "\nturn 20\n", "\nturn 40\n", "40 is outside 1..32"},
      // A sea that no longer joins its ports.
      {"world/sea_routes.txt", "Black-Sea     K  29,25", "Black-Sea     K  29,25 46,20", "", "world/land.txt",
       "KK.........CCCCC", "KK.........KKKKK", "hex (46,20): cannot be reached by sea"},
      // The Swedish coast at (21,7) lies on the Kattegat and the Baltic, which
      // do not join: fleets from the Baltic may pass along it but not put in.
      {"world/sea_routes.txt", "Baltic        E  18,9", "Baltic        E  24,4 21,7 18,9",
       "hex (21,7): cannot be reached by sea from (24,4)"},
      // A land hex nobody could attack.
      {"world/fronts.txt", "14 ..........1111", "14 ..........1.11", "needs a land front"},
      // A garrison rule of the set-up broken by the map: Britain's unit
      // for Palestine standing in Egypt instead.
      {"world/owner.txt", "~~  31  31  32  27", "~~  30  31  32  27",
       "a British slot 2 unit in Palestine"},
      // A set-up hex the nation does not hold in that scenario.
      {"scenarios/control/vichy42.txt", "21  .............XX", "21  ..............X", "hex (13,21)"},
      // The computer's hex lists: a sea hex among land, a port of another
      // sea, and a key hex whose neighbour the movers would not find.
      {"world/hex_lists.txt", "Aops36.txt add", "Aops36.txt add 10,12", "Aops36.txt: hex (10,12) is not a land hex"},
      {"world/hex_lists.txt", "Aops36.txt add", "pmed.txt add 13,1\nAops36.txt add",
       "pmed.txt: hex (13,1) is not a port of that sea"},
      {"world/hex_lists.txt", "Aops36.txt add", "Iops42.txt drop 35,7\nAops36.txt add",
       "Iops42.txt: hex (35,7) is a land neighbour of its first hex"},
  };
  for (const breakage& b : table) {
    std::string said;
    int status = run_broken(b, said);
    EXPECT_NE(status, 0) << b.file << ": " << b.from;
    const char* message = b.second_message ? b.second_message : b.message;
    EXPECT_NE(said.find(message), std::string::npos) << "expected \"" << message << "\" in: " << said;
  }
}

TEST(WorldChecks, TheRealWorldPasses) {
  breakage none{"world/places.txt", "#", "#", ""};
  std::string said;
  EXPECT_EQ(run_broken(none, said), 0) << said;
}

}  // namespace
