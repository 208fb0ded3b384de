// The intro's animations played by the game's own animation player, as the
// intro plays them: one frame at a time at the intro's positions in the
// 640 x 480 256-colour mode.  With MORVANE_SCREENSHOTS set to a folder, the
// last frame of each is saved there (korrin.png, mvintro.png).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/screenshot.h"

namespace {

std::vector<std::uint8_t> read_file(const std::string& name) {
  std::ifstream in(std::filesystem::path(generated_game_dir()) / name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct animation_case {
  const char* file;
  int x, y;        // the intro's position for it
  int frame_limit;  // the intro stops after this many frames
  bool closing;     // "Hit any key to Start" is written under it
};

// The first animation is played up to 200 frames, the closing one up to 50,
// which then stays on screen above "Hit any key to Start" (centred on y 430).
const animation_case animations[] = {
    {"korrin.flc", 155, 150, 200, false},
    {"mvintro.flc", 155, 120, 50, true},
};

TEST(IntroAnimation, EveryFramePlaysAndTheWholeAnimationFitsItsPlace) {
  for (const animation_case& a : animations) {
    SCOPED_TRACE(a.file);
    reset_kit(GFX_MODE_INTRO);
    std::vector<std::uint8_t> bytes = read_file(a.file);
    gfx_flic_context flic;
    ASSERT_EQ(gfx_flic_open_memory(bytes.data(), bytes.size(), &flic), 0);
    // Inside the screen, centred across it, and clear of the closing line.
    EXPECT_EQ(a.x + flic.width / 2, 320);
    EXPECT_LE(a.y + flic.height, 420);

    int frames = 0, left = flic.frames_left;
    gfx_move_to(a.x, a.y);
    while (left > 0 && frames < a.frame_limit) {
      int now = gfx_flic_play(&flic, 1, GFX_FLIC_NO_WAIT | GFX_FLIC_AT_POSITION);
      ASSERT_EQ(now, left - 1) << "frame " << frames << " did not play";
      left = now;
      ++frames;
    }
    EXPECT_EQ(left, 0) << "the intro stops before the animation's end";

    // The last frame fills exactly its rectangle, in many colours of a
    // palette that is not black.
    std::set<int> colours;
    for (int y = a.y; y < a.y + flic.height; ++y)
      for (int x = a.x; x < a.x + flic.width; ++x) colours.insert(page_pixel(x, y));
    EXPECT_GE(colours.size(), 16u);
    EXPECT_EQ(page_pixel(a.x - 1, a.y + 10), 0);
    EXPECT_EQ(page_pixel(a.x + flic.width, a.y + 10), 0);
    std::uint8_t dac[256 * 3];
    gfx_get_dac(0, 256, dac);
    int brightest = 0;
    for (int colour : colours) brightest = std::max({brightest, int(dac[colour * 3]), int(dac[colour * 3 + 1])});
    EXPECT_GE(brightest, 50) << "the title must show bright on the dark ground";
    // The intro writes "Hit any key to Start" under the closing animation in
    // colour 22 of the animation's palette, on black.
    if (a.closing) {
      EXPECT_GE(std::max({dac[66], dac[67], dac[68]}), 48);
    }
    if (const char* dir = std::getenv("MORVANE_SCREENSHOTS")) {
      std::string name = std::filesystem::path(a.file).stem().string() + ".png";
      EXPECT_TRUE(save_screenshot_png((std::filesystem::path(dir) / name).c_str()));
    }
  }
}

}  // namespace
