// The generated fonts as the game's font loader reads them: every font
// loads, shares one baseline, and is no taller than the lines the screens
// space it on.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/font.h"
#include "tests/support/game_dir.h"

namespace {

std::vector<std::uint8_t> read_file(const std::string& name) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct font_case {
  const char* file;
  int tallest;  // rows the screens leave for one line
};

const font_case fonts[] = {
    {"small11.fgf", 8},    // hex text and panel lines 8 pixels apart
    {"block05.fgf", 8},    // victory conditions, 8 apart
    {"simple09.fgf", 10},  // status screens' body text, 10 apart
    {"clasic12.fgf", 13},  // the message line: top at y 1 in the strip y 0..13
    {"message.fgf", 25},   // dialog lines 25 apart
    {"fixmess.fgx", 25},
    {"morvan.fgf", 8},    // the BRP summary, 8 apart
    {"regal18.fgf", 20},
    {"conq18.fgf", 24},
};

// Ink of glyph c in row `row_from_bottom` (the loader keeps rows bottom first).
bool row_has_ink(const font_rec& f, char c, int row_from_bottom) {
  int i = c - 32;
  int bytes = f.bytes_per_row[i];
  for (int b = 0; b < bytes; ++b)
    if (f.glyphs[i][static_cast<std::size_t>(row_from_bottom * bytes + b)]) return true;
  return false;
}

TEST(FontFiles, EveryFontLoadsByNameFromTheGameDirectory) {
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(generated_game_dir());
  for (const font_case& c : fonts) {
    int handle = font_load(c.file);
    EXPECT_GT(handle, 0) << c.file;
    EXPECT_EQ(font_current(), handle) << c.file;
  }
  // The name the year-start screen spells with a capital finds the same file.
  EXPECT_GT(font_load("Regal18.fgf"), 0);
  font_unload(-1);
  std::filesystem::current_path(before);
}

TEST(FontFiles, LettersStandOnOneBaselineAndFitTheirLines) {
  for (const font_case& c : fonts) {
    SCOPED_TRACE(c.file);
    std::vector<std::uint8_t> bytes = read_file(c.file);
    font_rec f;
    ASSERT_TRUE(font_parse(bytes.data(), bytes.size(), &f));
    EXPECT_LE(f.max_height, c.tallest);
    // The baseline is `descent` rows above the bottom: capitals, figures and
    // lower case without descenders all end on the row just above it.
    for (char letter : {'A', 'H', 'x', 'o', '0', '7', 'm'}) {
      EXPECT_TRUE(row_has_ink(f, letter, f.descent)) << letter;
      for (int row = 0; row < f.descent; ++row) EXPECT_FALSE(row_has_ink(f, letter, row)) << letter;
    }
    // Descenders reach below it, so the descent is not zero.
    EXPECT_GT(f.descent, 0);
    EXPECT_TRUE(row_has_ink(f, 'g', f.descent - 1));
  }
}

TEST(FontFiles, ASpaceAndEveryPrintableCharacterHaveWidth) {
  for (const font_case& c : fonts) {
    SCOPED_TRACE(c.file);
    std::vector<std::uint8_t> bytes = read_file(c.file);
    font_rec f;
    ASSERT_TRUE(font_parse(bytes.data(), bytes.size(), &f));
    for (int ch = 32; ch < 127; ++ch) EXPECT_GT(f.widths[ch - 32], 0) << ch;
  }
}

// The fixed font lines up the columns of the developer reports' tables.
TEST(FontFiles, TheFixedFontHasOneWidthForEveryCharacter) {
  std::vector<std::uint8_t> bytes = read_file("fixmess.fgx");
  font_rec f;
  ASSERT_TRUE(font_parse(bytes.data(), bytes.size(), &f));
  for (int ch = 33; ch < 127; ++ch) EXPECT_EQ(f.widths[ch - 32], f.widths[0]) << static_cast<char>(ch);
}

}  // namespace
