// The PNG screenshot shows the page in the palette's colours.
#include <gtest/gtest.h>
#include <png.h>

#include <vector>

#include "platform/gfx.h"
#include "tests/support/game_dir.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/screenshot.h"

namespace {
using screenshot = kit_test;

TEST_F(screenshot, png_holds_the_visible_page_in_its_colours) {
  enter_scratch_game_dir();
  const std::uint8_t red[3] = {63, 0, 0};
  // Full red in six bits is written to the PNG as 255.
  gfx_set_dac(4, 1, red);
  gfx_set_colour(4);
  // The x range comes first, so this is the single pixel at (10, 20).
  gfx_fill_rect(10, 10, 20, 20);
  ASSERT_TRUE(save_screenshot_png("shot.png"));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, "shot.png"));
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  // Row 20, column 10, three bytes a pixel.
  const png_byte* at = &pixels[(20 * 640 + 10) * 3];
  EXPECT_EQ(at[0], 255);
  EXPECT_EQ(at[1], 0);
  EXPECT_EQ(at[2], 0);
  EXPECT_EQ(pixels[0], 0);
  // A directory that does not exist makes saving fail.
  EXPECT_FALSE(save_screenshot_png("no/such/dir/shot.png"));
}
}  // namespace
