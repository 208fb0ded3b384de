// The fixed game data read from the current directory: the hex map, the
// counter catalogue with its pictures, and the small picture sets of the
// map and panel drawers; and the release of everything at the end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// Stops the game with "The file <name> <what>.", the file's fault.
[[noreturn]] void refuse_file(const char* name, const char* what);
// The whole contents of a file of at most `most` bytes, the longest its
// kind of file can be; fatal 10 with the name when it is missing or not a
// plain file (a pipe, a device, a folder), and an empty or longer file
// stops the game naming it. Every game file the game cannot do without is
// read so.
std::vector<std::uint8_t> read_file_or_fail(const char* name, std::size_t most);
// Reads `count` pictures of `size` bytes from the start of a picture file
// into newly allocated blocks (fatal 10 when missing, 11 on allocation);
// a file too short for them stops the game with a clear message.
void read_picture_file(const char* name, std::uint8_t** pictures, int count, int size);

// Allocates the 51 x 40 hexes zeroed (fatal 13 and 14); hex_map is set
// only once every column is there.
void allocate_hex_map();
// "binmap.bin": fatal 13 and 14 on allocation, 10 when missing, 15 when a
// column cannot be read whole.
void load_hex_map();
// The hexes of an allocated map from the bytes of "binmap.bin", refused as
// load_hex_map refuses them.
void read_hex_map(const std::vector<std::uint8_t>& bytes);
// "counter.bin" and the pictures that go with it.
void load_counter_catalogue();
// Releases what load_counter_catalogue made, and nothing else.
void free_counter_catalogue();
// Releases everything the game model allocated, each block filled with 0x55
// (the screen lets go of its part first: free_game_and_screen_data).
void free_game_data();

// Pictures kept for the whole game.
constexpr int DIGIT_IMAGE_BYTES = 7;
constexpr int BOX_NUMBER_BYTES = 333;
constexpr int MARK_IMAGE_BYTES = 45;
constexpr int FLAG_IMAGE_BYTES = 1120;
constexpr int SELECTOR_IMAGE_BYTES = 648;
constexpr int HEX_FRAME_BYTES = 441;
constexpr int STACK_COUNT_BYTES = 28;
constexpr int BANNER_FRAME_BYTES = 1540;
constexpr int SPECIAL_HEX_BYTES = 1792;  // 28 x 64 pixels

extern std::uint8_t* movement_digit_images[7];
extern std::uint8_t* box_number_images[10];
extern std::uint8_t* stack_image;
extern std::uint8_t* selector_images[4];
extern std::uint8_t* mark_images[2];
extern std::uint8_t* flag_images[6];  // majors 1..6 at index nation - 1
extern std::uint8_t* selector_image;
extern std::uint8_t* hex_frame_image;
extern std::uint8_t* stack_count_images[8][7];
extern std::uint8_t* banner_frames[6];  // filled later from ".tur" files
// The last special-hex or Vichy picture read.
extern std::uint8_t* special_hex_picture;

// Pictures read while drawing. Index 1..5 (or above 5 for the second file)
// of the Vichy pictures for the current map style; index 1..12 of the
// special-hex pictures. An index out of range reads nothing and returns
// null; otherwise the picture in special_hex_picture is returned.
std::uint8_t* load_vichy_hex_picture(int index);
std::uint8_t* load_special_hex_picture(int index);
// Reads two 450-byte pictures of "swcounts.img" into the pair, and with a
// count of 5 the next two over them.
void load_sw_counter_images(std::uint8_t* first, std::uint8_t* second, int count);
