/*
 * Traps the game's stops for tests. While the body runs, the exit hook throws game_stopped and the
 * console is captured, and afterwards both are put back. Further helpers write a numbered
 * critfail.txt and read the number and values of a printed fatal error.
 */
#include "tests/support/fatal_trap.h"

#include <cstdio>
#include <fstream>

#include "platform/dos.h"
#include "tests/support/console_capture.h"

namespace {
void throw_stop(int status) { throw game_stopped{status}; }
}  // namespace

std::string run_until_stop(const std::function<void()>& body) {
  dos_exit_hook previous = dos_set_exit_hook(throw_stop);
  catch_console();
  std::string printed;
  bool stopped = false;
  try {
    body();
  } catch (const game_stopped&) {
    stopped = true;
  }
  printed = caught_console();
  dos_set_exit_hook(previous);
  // If the game stopped without printing anything, "(stopped)" is returned so the result is still
  // non-empty, and an empty result always means the game did not stop.
  return stopped ? (printed.empty() ? std::string("(stopped)") : printed) : std::string();
}

void write_numbered_critfail() {
  std::ofstream out("critfail.txt", std::ios::binary);
  // Lines run from 1 to 130; only numbers 10, 28, 29 and 118 carry format fields for values.
  for (int n = 1; n <= 130; ++n) {
    out << "fatal error " << n;
    switch (n) {
      case 10: out << " %s"; break;
      case 28: out << " %s|%s|%s"; break;
      case 29: out << " %d|%s|%s|%d|%d"; break;
      case 118: out << " %d|%d|%d"; break;
      default: break;
    }
    out << "\n";
  }
}

int fatal_number_of(const std::string& printed) {
  int n = 0;
  // A text that does not begin with "fatal error" followed by a number gives 0.
  return std::sscanf(printed.c_str(), "fatal error %d", &n) == 1 ? n : 0;
}

std::string fatal_values_of(const std::string& printed) {
  const std::string head = "fatal error ";
  if (printed.compare(0, head.size(), head) != 0) return "";
  // The values begin at the first non-digit after the number, so for "fatal error 28 a|b|c\n" the
  // result is " a|b|c", keeping its leading space. A line that ends straight after the number
  // returns "".
  std::size_t start = printed.find_first_not_of("0123456789", head.size());
  std::size_t line_end = printed.find('\n');
  if (start == std::string::npos || start >= line_end) return "";
  return printed.substr(start, line_end - start);
}
