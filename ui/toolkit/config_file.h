// Reader and editor of INI-style settings files held whole in memory
// ("hmiset.cfg"; the game itself only reads it).
//
// A section starts at a line holding its name between '[' and ']'; an item is
// a line "key = value", where a value may be a list of items separated by
// commas. Numbers are decimal, or hexadecimal when the item's second character
// is 'x' (0x10). Names and keys compare case-sensitively. Lines end with CR LF
// in the shipped file; a file whose lines end with LF alone reads the same.
#pragma once

#include <cstdint>
#include <vector>

struct config_file_rec {
  bool modified = false;         // set by every edit; closing writes the file back
  char file_name[128] = {};
  std::vector<char> text;        // the whole file
  std::int32_t length = 0;       // bytes of text in use
  std::int32_t capacity = 0;     // file size + 1024
  std::int32_t section_offset = 0;  // first line after the current section's header
  std::int32_t found_at = -1;       // header or key found last, -1 none
  std::int32_t value = -1;          // start of the current key's value, -1 none
  std::int32_t list_cursor = -1;    // where the next list item starts, -1 at the value's start
  std::int32_t line_cursor = -1;    // the next raw line of the current section, -1 at its end
};

// Reads the whole file; 1, or 0 when it cannot be opened or read whole.
int config_open(config_file_rec* config, const char* file_name);
// Writes the text back when it was edited, then releases it (in any case);
// 0 when the file could not be written (the old file is then untouched).
int config_close(config_file_rec* config);
// 1 when a header "[name]" is found; it becomes the current section.
int config_find_section(config_file_rec* config, const char* name);
// 1 when the key occurs in the current section; it becomes the current key.
int config_find_key(config_file_rec* config, const char* key);
// Reads the next list item of the current value as a number; 1, or 0 when the
// value is exhausted, empty or the item is not a number.
int config_next_number(config_file_rec* config, long* number);
// config_find_key, then config_next_number.
int config_get_number(config_file_rec* config, const char* key, long* number);
// Copies the next list item of the current value (up to a comma or the line's
// end, blanks around it dropped, cut to size - 1 characters); 1, or 0 when
// the value is exhausted or there is none.
int config_next_string(config_file_rec* config, char* buffer, int size);
// Copies the next raw line of the current section (leading blanks dropped,
// cut to size - 1 characters); 0 at the section's end, a header or an empty line.
int config_next_line(config_file_rec* config, char* buffer, int size);
// config_find_key, then config_next_string.
int config_get_string(config_file_rec* config, const char* key, char* buffer, int size);
// 1 when the key's first item is "YES" in any case.
int config_is_yes(config_file_rec* config, const char* key);
// The value of one to eight hexadecimal digits; -1 for any other text.
long parse_hex(const char* text);
// 0..15 for '0'..'9', 'A'..'F', 'a'..'f', else -1.
int hex_digit(char c);
