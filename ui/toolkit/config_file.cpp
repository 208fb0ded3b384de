/*
 * Holds a settings file in memory and reads items from it. config_open loads the whole file with
 * 1024 spare bytes for edits. config_find_section sets section_offset and line_cursor.
 * config_find_key, searching within that section, sets found_at and value. config_next_number and
 * config_next_string then walk the comma-separated items of the value through list_cursor, while
 * config_next_line walks whole lines of the section. config_close writes the text back only when
 * it was modified, and it always frees the buffer.
 */
#include "ui/toolkit/config_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <strings.h>

#include "platform/dos.h"
#include "ui/toolkit/config_text.h"

namespace {

// Room for edits to grow the text: capacity is length + 1024.
const int spare_bytes = 1024;
// Items longer than 31 characters are refused by config_next_number and cut short by
// config_is_yes.
const int longest_item = 31;


// An empty text never matches, and the comparison may not run past `limit`.
bool matches_at(const config_file_rec* config, std::int32_t offset, const char* text, std::int32_t limit) {
  std::int32_t n = static_cast<std::int32_t>(std::strlen(text));
  if (n == 0 || offset + n > limit) return false;
  return std::memcmp(config->text.data() + offset, text, static_cast<std::size_t>(n)) == 0;
}


// A settings file holds a few sections of short items.
constexpr std::size_t CONFIG_FILE_MOST_BYTES = 64 * 1024;

bool read_whole_file(const char* file_name, config_file_rec* config) {
  std::vector<std::uint8_t> bytes;
  if (!dos_read_file(file_name, &bytes, CONFIG_FILE_MOST_BYTES)) return false;
  config->length = static_cast<std::int32_t>(bytes.size());
  config->capacity = config->length + spare_bytes;
  // The buffer is zero-filled past the file's end, up to capacity.
  config->text.assign(static_cast<std::size_t>(config->capacity), '\0');
  std::copy(bytes.begin(), bytes.end(), config->text.begin());
  return true;
}

}  // namespace

int config_open(config_file_rec* config, const char* file_name) {
  *config = config_file_rec{};
  std::snprintf(config->file_name, sizeof config->file_name, "%s", file_name);
  if (!read_whole_file(file_name, config)) {
    *config = config_file_rec{};
    return 0;
  }
  return 1;
}

int config_close(config_file_rec* config) {
  // An unmodified file counts as written without touching the disk.
  bool written = !config->modified ||
                 write_file_atomically(config->file_name, config->text.data(), static_cast<std::size_t>(config->length));
  config->modified = false;
  config->text.clear();
  config->text.shrink_to_fit();
  config->length = 0;
  config->capacity = 0;
  return written ? 1 : 0;
}

int config_find_section(config_file_rec* config, const char* name) {
  std::int32_t n = static_cast<std::int32_t>(std::strlen(name));
  // The name must follow the '[' directly, with ']' right after it, and the match is
  // case-sensitive. The first such header wins. An empty name matches "[]".
  for (std::int32_t i = 0; i + n + 1 < config->length; i++) {
    if (at(config, i) != '[') continue;
    if (n > 0 && std::memcmp(config->text.data() + i + 1, name, static_cast<std::size_t>(n)) != 0) continue;
    if (at(config, i + 1 + n) != ']') continue;
    config->found_at = i;
    // The section body starts on the line after the header.
    config->section_offset = next_line(config, i);
    config->line_cursor = config->section_offset;
    config->value = -1;
    config->list_cursor = -1;
    return 1;
  }
  return 0;
}

int config_find_key(config_file_rec* config, const char* key) {
  // The key is matched at any offset inside the current section, and the first occurrence is
  // taken.
  std::int32_t limit = section_end(config, config->section_offset);
  for (std::int32_t i = config->section_offset; i < limit; i++) {
    if (!matches_at(config, i, key, limit)) continue;
    std::int32_t p = i + static_cast<std::int32_t>(std::strlen(key));
    while (p < config->length && at(config, p) != '=' && !line_end(at(config, p))) p++;
    config->found_at = i;
    // value is -1 when no '=' follows the key on its line.
    config->value = at(config, p) == '=' ? p + 1 : -1;
    config->list_cursor = -1;
    return 1;
  }
  return 0;
}

// Takes 1 to 8 hexadecimal digits with no prefix. For example, "1F" gives 31. An empty, longer or
// non-hexadecimal text gives -1.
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
  const char* p = text;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') p++;
  // At most nine digits keeps the value within a 32-bit long. A sign alone fails. For example,
  // "-42" gives -42.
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

namespace {

// Where the next list item starts (blanks skipped), or -1 when the value is
// exhausted or there is none.
std::int32_t next_item_start(const config_file_rec* config) {
  // Continues from list_cursor once an item has been read, and otherwise starts at the key's
  // value.
  std::int32_t p = config->list_cursor >= 0 ? config->list_cursor : config->value;
  if (p < 0) return -1;
  while (p < config->length && blank(at(config, p))) p++;
  if (p >= config->length || line_end(at(config, p))) return -1;
  return p;
}

// Moves the list cursor past the blanks and the one comma after an item.
void pass_separator(config_file_rec* config, std::int32_t p) {
  while (p < config->length && blank(at(config, p))) p++;
  // Only one comma is passed, so in "1,,2" the second item is empty, and config_next_number fails
  // on it.
  if (at(config, p) == ',') p++;
  config->list_cursor = p;
}

}  // namespace

int config_next_number(config_file_rec* config, long* number) {
  std::int32_t p = next_item_start(config);
  if (p < 0) return 0;
  char item[longest_item + 1];
  int n = 0;
  while (p < config->length && !line_end(at(config, p)) && at(config, p) != ',' && !blank(at(config, p))) {
    // An item too long for the buffer fails without moving the cursor.
    if (n == longest_item) return 0;
    item[n++] = at(config, p++);
  }
  item[n] = '\0';
  if (n == 0) return 0;
  pass_separator(config, p);
  // A hexadecimal item is recognised only by its second character being 'x'. For example, "0x1F"
  // gives 31.
  if (n >= 2 && item[1] == 'x') {
    long value = parse_hex(item + 2);
    if (value < 0) return 0;
    *number = value;
    return 1;
  }
  return parse_decimal(item, number) ? 1 : 0;
}

int config_get_number(config_file_rec* config, const char* key, long* number) {
  return config_find_key(config, key) && config_next_number(config, number) ? 1 : 0;
}

int config_next_string(config_file_rec* config, char* buffer, int size) {
  std::int32_t p = next_item_start(config);
  if (p < 0 || size < 1) return 0;
  int n = 0;
  // A string item runs to the next comma or the line's end, so it may contain blanks. Text beyond
  // size - 1 is dropped, but the cursor still passes the whole item.
  for (; p < config->length && !line_end(at(config, p)) && at(config, p) != ','; p++)
    if (n < size - 1) buffer[n++] = at(config, p);
  while (n > 0 && blank(buffer[n - 1])) n--;
  buffer[n] = '\0';
  pass_separator(config, p);
  return 1;
}

int config_next_line(config_file_rec* config, char* buffer, int size) {
  std::int32_t p = config->line_cursor;
  if (p < 0 || size < 1) return 0;
  while (p < config->length && blank(at(config, p))) p++;
  // A blank line, the text's end or the next header ends the section's lines. line_cursor becomes
  // -1, so further calls return 0 until a section is found again.
  if (p >= config->length || line_end(at(config, p)) || at(config, p) == '[') {
    config->line_cursor = -1;
    return 0;
  }
  int n = 0;
  for (; p < config->length && !line_end(at(config, p)); p++)
    if (n < size - 1) buffer[n++] = at(config, p);
  buffer[n] = '\0';
  config->line_cursor = next_line(config, p);
  return 1;
}

int config_get_string(config_file_rec* config, const char* key, char* buffer, int size) {
  return config_find_key(config, key) && config_next_string(config, buffer, size) ? 1 : 0;
}

int config_is_yes(config_file_rec* config, const char* key) {
  char item[longest_item + 1];
  if (!config_get_string(config, key, item, sizeof item)) return 0;
  // The comparison ignores case, so "yes" and "Yes" both count.
  return strcasecmp(item, "YES") == 0 ? 1 : 0;
}
