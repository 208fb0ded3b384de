// A test fixture with a fresh graphics kit in the game mode under the
// headless host, and small helpers to look at the page.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Resets the kit and host, sets the game mode (or `mode`).
void reset_kit(int mode = 18);

// FNV-1a checksum of the visible part of a page, for golden values.
std::uint32_t page_checksum(int page = 0);
// The pixel at (x, y) of a page, read directly.
int page_pixel(int x, int y, int page = 0);
// A small area of a page as text: one line per row, one hex digit a pixel
// ('.' for colour 0), for readable expected pictures.
std::string page_picture(int min_x, int max_x, int min_y, int max_y, int page = 0);

class kit_test : public ::testing::Test {
 protected:
  void SetUp() override { reset_kit(); }
};
