// Where the generated game files are, and a scratch directory for tests
// that run the game in its own working directory.
#pragma once
#include <string>

// The generated game directory of this build.
const std::string& generated_game_dir();

// Makes a fresh empty directory under the system's temporary directory,
// fills it with a copy of every generated game file and changes into it.
// Returns its path. Saves and work files a test writes stay there.
std::string enter_scratch_game_dir();
