// The sound samples: every file the game plays is in the game directory as
// headerless 8-bit unsigned mono at 11025 samples a second, short, starting
// and ending in silence so that stopping one for the next never clicks, and
// loud enough to hear without clipping.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/game_dir.h"

namespace {

constexpr double RATE = 11025;

struct sample_case {
  const char* name;
  double longest_seconds;  // a replayed turn plays many of these
};

// Clicks answer every button and map click; announcements may be longer.
const sample_case samples[] = {
    {"mvbut.raw", 0.1},      {"goodclck.raw", 0.1},  {"badclick.raw", 0.3},  {"noscroll.raw", 0.15},
    {"map.raw", 0.4},        {"chart.raw", 0.4},     {"rawchrt.raw", 1.0},   {"krintro.raw", 3.5},
    {"heil.raw", 2.5},       {"fire.raw", 1.5},      {"allies.raw", 2.5},    {"axis.raw", 2.5},
    {"surren.raw", 2.5},     {"assembly.raw", 2.0},  {"naval.raw", 1.5},     {"move.raw", 1.0},
    {"air.raw", 1.5},        {"explode.raw", 1.0},   {"explode1.raw", 1.0},  {"explode2.raw", 1.0},
    {"explode3.raw", 1.0},   {"gwar.raw", 2.0},      {"russia.raw", 2.0},    {"build.raw", 1.0},
    {"cash.raw", 1.0},       {"yss.raw", 1.5},       {"winter.raw", 2.0},    {"turn1.raw", 1.2},
    {"warning.raw", 1.0},    {"us.raw", 2.0},
};

std::vector<std::uint8_t> read_sample(const std::string& name) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SoundSamples, EverySampleIsShortAndStartsAndEndsInSilence) {
  for (const sample_case& c : samples) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> s = read_sample(c.name);
    ASSERT_GT(s.size(), 0.02 * RATE);
    EXPECT_LE(s.size(), c.longest_seconds * RATE);
    // Unsigned 8-bit: silence is 128.
    EXPECT_NEAR(s.front(), 128, 1);
    EXPECT_NEAR(s.back(), 128, 1);
  }
}

TEST(SoundSamples, EverySampleIsAudibleUnclippedAndCentred) {
  for (const sample_case& c : samples) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> s = read_sample(c.name);
    ASSERT_FALSE(s.empty());
    double sum = 0, power = 0;
    int peak = 0;
    for (std::uint8_t v : s) {
      int d = v - 128;
      sum += d;
      power += d * d;
      peak = std::max(peak, std::abs(d));
    }
    double mean = sum / static_cast<double>(s.size());
    double rms = std::sqrt(power / static_cast<double>(s.size()));
    EXPECT_LT(std::fabs(mean), 2.0) << "off centre: a signed sample read as unsigned shows here";
    EXPECT_GE(peak, 40) << "too quiet";
    EXPECT_LT(peak, 127) << "clipped";
    EXPECT_GT(rms, 4.0) << "mostly silence";
  }
}

// The game names the Soviet sample in two spellings; file names are looked
// up without regard to case, so one file serves both.
TEST(SoundSamples, OneFileServesBothSpellingsOfTheSovietSample) {
  bool lower = false, capital = false;
  for (const auto& entry : std::filesystem::directory_iterator(generated_game_dir())) {
    std::string name = entry.path().filename().string();
    lower |= name == "russia.raw";
    capital |= name == "Russia.raw";
  }
  EXPECT_TRUE(lower);
  EXPECT_FALSE(capital) << "two files whose names differ only in case make the lookup ambiguous";
}

}  // namespace
