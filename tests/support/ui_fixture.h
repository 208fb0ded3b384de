// A test of the user interface: a scratch copy of the game directory as the
// current directory, a fresh kit in the game mode under the headless host,
// the toolkit's fonts loaded, no windows, no dialog and an empty input queue.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Frees every window (parked lists too), empties the input queue and clears
// the dialog state and the replay flag.
void reset_toolkit();

// Runs `body` each time the headless host pumps (the game polls input or
// waits), until `body` returns true; then no more.
void on_next_pumps(std::function<bool()> body);

// Writes the picture to $MORVANE_SCREENSHOT_DIR/<name>.png when that is set.
void keep_screenshot(const std::string& name);

class ui_test : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
};
