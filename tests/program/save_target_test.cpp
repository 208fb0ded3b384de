// The runner's --save replaces only a saved game: what else stands at the
// name is left as it is, and the runner says so and stops with status 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/game_dir.h"
#include "tests/support/shell_run.h"

namespace fs = std::filesystem;

namespace {

TEST(SaveTarget, APipeAtTheNameIsLeftAndTheRunnerStops) {
  const fs::path folder = fs::temp_directory_path() / ("morvane-save-target-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path pipe = folder / "game.mvg";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  run_end end = run_shell("env -C '" + generated_game_dir() + "' " + MORVANE_BINARY +
                          " --computer-game 1939 --allies 5 --axis 5 --seed 3 --max-turn 2 --save '" +
                          pipe.string() + "'");
  EXPECT_EQ(end.status, 1) << end.printed;
  EXPECT_THAT(end.printed, ::testing::HasSubstr("Could not write the saved game '" + pipe.string() +
                                                "': something other than a file stands there"));
  EXPECT_TRUE(fs::is_fifo(pipe));
  fs::remove_all(folder);
}

}  // namespace
