// Saved games: "mvsave%02d.mvg" in the current directory, a little-endian
// image of the description, the globals, the fleets under construction, the
// nations with their schedules and pool counts, and every hex with its units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int SAVE_DESCRIPTION_BYTES = 180;
constexpr int SAVE_DESCRIPTION_TYPED = 60;  // characters the player may type
// A saved game's file name is kept whole, however long the player named it
// (the longest name a folder holds, and its closing zero): the game saves
// back to the very file it was loaded from.
constexpr int SAVE_FILE_NAME_BYTES = 256;
constexpr int SAVED_GAME_FILES = 100;
// The file size without fleets under construction or units on the map.
constexpr std::size_t SAVED_GAME_BASE_SIZE = 72498;

// No saved game is longer: every counter of the game on the map many times
// over. A file read for loading stops here; the labels of the file lists
// read only the description, scenario and turn at the start.
constexpr std::size_t SAVED_GAME_MOST_BYTES = 4u << 20;
constexpr std::size_t SAVED_GAME_LABEL_BYTES = 208;

// The most free fleet builds play gives a major: set-up one for each 9
// naval factors it has to place (at most 255), each of its three build sets
// 9 more as it arrives, and the computer's level up to 36.
constexpr int MOST_LEVEL_FLEET_BUILDS = 36;
constexpr int MOST_FREE_FLEET_BUILDS = 255 / 9 + 3 * 9 + MOST_LEVEL_FLEET_BUILDS;

// The file last saved or loaded, whether one was, and the description typed
// at the last save (offered again at the next).
extern char save_file_name[SAVE_FILE_NAME_BYTES];
extern std::int32_t save_file_known;
extern char save_description[SAVE_DESCRIPTION_BYTES];

// Every unit of every minor ally comes under its controlling major.
void restore_minor_control();

// Writes the checksum of the file into this program's record, as a save
// does last; a file without the record is left as it is.
void seal_saved_game(std::vector<std::uint8_t>& bytes);
// The file image of the game as it stands, with the description.
std::vector<std::uint8_t> saved_game_bytes(const char* description);
// Checks the whole image first and only then replaces the game with it:
// false, with the reason in `error`, leaves the game untouched.
bool read_saved_game(const std::vector<std::uint8_t>& bytes, std::string& error);
// The checks of read_saved_game alone: the game is left as it stands.
bool saved_game_acceptable(const std::vector<std::uint8_t>& bytes, std::string& error);
