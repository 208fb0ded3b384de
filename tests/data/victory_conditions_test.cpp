// "vic_cond.txt" as the Victory & Objectives screen reads it: for each
// scenario code the 25 lines after the first line starting with that code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/text_files.h"

namespace {

constexpr std::size_t screen_read_limit = 100;
constexpr int block_lines = 25;

// The lines the screen draws for a code; empty when the code is missing.
std::vector<std::string> shown_block(char code) {
  std::vector<std::string> lines = read_limited_lines("vic_cond.txt", screen_read_limit);
  for (std::size_t i = 0; i < lines.size(); i++) {
    if (lines[i].empty() || lines[i][0] != code) continue;
    std::vector<std::string> block;
    for (std::size_t k = i + 1; k < lines.size() && block.size() < block_lines; k++) block.push_back(lines[k]);
    return block;
  }
  return {};
}

bool block_mentions(const std::vector<std::string>& block, const std::string& words) {
  for (const std::string& line : block)
    if (line.find(words) != std::string::npos) return true;
  return false;
}

TEST(VictoryConditions, EveryScenarioCodeHasAWholeBlockOfItsOwn) {
  // Codes: 2 1939, 3 1939 after Free Siberian Transfer, 4 1942, 5 1942
  // after the transfer, 6 1944, 7 campaign, 8 campaign after the transfer.
  for (char code = '2'; code <= '8'; code++) {
    SCOPED_TRACE(std::string("code ") + code);
    std::vector<std::string> block = shown_block(code);
    ASSERT_EQ(block.size(), static_cast<std::size_t>(block_lines));
    for (const std::string& line : block) {
      // A short block would draw the next scenario's marker and text.
      ASSERT_FALSE(line.empty());
      EXPECT_FALSE(line[0] >= '0' && line[0] <= '9') << line;
      EXPECT_EQ(line.back(), '\n') << "cut by the screen's reader: " << line;
    }
    EXPECT_TRUE(block_mentions(block, "Stalemate") || code == '6');
  }
}

// What each block must say for the levels the game computes at the end:
// objective margins over 24/14 in 1939 (the transfer costs the Allies one
// objective), over 13/25 in 1942 (the transfer changes nothing there), the
// turn alone in 1944, and the conquest scores of the campaign.
struct condition {
  char code;
  const char* words;
};

const condition conditions[] = {
    {'2', "Axis margin: objectives over 24"},   {'2', "Allied margin: objectives over 14"},
    {'3', "Axis margin: objectives over 24"},   {'3', "Allied margin: objectives over 15"},
    {'4', "Axis margin: objectives over 13"},   {'4', "Allied margin: objectives over 25"},
    {'5', "Axis margin: objectives over 13"},   {'5', "Allied margin: objectives over 25"},
    {'6', "Winter 1944 or earlier: Allied Decisive"},
    {'6', "Spring 1945: Allied Tactical"},      {'6', "Summer 1945: Allied Marginal"},
    {'6', "Fall 1945: Axis Marginal"},          {'6', "Winter 1945: Axis Tactical"},
    {'6', "Spring 1946: Axis Decisive"},
    {'6', "no Stalemate"},
    {'7', "by Summer 1944: three"},             {'7', "by Winter 1944: two"},
    {'7', "over 27 objectives"},                {'7', "Winter 1943"},
    {'8', "by Spring 1944: three"},             {'8', "by Fall 1944: two"},
    {'8', "over 27 objectives"},                {'8', "Winter 1943"},
};

TEST(VictoryConditions, BlocksStateTheConditionsTheGameApplies) {
  for (const condition& c : conditions) {
    std::vector<std::string> block = shown_block(c.code);
    EXPECT_TRUE(block_mentions(block, c.words)) << "code " << c.code << " should say \"" << c.words << "\"";
  }
}

}  // namespace
