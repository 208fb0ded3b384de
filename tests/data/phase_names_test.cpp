// Phase captions: "numphase.txt" and "phasenam.txt" loaded the way the game
// screen loads them, then looked up for every step the turn can be in.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/data/text_files.h"

namespace {

constexpr int max_names = 56;
constexpr std::size_t name_read_limit = 29;  // 30 bytes with the terminator

struct phase_captions {
  std::array<unsigned char, 25 * 20> table{};  // index by sub-mode * 20 + mode
  std::vector<std::string> names;
  std::vector<bool> listed = std::vector<bool>(25 * 20, false);
};

phase_captions load_captions() {
  phase_captions p;
  std::vector<std::string> pairs = read_whole_lines("numphase.txt");
  EXPECT_FALSE(pairs.empty());
  if (pairs.empty()) return p;
  int count = 0;
  EXPECT_EQ(std::sscanf(pairs[0].c_str(), "%d", &count), 1);
  EXPECT_GE(count, 1);
  EXPECT_LE(count, max_names);
  EXPECT_EQ(pairs.size(), static_cast<std::size_t>(count) + 1);
  for (int i = 0; i < count && i + 1 < static_cast<int>(pairs.size()); i++) {
    int mode = -1, sub_mode = -1;
    EXPECT_EQ(std::sscanf(pairs[i + 1].c_str(), "%d %d", &mode, &sub_mode), 2) << pairs[i + 1];
    EXPECT_TRUE(mode >= 0 && mode < 20 && sub_mode >= 0 && sub_mode < 25) << pairs[i + 1];
    if (mode < 0 || mode >= 20 || sub_mode < 0 || sub_mode >= 25) continue;
    EXPECT_FALSE(p.listed[sub_mode * 20 + mode]) << "pair listed twice: " << pairs[i + 1];
    p.table[sub_mode * 20 + mode] = static_cast<unsigned char>(i);
    p.listed[sub_mode * 20 + mode] = true;
  }
  // Each name is read with a limit and loses its last character, which
  // must be the line end, or a letter is lost and the names shift.
  std::vector<std::string> names = read_limited_lines("phasenam.txt", name_read_limit);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(count));
  for (std::string& name : names) {
    EXPECT_EQ(name.back(), '\n') << "caption too long: " << name;
    name.pop_back();
    p.names.push_back(name);
  }
  return p;
}

struct step {
  int mode, sub_mode;
  const char* caption;  // empty: any caption of its own
};

// Every (mode, sub-mode) the turn passes through while the caption is
// drawn; the pushed dialog modes, supply (11) and game over keep the caption
// they find. Where the game also sets a caption itself, the table's caption
// replaces it on the next pass, so the two must agree.
const step steps[] = {
    {1, 0, "SET-UP"}, {2, 0, ""}, {3, 0, ""},
    {4, 0, ""}, {4, 1, ""}, {4, 2, ""}, {4, 3, ""}, {4, 4, ""},
    {5, 1, ""},
    {6, 0, ""}, {6, 1, ""}, {6, 2, ""}, {6, 4, ""}, {6, 5, "CHECK SUPPLY"}, {6, 6, ""}, {6, 7, ""},
    {6, 8, "MURMANSK MOVEMENT"},
    {7, 0, ""}, {7, 1, ""}, {7, 2, ""}, {7, 3, ""}, {7, 4, ""}, {7, 5, ""}, {7, 6, ""}, {7, 7, ""},
    {7, 8, ""}, {7, 9, ""}, {7, 10, ""}, {7, 11, ""}, {7, 12, ""}, {7, 13, ""}, {7, 14, ""},
    {7, 15, ""}, {7, 16, ""}, {7, 17, ""}, {7, 18, ""},
    {7, 19, "ATTRITION COMBAT"}, {7, 20, "ATTRITION COMBAT"}, {7, 21, ""},
    {8, 1, "BUILD UNITS PHASE"}, {8, 2, ""},
    {9, 0, ""}, {9, 1, ""}, {9, 2, ""},
    {10, 0, ""}, {10, 1, ""},
};

TEST(PhaseNames, EveryStepHasItsOwnCaption) {
  phase_captions p = load_captions();
  ASSERT_FALSE(p.names.empty());
  for (const step& s : steps) {
    SCOPED_TRACE("mode " + std::to_string(s.mode) + " sub-mode " + std::to_string(s.sub_mode));
    int index = s.sub_mode * 20 + s.mode;
    EXPECT_TRUE(p.listed[index]) << "falls back to the first caption";
    ASSERT_LT(p.table[index], p.names.size());
    const std::string& caption = p.names[p.table[index]];
    EXPECT_GE(caption.size(), 6u) << caption;
    EXPECT_LE(caption.size(), 22u) << "wider than the caption strip: " << caption;
    if (*s.caption) {
      EXPECT_EQ(caption, s.caption);
    }
  }
}

TEST(PhaseNames, CombatStepsAreNamedForWhatThePlayerDoes) {
  phase_captions p = load_captions();
  ASSERT_FALSE(p.names.empty());
  auto caption = [&](int mode, int sub_mode) { return p.names.at(p.table[sub_mode * 20 + mode]); };
  // Steps a player must tell apart on the caption alone.
  EXPECT_NE(caption(7, 10), caption(7, 18));  // ground combat, exploitation combat
  EXPECT_NE(caption(7, 1), caption(7, 12));   // offensive missions, exploitation missions
  EXPECT_NE(caption(6, 1), caption(6, 4));    // naval movement, ground and air movement
  EXPECT_NE(caption(8, 1), caption(8, 2));    // building, grants
  EXPECT_NE(caption(4, 1), caption(4, 3));    // declarations of war, front options
}

}  // namespace
