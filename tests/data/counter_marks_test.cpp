// The frames and symbols of the generated counters say what the game's
// texts say of them: the outline the prompts call red is red, an airborne
// counter is told from an infantry one by its own mark, and the units a
// defender may choose are marked on counters of every colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "tests/support/game_dir.h"
#include "tests/support/game_harness.h"

namespace {

constexpr int PICTURE_BYTES = 450, ROW_BYTES = 15;
constexpr int RED = 9, BLUE = 12;

std::vector<std::uint8_t> selector_frames() {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / "selectr2.img", std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The colours of a frame's outer ring (its first row and first column).
std::set<int> ring_colours(const std::uint8_t* frame) {
  std::set<int> colours;
  for (int b = 0; b < ROW_BYTES; ++b) {
    colours.insert(frame[b] >> 4);
    colours.insert(frame[b] & 15);
  }
  for (int row = 0; row < 30; ++row) colours.insert(frame[row * ROW_BYTES] >> 4);
  return colours;
}

TEST(CounterMarks, TheSelectedOutlineIsRedAndTheAttentionOutlinePurple) {
  const std::vector<std::uint8_t> frames = selector_frames();
  ASSERT_EQ(frames.size(), 4u * PICTURE_BYTES);
  EXPECT_EQ(ring_colours(frames.data()), (std::set<int>{RED})) << "the red outline of the prompts";
  EXPECT_EQ(ring_colours(frames.data() + 2 * PICTURE_BYTES), (std::set<int>{RED, BLUE}))
      << "purple: red and blue by turns";
}

// Pixels that differ in the symbol's rows (stored bottom row first: the
// canvas rows 3..13 are stored rows 16..26).
int symbol_difference(const std::uint8_t* a, const std::uint8_t* b) {
  int differing = 0;
  for (int row = 16; row <= 26; ++row)
    for (int k = 0; k < ROW_BYTES; ++k) {
      const int i = row * ROW_BYTES + k;
      differing += (a[i] >> 4) != (b[i] >> 4);
      differing += (a[i] & 15) != (b[i] & 15);
    }
  return differing;
}

// The mark on the units a defender may give up stands out on the face of
// every nation's counters: most of its pixels differ from the face.
TEST(CounterMarks, TheDefendersChoiceMarkShowsOnEveryCounterFace) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / "mark.img", std::ios::binary);
  const std::vector<std::uint8_t> marks((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr int MARK_BYTES = 45;  // 10 x 9, two pixels a byte
  ASSERT_EQ(marks.size(), 2u * MARK_BYTES);
  const std::uint8_t* choice = marks.data() + MARK_BYTES;
  // Counter faces: Soviet, American, minor, Axis minor, fleets and air,
  // German, Italian, British, French.
  for (int face : {2, 3, 4, 5, 7, 8, 10, 11, 14}) {
    int drawn = 0, standing_out = 0;
    for (int i = 0; i < MARK_BYTES; ++i)
      for (int colour : {choice[i] >> 4, choice[i] & 15}) {
        if (colour == 0) continue;  // not drawn: the face shows
        ++drawn;
        standing_out += colour != face;
      }
    EXPECT_GE(2 * standing_out, drawn) << "face colour " << face;
  }
}

class counter_marks : public game_test {};

TEST_F(counter_marks, EachNationsAirborneCounterHasItsOwnMark) {
  ASSERT_TRUE(start_headless_game(SCENARIO_CAMPAIGN));
  int compared = 0;
  for (int n = 1; n < NATION_COUNT; ++n) {
    const std::uint8_t *infantry = nullptr, *airborne = nullptr;
    for (const stack_rec* head : nation_table[n].pool)
      if (head && head->kind == KIND_GROUND && head->type && head->type->picture) {
        if (head->type->category == CATEGORY_INFANTRY && !infantry) infantry = head->type->picture;
        if (head->type->category == CATEGORY_AIRBORNE && !airborne) airborne = head->type->picture;
      }
    if (!infantry || !airborne) continue;
    ++compared;
    EXPECT_GE(symbol_difference(infantry, airborne), 20) << "nation " << n;
  }
  EXPECT_GT(compared, 0) << "some nation has both";
  end_headless_game();
}

}  // namespace
