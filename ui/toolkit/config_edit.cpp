/*
 * Edits the in-memory settings text in place through splice. splice shifts the rest of the text,
 * updates length, sets modified and resets the list cursor, and it refuses to grow past capacity.
 * The place each edit touches comes from the positions that config_find_key or config_find_section
 * leave in found_at, value and section_offset, so a find must come before a replace.
 */
#include "ui/toolkit/config_edit.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ui/toolkit/config_text.h"

namespace {

// Puts `insert` in place of the text from `from` up to `to`, moving the rest.
bool splice(config_file_rec* config, std::int32_t from, std::int32_t to, const std::string& insert) {
  // `added` is negative when the new text is shorter. For example, replacing "No" with "Yes" adds
  // 1.
  const std::int32_t added = static_cast<std::int32_t>(insert.size()) - (to - from);
  // A bad range, or growth past capacity, changes nothing and returns false.
  if (from < 0 || to < from || to > config->length || config->length + added > config->capacity) return false;
  char* text = config->text.data();
  // memmove, because the source and destination of the shifted tail overlap.
  std::memmove(text + to + added, text + to, static_cast<std::size_t>(config->length - to));
  std::memcpy(text + from, insert.data(), insert.size());
  config->length += added;
  config->modified = true;
  config->list_cursor = -1;
  // If the splice starts before section_offset, section_offset is moved back to the splice start.
  if (config->section_offset > from) config->section_offset = from;
  return true;
}

std::int32_t first_non_blank(const config_file_rec* config, std::int32_t p) {
  while (p < config->length && blank(at(config, p))) p++;
  return p;
}

std::string formatted(long number, int base) {
  char digits[24];
  // Base 16 gives, for example, 255 as "0xFF". Any other base gives decimal.
  std::snprintf(digits, sizeof digits, base == 16 ? "0x%lX" : "%ld", number);
  return digits;
}

}  // namespace

int config_replace_value(config_file_rec* config, const char* text) {
  if (config->value < 0) return 0;
  std::int32_t from = first_non_blank(config, config->value);
  return splice(config, from, end_of_line(config, from), text) ? 1 : 0;
}

int config_replace_number(config_file_rec* config, long number) {
  if (config->value < 0) return 0;
  std::int32_t from = first_non_blank(config, config->value);
  // A value such as "0x1F" keeps its first two characters and takes new hexadecimal digits after
  // them, so 300 gives "0x12C".
  if (at(config, from + 1) != 'x') return config_replace_value(config, formatted(number, 10).c_str());
  char digits[24];
  std::snprintf(digits, sizeof digits, "%lX", number);
  return splice(config, from + 2, end_of_line(config, from), digits) ? 1 : 0;
}

int config_set_yes_no(config_file_rec* config, const char* key, int flag) {
  return config_find_key(config, key) ? config_replace_value(config, flag ? "Yes" : "No") : 0;
}

int config_set_string(config_file_rec* config, const char* key, int width, const char* text) {
  // A key found without an '=' on its line is not replaced. A new key line is inserted instead.
  if (config_find_key(config, key) && config->value >= 0) return config_replace_value(config, text);
  std::string line = key;
  // For example, key "Sound" with width 8 and text "On" gives "Sound   = On\r\n".
  if (static_cast<int>(line.size()) < width) line.resize(static_cast<std::size_t>(width), ' ');
  line += "= ";
  line += text;
  line += "\r\n";
  std::int32_t at_line = config->section_offset;
  if (!splice(config, at_line, at_line, line)) return 0;
  config->found_at = at_line;
  // found_at and value are set to the new line, so a following config_replace_value edits it.
  config->value = at_line + static_cast<std::int32_t>(line.find('=')) + 1;
  return 1;
}

int config_set_number(config_file_rec* config, const char* key, long number, int width, int base) {
  return config_set_string(config, key, width, formatted(number, base).c_str());
}

int config_delete_key(config_file_rec* config, const char* key) {
  if (!config_find_key(config, key)) return 0;
  std::int32_t from = config->found_at;
  config->value = -1;
  // The removal runs up to next_line, so the line's ending goes too.
  return splice(config, from, next_line(config, from), "") ? 1 : 0;
}

int config_delete_section(config_file_rec* config, const char* name) {
  if (!config_find_section(config, name)) return 0;
  std::int32_t from = config->found_at;
  // section_end starts one byte past the '[', so the header itself is not taken for the next
  // section.
  if (!splice(config, from, section_end(config, from + 1), "")) return 0;
  config->found_at = -1;
  config->value = -1;
  config->line_cursor = -1;
  return 1;
}

int config_add_section(config_file_rec* config, const char* name) {
  if (config_find_section(config, name)) return 0;
  const std::string header = std::string("\r\n[") + name + "]\r\n";
  if (!splice(config, config->length, config->length, header)) return 0;
  // found_at points at the '[', two bytes into the header. For example, a length of 100 plus
  // "\r\n[Net]\r\n" (9 bytes) gives a length of 109 and found_at 102.
  config->found_at = config->length - static_cast<std::int32_t>(header.size()) + 2;
  // The new section's body, and its line cursor, start at the end of the text.
  config->section_offset = config->line_cursor = config->length;
  config->value = -1;
  return 1;
}
