// Walking the text of a settings file held in memory: what the reader and
// the editor both need.
#pragma once

#include <cstdint>

#include "ui/toolkit/config_file.h"

inline bool line_end(char c) { return c == '\r' || c == '\n'; }
inline bool blank(char c) { return c == ' ' || c == '\t'; }

// The byte at `offset`, or 0 past the text in use.
inline char at(const config_file_rec* config, std::int32_t offset) {
  return offset >= 0 && offset < config->length ? config->text[static_cast<std::size_t>(offset)] : '\0';
}

// Offset of the first '[' at or after `from`, or the end of the text.
inline std::int32_t section_end(const config_file_rec* config, std::int32_t from) {
  while (from < config->length && at(config, from) != '[') from++;
  return from;
}

// Offset of the line end (CR or LF) at or after `offset`, or the end of the text.
inline std::int32_t end_of_line(const config_file_rec* config, std::int32_t offset) {
  while (offset < config->length && !line_end(at(config, offset))) offset++;
  return offset;
}

// Offset of the first byte after the line holding `offset`.
inline std::int32_t next_line(const config_file_rec* config, std::int32_t offset) {
  offset = end_of_line(config, offset);
  if (at(config, offset) == '\r') offset++;
  if (at(config, offset) == '\n') offset++;
  return offset;
}
