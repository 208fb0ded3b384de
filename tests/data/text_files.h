// Reading the generated text files the way the game's readers do.
#pragma once

#include <string>
#include <vector>

// The whole file, or an empty string when it cannot be read.
std::string read_game_file(const std::string& name);

// The file cut into the pieces a line reader with a limit of `limit`
// characters (line end included) returns one by one: a longer line comes
// back in several pieces, each counting as a line of its own.
std::vector<std::string> read_limited_lines(const std::string& name, std::size_t limit);

// The file's lines without their line ends.
std::vector<std::string> read_whole_lines(const std::string& name);
