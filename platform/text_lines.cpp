/*
 * Splits a whole-file buffer into lines: next hands out views into the held bytes, each ending
 * just after its "\n", and moves at_ on by the view's length; the free helpers trim such a line's
 * end.
 */
#include "platform/text_lines.h"

bool text_lines::next(std::string_view& line) {
  if (at_ >= bytes_.size()) return false;
  std::string_view rest(reinterpret_cast<const char*>(bytes_.data()) + at_, bytes_.size() - at_);
  std::size_t end = rest.find('\n');
  line = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
  at_ += line.size();
  return true;
}

std::string_view without_line_end(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

std::string_view line_start(std::string_view line, std::size_t most) {
  line = line.substr(0, most);
  // Example: "ab\r\ncd" with most 10 gives "ab"; with most 1 it gives "a".
  return line.substr(0, line.find_first_of("\r\n"));
}
