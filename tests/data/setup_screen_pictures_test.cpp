// The set-up screen's background, check-box marks, level arrows and
// scenario pictures with the screen's buttons and labels laid over them as
// the set-up window places them: the frames drawn in the background run
// clear of every button and label. With MORVANE_SCREENSHOTS set to a
// folder the screen is saved there as setup_screen.png.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/gfx.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/screenshot.h"

namespace {

constexpr int x0 = 81, y0 = 128;  // the set-up window's corner

std::vector<std::uint8_t> read_file(const std::string& name) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct box {
  int x0, y0, x1, y1;  // relative to the window
};

const box check_boxes[] = {{12, 27, 31, 46},    {12, 52, 31, 71},    {12, 77, 31, 96},    {12, 102, 31, 121},
                           {65, 168, 84, 187},  {142, 168, 161, 187}, {65, 198, 84, 217}, {142, 198, 161, 217},
                           {155, 308, 175, 329}, {210, 308, 231, 329}, {155, 268, 175, 289}, {210, 268, 231, 289}};
const box arrow_buttons[] = {{371, 168, 392, 188}, {400, 168, 421, 188}, {371, 198, 392, 218}, {400, 198, 421, 218}};
const box text_buttons[] = {{358, 12, 429, 41}, {358, 52, 429, 81}, {358, 91, 429, 120}};
const char* const button_labels[] = {"New Game", "Load Game", "Exit Game"};
const box level_fields[] = {{248, 169, 343, 187}, {248, 199, 343, 217}};
const box scenario_picture = {120, 6, 345, 125};

struct label {
  const char* text;
  int x, y;  // start of the baseline, relative to the window
};
const label labels[] = {{"Choose Scenario", 6, 16}, {"1939", 49, 39},        {"1942", 49, 64},
                        {"1944", 49, 89},           {"Campaign", 48, 114},   {"Choose Opponents", 6, 144},
                        {"Choose Setup Preference", 6, 249}, {"Axis", 19, 181}, {"Axis", 19, 280},
                        {"Allies", 15, 211},        {"Allies", 19, 320},     {"Human", 58, 162},
                        {"Computer", 124, 162},     {"Computer Level", 224, 144}, {"Manual", 154, 262},
                        {"File", 204, 262}};

// The face colour of the set-up screen.
constexpr int face = 13;

// Every pixel of the background under a box is plain face.
void expect_plain_face(const box& b, const std::string& what) {
  int others = 0;
  for (int y = y0 + b.y0; y <= y0 + b.y1; ++y)
    for (int x = x0 + b.x0; x <= x0 + b.x1; ++x) others += page_pixel(x, y) != face;
  EXPECT_EQ(others, 0) << what << " lies over the background's drawing";
}

// The ink box of a label drawn in the set-up font, found on the hidden page.
box label_box(const label& l) {
  gfx_set_page(1);
  gfx_set_colour(0);
  gfx_fill_rect(0, 639, 0, 479);
  gfx_set_colour(15);
  font_justify(-1, -1);
  gfx_move_to(x0 + l.x, y0 + l.y);
  font_draw_text(l.text, static_cast<int>(std::string(l.text).size()));
  box b{9999, 9999, -1, -1};
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (page_pixel(x, y, 1)) b = {std::min(b.x0, x - x0), std::min(b.y0, y - y0), std::max(b.x1, x - x0), std::max(b.y1, y - y0)};
  gfx_set_page(0);
  return b;
}

TEST(SetUpScreenPictures, ButtonsAndLabelsLieOnPlainFace) {
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(generated_game_dir());
  reset_kit();
  ASSERT_EQ(gfx_show_pcx("palette.pcx", 0), 0);
  gfx_move_to(x0, y0);
  ASSERT_EQ(gfx_show_pcx("intro.pcx", GFX_PCX_KEEP_PALETTE | GFX_PCX_AT_POSITION), 0);
  std::vector<std::uint8_t> font = read_file("message.fgf");
  ASSERT_GT(font_load_memory(font.data(), font.size()), 0);
  for (const box& b : check_boxes) expect_plain_face({b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1}, "a check box");
  for (const box& b : arrow_buttons) expect_plain_face(b, "a level arrow");
  for (const box& b : text_buttons) expect_plain_face(b, "an action button");
  for (const box& b : level_fields) expect_plain_face(b, "a level field");
  expect_plain_face(scenario_picture, "the scenario picture");
  std::vector<box> ink;
  for (const label& l : labels) ink.push_back(label_box(l));
  for (std::size_t k = 0; k < ink.size(); ++k) {
    SCOPED_TRACE(labels[k].text);
    ASSERT_LE(ink[k].x0, ink[k].x1);
    expect_plain_face({ink[k].x0 - 1, ink[k].y0 - 1, ink[k].x1 + 1, ink[k].y1 + 1}, "the label");
    // A label beside the scenario picture keeps a clear gap before it.
    constexpr int gap = 4;
    const bool at_picture = ink[k].x1 + gap >= scenario_picture.x0 && ink[k].x0 - gap <= scenario_picture.x1 &&
                            ink[k].y1 >= scenario_picture.y0 && ink[k].y0 <= scenario_picture.y1;
    EXPECT_FALSE(at_picture) << "the label runs up to the scenario picture: x " << ink[k].x0 << ".." << ink[k].x1;
  }

  // The rest of the screen as the window draws it, for people to look at.
  std::vector<std::uint8_t> mark = read_file("checkse2.img"), left = read_file("leftar.img"), right = read_file("rightar.img");
  std::vector<std::uint8_t> scenarios = read_file("scenpic.img");
  for (std::size_t k = 0; k < std::size(check_boxes); ++k) {
    const box& b = check_boxes[k];
    gfx_set_colour(0);
    gfx_draw_box(x0 + b.x0, x0 + b.x1, y0 + b.y0, y0 + b.y1);
    if (k == 0 || k == 4 || k == 6 || k == 8 || k == 10) {
      gfx_move_to(x0 + b.x0 + 3, y0 + b.y0 + 18);
      gfx_put_packed_image(mark.data(), 8, 16);
    }
  }
  for (std::size_t k = 0; k < std::size(arrow_buttons); ++k) {
    const box& b = arrow_buttons[k];
    gfx_set_colour(0);
    gfx_fill_rect(x0 + b.x0, x0 + b.x1, y0 + b.y0, y0 + b.y1);
    gfx_move_to(x0 + b.x0 + 2, y0 + b.y1);
    gfx_put_packed_image(k % 2 ? right.data() : left.data(), 10, 19);
  }
  for (std::size_t k = 0; k < std::size(text_buttons); ++k) {
    const box& b = text_buttons[k];
    gfx_set_colour(0);
    gfx_draw_box(x0 + b.x0, x0 + b.x1, y0 + b.y0, y0 + b.y1);
    font_justify(0, 0);
    gfx_move_to(x0 + (b.x0 + b.x1) / 2, y0 + (b.y0 + b.y1) / 2);
    font_draw_text(button_labels[k], static_cast<int>(std::string(button_labels[k]).size()));
  }
  for (const label& l : labels) {
    font_justify(-1, -1);
    gfx_set_colour(0);
    gfx_move_to(x0 + l.x, y0 + l.y);
    font_draw_text(l.text, static_cast<int>(std::string(l.text).size()));
  }
  gfx_move_to(201, 253);
  gfx_put_block(scenarios.data(), 226, 120);
  font_unload(-1);
  std::filesystem::current_path(previous);
  if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
    EXPECT_TRUE(save_screenshot_png((std::filesystem::path(dir) / "setup_screen.png").c_str()));
  }
}

}  // namespace
