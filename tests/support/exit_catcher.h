// Catching the game's one way out (dos_exit) in a test.
#pragma once

#include <functional>
#include <optional>

// Runs `body`; when it ends the program through dos_exit, returns the exit
// status instead of leaving, else nothing.
std::optional<int> run_catching_exit(const std::function<void()>& body);
