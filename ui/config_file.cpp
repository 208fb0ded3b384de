/*
 * Loads a whole text file into memory and answers section, key and number lookups over it.
 * config_find_section records where the body of a "[name]" section starts, config_find_key
 * searches that body up to the next '[' and records where the value begins, and config_next_number
 * reads a comma-separated list from there, keeping its place in list_cursor. The calls go in that
 * order, since each reads the offsets the one before stored.
 */
#include "ui/config_file.h"

#include <cstdio>
#include <cstring>

#include "platform/dos.h"

namespace {

// Zero bytes kept after the file's text; the file size is capped so that size plus this still fits
// a 32-bit signed length.
const int spare_bytes = 1024;
const int longest_item = 31;

bool line_end(char c) { return c == '\r' || c == '\n'; }
bool blank(char c) { return c == ' ' || c == '\t'; }

// Past the end of the text it returns '\0', so scanners can stop on it without their own bounds
// test.
char at(const config_file_rec* config, std::int32_t offset) {
  return offset < config->length ? config->text[static_cast<std::size_t>(offset)] : '\0';
}

// Offset of the first '[' at or after `from`, or the end of the text.
std::int32_t section_end(const config_file_rec* config, std::int32_t from) {
  while (from < config->length && at(config, from) != '[') from++;
  return from;
}

bool matches_at(const config_file_rec* config, std::int32_t offset, const char* text, std::int32_t limit) {
  std::int32_t n = static_cast<std::int32_t>(std::strlen(text));
  if (n == 0 || offset + n > limit) return false;
  return std::memcmp(config->text.data() + offset, text, static_cast<std::size_t>(n)) == 0;
}

// Offset of the first byte after the line holding `offset`.
std::int32_t next_line(const config_file_rec* config, std::int32_t offset) {
  while (offset < config->length && !line_end(at(config, offset))) offset++;
  // Steps over "\r\n", a lone '\r' or a lone '\n'; at the end of the text the result is the
  // length.
  if (at(config, offset) == '\r') offset++;
  if (at(config, offset) == '\n') offset++;
  return offset;
}

bool read_whole_file(std::FILE* file, config_file_rec* config) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  long size = std::ftell(file);
  if (size < 0 || size > 0x7fffffffL - spare_bytes) return false;
  if (std::fseek(file, 0, SEEK_SET) != 0) return false;
  config->capacity = static_cast<std::int32_t>(size) + spare_bytes;
  config->text.assign(static_cast<std::size_t>(config->capacity), '\0');
  if (std::fread(config->text.data(), 1, static_cast<std::size_t>(size), file) != static_cast<std::size_t>(size))
    return false;
  config->length = static_cast<std::int32_t>(size);
  return true;
}

}  // namespace

// Clears the record and keeps the name, then loads the whole file; on any failure the record is
// cleared again, name included, and 0 is returned.
int config_open(config_file_rec* config, const char* file_name) {
  *config = config_file_rec{};
  std::snprintf(config->file_name, sizeof config->file_name, "%s", file_name);
  std::FILE* file = dos_fopen(file_name, "rb");
  if (!file) return 0;
  bool ok = read_whole_file(file, config);
  std::fclose(file);
  if (!ok) {
    *config = config_file_rec{};
    return 0;
  }
  return 1;
}

int config_close(config_file_rec* config) {
  config->text.clear();
  config->text.shrink_to_fit();
  config->length = 0;
  config->capacity = 0;
  return 1;
}

// Takes the first "[name]" anywhere in the text and points section_offset at the line after it,
// clearing value and list_cursor: in "[Game]\r\nLevel=3" the ']' is at 5 and section_offset
// becomes 8.
int config_find_section(config_file_rec* config, const char* name) {
  std::int32_t n = static_cast<std::int32_t>(std::strlen(name));
  for (std::int32_t i = 0; i + n + 1 < config->length; i++) {
    if (at(config, i) != '[') continue;
    if (n > 0 && std::memcmp(config->text.data() + i + 1, name, static_cast<std::size_t>(n)) != 0) continue;
    if (at(config, i + 1 + n) != ']') continue;
    config->found_at = i;
    config->section_offset = next_line(config, i);
    config->value = -1;
    config->list_cursor = -1;
    return 1;
  }
  return 0;
}

// Searches from section_offset up to the next '[' for the first place the key's text appears, not
// only at line starts, then looks for '=' on that line: "Level = 3" puts value just after '='.
// With no '=' value is -1, yet 1 is still returned.
int config_find_key(config_file_rec* config, const char* key) {
  std::int32_t limit = section_end(config, config->section_offset);
  for (std::int32_t i = config->section_offset; i < limit; i++) {
    if (!matches_at(config, i, key, limit)) continue;
    std::int32_t p = i + static_cast<std::int32_t>(std::strlen(key));
    while (p < config->length && at(config, p) != '=' && !line_end(at(config, p))) p++;
    config->found_at = i;
    config->value = at(config, p) == '=' ? p + 1 : -1;
    config->list_cursor = -1;
    return 1;
  }
  return 0;
}

// Accepts one to eight hex digits; anything else gives -1.
long parse_hex(const char* text) {
  std::size_t n = std::strlen(text);
  if (n < 1 || n > 8) return -1;
  long result = 0;
  for (std::size_t i = 0; i < n; i++) {
    int digit = hex_digit(text[i]);
    if (digit < 0) return -1;
    result = result * 16 + digit;
  }
  return result;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

namespace {

// A decimal item: an optional sign and one to nine digits.
bool parse_decimal(const char* text, long* number) {
  // At most nine digits, so the value never passes 999999999; on failure number is left untouched.
  const char* p = text;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') p++;
  if (*p == '\0' || std::strlen(p) > 9) return false;
  long result = 0;
  for (; *p; p++) {
    if (*p < '0' || *p > '9') return false;
    result = result * 10 + (*p - '0');
  }
  *number = negative ? -result : result;
  return true;
}

}  // namespace

// Reads from list_cursor once set, else from value. An item runs to a blank, comma or line end;
// blanks and one comma after it are consumed and the cursor saved before parsing, so "3, 0x1F,-2"
// yields 3, 31 and -2, then 0 at the line end. Any item whose second character is 'x' is read as
// hex.
int config_next_number(config_file_rec* config, long* number) {
  std::int32_t p = config->list_cursor >= 0 ? config->list_cursor : config->value;
  if (p < 0) return 0;
  while (p < config->length && blank(at(config, p))) p++;
  if (p >= config->length || line_end(at(config, p))) return 0;
  char item[longest_item + 1];
  int n = 0;
  while (p < config->length && !line_end(at(config, p)) && at(config, p) != ',' && !blank(at(config, p))) {
    if (n == longest_item) return 0;
    item[n++] = at(config, p++);
  }
  item[n] = '\0';
  if (n == 0) return 0;
  while (p < config->length && blank(at(config, p))) p++;
  if (at(config, p) == ',') p++;
  config->list_cursor = p;
  if (n >= 2 && item[1] == 'x') {
    long value = parse_hex(item + 2);
    if (value < 0) return 0;
    *number = value;
    return 1;
  }
  return parse_decimal(item, number) ? 1 : 0;
}

// Uses the section found last and returns the first number after the key's '='.
int config_get_number(config_file_rec* config, const char* key, long* number) {
  return config_find_key(config, key) && config_next_number(config, number) ? 1 : 0;
}
