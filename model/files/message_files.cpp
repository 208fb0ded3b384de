/*
 * Reads line n, counted from 1, of a message file into out. The line is cut to limit characters,
 * its CRs are dropped, and its newline is kept when it fits. On a missing file out is left empty;
 * past the end it holds a text naming the file and how many lines it has.
 */
#include "model/files/message_files.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos.h"
#include "platform/text_lines.h"

namespace {

// Copies one line into out (at most limit characters, plus "\n" when the
// line ended within the limit), without its CRs.
void copy_line(std::string_view line, int limit, char* out) {
  int n = 0;
  // The trailing newline is left out of the loop so that a line longer than the limit never ends
  // up with one.
  for (char c : line.substr(0, line.size() - (line.ends_with('\n') ? 1 : 0)))
    if (c != '\r' && n < limit) out[n++] = c;
  if (line.ends_with('\n') && n < limit) out[n++] = '\n';
  out[n] = '\0';
}

}  // namespace

message_read_result read_message_line(const char* file_name, int n, int limit, char* out, std::size_t size) {
  // The limit is lowered so that the characters, a newline and the terminator all fit. For
  // example, a size of 50 gives a limit of 48.
  if (static_cast<std::size_t>(limit) + 2 > size) limit = static_cast<int>(size) - 2;
  out[0] = '\0';
  std::vector<std::uint8_t> bytes;
  if (!dos_read_file(file_name, &bytes, MOST_MESSAGE_FILE_BYTES)) return MESSAGE_NO_FILE;
  text_lines lines(std::move(bytes));
  std::string_view line;
  int read = 0;
  while (read < n && lines.next(line)) read++;
  if (read == n) {
    copy_line(line, limit, out);
    return MESSAGE_FOUND;
  }
  std::snprintf(out, size, "Message %d not found in '%s' after %d lines\n", n, file_name, read);
  return MESSAGE_PAST_END;
}
