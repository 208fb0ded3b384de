// The generator refuses a broken world, naming the hex and the rule: each
// case breaks one source file of a copy of data/ and runs the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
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
  std::string file;
  std::string from;
  std::string to;
  std::string message;
  std::string second_file = {};  // an optional second change
  std::string second_from = {};
  std::string second_to = {};
  std::string second_message = {};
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
      (!b.second_file.empty() && !replace_in(scratch / "data" / b.second_file, b.second_from, b.second_to))) {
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

using hex = std::pair<int, int>;

// A hex list as the generator wrote it for the game.
std::vector<hex> written_list(const std::string& file) {
  std::vector<hex> hexes;
  std::ifstream in(fs::path(generated_game_dir()) / file);
  for (int x = 0, y = 0; in >> x >> y;) hexes.push_back({x, y});
  return hexes;
}

// "x,y x,y ..." as an override line writes them.
std::string override_hexes(const std::vector<hex>& hexes) {
  std::string text;
  for (auto [x, y] : hexes) text += " " + std::to_string(x) + "," + std::to_string(y);
  return text;
}

// `count` hexes of the map, in map order, none of them among `taken`.
std::vector<hex> other_hexes(const std::vector<hex>& taken, int count) {
  std::vector<hex> out;
  for (int y = 0; y < 40 && static_cast<int>(out.size()) < count; ++y)
    for (int x = 0; x < 51 && static_cast<int>(out.size()) < count; ++x)
      if (std::find(taken.begin(), taken.end(), hex{x, y}) == taken.end()) out.push_back({x, y});
  return out;
}

// A change of the hex-list overrides, put before the one line they hold.
breakage bad_overrides(const std::string& lines, const std::string& message) {
  return {"world/hex_lists.txt", "Aops36.txt add", lines + "\nAops36.txt add", message};
}

// The game reads one list per objective of a kind, whichever of an
// objective's files its situation picks; its arrays must hold the largest of
// them, each list with its end entry. Adding to `file` brings the total one
// entry past the arrays' room.
breakage one_entry_too_many(const std::string& file, const std::vector<std::vector<std::string>>& slots, int room,
                            char kind) {
  int total = 0;
  for (const std::vector<std::string>& choices : slots) {
    std::size_t largest = 0;
    for (const std::string& f : choices) largest = std::max(largest, written_list(f).size());
    total += static_cast<int>(largest) + 1;
  }
  const std::vector<hex> listed = written_list(file);
  return bad_overrides(file + " add" + override_hexes(other_hexes(listed, room + 1 - total)),
                       std::string("hex lists of kind ") + kind + ": " + std::to_string(room + 1) +
                           " entries with their end entries, more than the " + std::to_string(room));
}

std::vector<std::vector<std::string>> objective_files(const std::string& prefix,
                                                      const std::map<int, std::vector<std::string>>& others) {
  std::vector<std::vector<std::string>> slots;
  for (int j = 1; j <= 42; ++j) {
    std::vector<std::string> choices = {prefix + std::to_string(j) + ".txt"};
    if (auto o = others.find(j); o != others.end()) choices.insert(choices.end(), o->second.begin(), o->second.end());
    slots.push_back(choices);
  }
  return slots;
}

// The crafted lists that break the rules the game's reader and planner
// rely on, each computed from the lists the generator writes.
std::vector<breakage> bad_hex_list_totals() {
  return {
      one_entry_too_many("mops2.txt", objective_files("mops", {{1, {"mFRANCE.txt"}}, {40, {"mvichy.txt"}}}), 1000,
                         'm'),
      one_entry_too_many("Aops2.txt", objective_files("Aops", {{1, {"afrance.txt"}}, {40, {"avichy.txt"}}}), 2000,
                         'a'),
      one_entry_too_many("Iops4.txt",
                         objective_files("Iops", {{1, {"IFRANCE.txt"}}, {39, {"IEASTEUR.txt"}}, {40, {"Ivichy.txt"}}}),
                         3000, 'i'),
      one_entry_too_many("pwest.txt", {{"pwest.txt"}, {"pbalt.txt"}, {"pmed.txt"}, {"pblack.txt"}}, 1000, 's'),
  };
}

std::vector<breakage> bad_objective_lists() {
  // Malta's lists grown to 601 distinct hexes.
  std::vector<hex> malta;
  for (const char* file : {"mops36.txt", "Aops36.txt", "Iops36.txt"})
    for (hex h : written_list(file))
      if (std::find(malta.begin(), malta.end(), h) == malta.end()) malta.push_back(h);
  const breakage too_many_hexes =
      bad_overrides("Aops36.txt add" + override_hexes(other_hexes(malta, 601 - static_cast<int>(malta.size()))),
                    "objective 36: 601 distinct hexes in its lists, more than 600");
  // The USSR's Iops list cut to its first 20 hexes.
  const std::vector<hex> ussr = written_list("Iops4.txt");
  const breakage short_ussr = bad_overrides("Iops4.txt drop" + override_hexes({ussr.begin() + 20, ussr.end()}),
                                            "Iops4.txt: the USSR's Iops list needs more than 20 entries");
  // Nothing left of the lists over which Germany places its 1942 forces.
  std::string emptied;
  for (const char* prefix : {"mops", "Aops", "Iops"})
    for (int objective : {41, 42, 4}) {
      const std::string file = prefix + std::to_string(objective) + ".txt";
      emptied += file + " drop" + override_hexes(written_list(file)) + "\n";
    }
  const breakage no_room =
      bad_overrides(emptied, "scenarios/1942.txt: nation 5: the hexes of objectives 41 42 4 have no room for");
  return {too_many_hexes, short_ussr, no_room};
}

TEST(WorldChecks, BrokenWorldsStopTheBuild) {
  std::vector<breakage> table = {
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
       "Iops42.txt: hex (35,7) is a neighbour of its first hex (34,7)"},
      // Gibraltar's neighbour across the strait, which the movers look
      // for too, and a neighbour of Paris in the list read only once France
      // and Vichy France have both fallen.
      {"world/hex_lists.txt", "Aops36.txt add", "Iops25.txt drop 3,27\nAops36.txt add",
       "Iops25.txt: hex (3,27) is a neighbour of its first hex (4,26) across land or a crossing"},
      {"world/hex_lists.txt", "Aops36.txt add", "IFRANCE.txt drop 12,14\nAops36.txt add",
       "IFRANCE.txt: hex (12,14) is a neighbour of its first hex (13,14)"},
      // London in fallen France's approach: across the Channel, beyond the
      // coast an invasion sails from, and France is no island there.
      {"world/hex_lists.txt", "Aops36.txt add", "afrance.txt add 12,10\nAops36.txt add",
       "afrance.txt: hex (12,10) lies across the water from objective 1's land, beyond the coast facing it"},
      // Hexes off the map, the end entry's 255 among them.
      {"world/hex_lists.txt", "Aops36.txt add", "Aops36.txt add 255,255", "Aops36.txt: hex (255,255) is off the map"},
      {"world/hex_lists.txt", "Aops36.txt add", "Iops36.txt add 51,0\nAops36.txt add",
       "Iops36.txt: hex (51,0) is off the map"},
      // A hex of the Soviet front in 1942 that the movers would not see.
      {"world/hex_lists.txt", "Aops36.txt add", "Iops4.txt drop 30,5\nAops36.txt add",
       "Iops4.txt: hex (30,5) on the 1942 front of its area is in none of objective 4's lists"},
  };
  for (const std::vector<breakage>& computed : {bad_hex_list_totals(), bad_objective_lists()})
    table.insert(table.end(), computed.begin(), computed.end());
  for (const breakage& b : table) {
    std::string said;
    int status = run_broken(b, said);
    EXPECT_NE(status, 0) << b.file << ": " << b.from;
    const std::string& message = b.second_message.empty() ? b.message : b.second_message;
    EXPECT_NE(said.find(message), std::string::npos) << "expected \"" << message << "\" in: " << said;
  }
}

bool listed(const std::vector<hex>& list, hex h) { return std::find(list.begin(), list.end(), h) != list.end(); }

int distance(hex a, hex b) {
  // Odd rows are shifted half a hex east: cube coordinates of each.
  auto q = [](hex h) { return h.first - (h.second - (h.second & 1)) / 2; };
  const int dq = q(a) - q(b), dr = a.second - b.second;
  return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

// The lists as the planner tallies them: an objective's defence on its own
// land and the land facing it overland, never across a narrow sea, unless
// the objective's land is an island or an override says where it is
// invaded from.
TEST(WorldChecks, HexListsStopAtTheSea) {
  const hex paris{13, 14}, normandy{11, 12}, cornwall{10, 11}, kent{13, 10}, london{12, 10}, bordeaux{10, 18};
  const std::vector<hex> iops_france = written_list("Iops1.txt"), aops_france = written_list("Aops1.txt");
  const std::vector<hex> iops_britain = written_list("Iops2.txt");
  ASSERT_FALSE(iops_france.empty());
  EXPECT_EQ(iops_france.front(), paris);
  for (hex h : {cornwall, kent, london}) EXPECT_FALSE(listed(iops_france, h)) << h.first << "," << h.second;
  EXPECT_FALSE(listed(aops_france, london)) << "London is no approach to France";
  EXPECT_TRUE(listed(aops_france, kent)) << "the coast France is invaded from";
  // France's defence is tallied in the north-east, where it is attacked
  // from the Low Countries and the Rhine, not in Bordeaux or the Alps, and
  // its approach leaves out Spain and Italy.
  for (hex h : {hex{15, 13}, hex{17, 15}, hex{13, 12}}) EXPECT_TRUE(listed(iops_france, h)) << h.first << "," << h.second;
  for (hex h : {bordeaux, hex{16, 21}}) EXPECT_FALSE(listed(iops_france, h)) << h.first << "," << h.second;
  for (hex h : {hex{8, 18}, hex{17, 21}}) EXPECT_FALSE(listed(aops_france, h)) << h.first << "," << h.second;
  // Once France has fallen the invasion still sails from the coast, and
  // Britain's home army inland is no part of France's approach.
  const std::vector<hex> aops_fallen_france = written_list("afrance.txt");
  EXPECT_TRUE(listed(aops_fallen_france, kent));
  for (hex h : {london, hex{12, 9}, hex{10, 10}}) EXPECT_FALSE(listed(aops_fallen_france, h)) << h.first << "," << h.second;
  // Great Britain is an island: it is fought for from across the Channel,
  // while Gibraltar's ring stops at the strait.
  EXPECT_TRUE(listed(iops_britain, normandy));
  EXPECT_FALSE(listed(iops_britain, hex{3, 27})) << "Morocco, across the strait";
  // The places to take, nearest to the key hex first.
  const std::vector<hex> mops = written_list("mops1.txt");
  ASSERT_GT(mops.size(), 2u);
  EXPECT_EQ(mops.front(), paris);
  for (std::size_t i = 2; i < mops.size(); ++i)
    EXPECT_LE(distance(mops[i - 1], paris), distance(mops[i], paris)) << "mops1.txt entry " << i;
}

// East Europe and the USSR are attacked from Poland and East Prussia: the
// army gathered there counts for East Europe two hexes deep and for the
// USSR as its approach; the Soviet border stays in East Europe's facing list,
// since the USSR occupies East Europe from it.
TEST(WorldChecks, TheEastIsAttackedFromPoland) {
  const std::vector<hex> iops_east = written_list("Iops39.txt"), aops_east = written_list("Aops39.txt");
  const std::vector<hex> iops_ussr = written_list("Iops4.txt"), aops_ussr = written_list("Aops4.txt");
  const hex warsaw_road{24, 12}, east_prussia{24, 10}, behind{23, 12}, border_pole{25, 12};
  const hex baltic_coast{26, 7}, eastern_poland{27, 12}, soviet_border{28, 12};
  for (hex h : {warsaw_road, east_prussia, border_pole, soviet_border})
    EXPECT_TRUE(listed(iops_east, h)) << "Iops39 " << h.first << "," << h.second;
  EXPECT_TRUE(listed(aops_east, behind));
  EXPECT_FALSE(listed(aops_east, warsaw_road)) << "a hex is in the facing list or the approach, not both";
  for (hex h : {baltic_coast, eastern_poland, soviet_border})
    EXPECT_TRUE(listed(iops_ussr, h)) << "Iops4 " << h.first << "," << h.second;
  for (hex h : {warsaw_road, east_prussia, border_pole})
    EXPECT_TRUE(listed(aops_ussr, h)) << "Aops4 " << h.first << "," << h.second;
  for (hex h : {baltic_coast, eastern_poland}) EXPECT_FALSE(listed(aops_ussr, h)) << h.first << "," << h.second;
}

TEST(WorldChecks, TheRealWorldPasses) {
  breakage none{"world/places.txt", "#", "#", ""};
  std::string said;
  EXPECT_EQ(run_broken(none, said), 0) << said;
}

}  // namespace
