/*
 * Decides from argv what the program starts. No argument gives the set-up screen; --help or -h
 * prints the usage to standard output and exits 0. --computer-game hands over to the computer-game
 * module, and a lone string of one to nine digits gives the intro. Anything else prints a
 * complaint and the usage to the error output and exits with status 1.
 */
#include "program/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "program/computer_game.h"

namespace {

void print_usage(std::FILE* out) {
  // The %s takes computer_game_usage, whose lines are indented to fit under this usage.
  std::fprintf(out,
               "usage: morvane               the set-up screen, in a window\n"
               "       morvane 0             the intro, then the set-up screen: 0 lets the game find the\n"
               "                             display (another number, of up to 9 digits, names its chipset)\n"
               "       %s\n"
               "                             the computer plays both sides, with no window unless\n"
               "                             --window, and prints the game's result\n"
               "       morvane --help        this text\n"
               "It plays in its game directory: the folder it was started in when gamefile.lst\n"
               "stands there, else build/game beside the program; a file named on the command\n"
               "line is taken from the folder it was started in. A window needs a desktop\n"
               "session; MORVANE_HOST=headless plays computer games only.\n"
               "Status 0: Exit Game on the set-up screen; 255: a game left with Esc (or F1, or\n"
               "the window closed) and Yes, or stopped by a fatal error after its box; 1: the\n"
               "command line was refused or the game could not start. A computer game: 0 played\n"
               "to its end or to --max-turn, 1 refused or a fatal error, 2 stalled, 3 closed.\n",
               computer_game_usage().c_str());
}

bool is_chipset(const char* text) {
  const std::size_t n = std::strlen(text);
  // strspn counts leading digits, so it must equal the length: "0" and "123456789" pass, while "",
  // "-1" and "1234567890" fail.
  return n > 0 && n <= 9 && std::strspn(text, "0123456789") == n;
}

}  // namespace

start_request read_command_line(int argc, char** argv) {
  if (argc < 2) return start_request::setup_screen;
  // Only argv[1] is checked, so --help placed later is not seen here.
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    print_usage(stdout);
    std::exit(0);
  }
  // Checked before the argument count, so --computer-game may carry any number of options.
  if (is_computer_game_request(argc, argv)) return start_request::computer_game;
  if (argc == 2 && is_chipset(argv[1])) return start_request::intro;
  // With several arguments the complaint names only the first.
  if (argc == 2)
    std::fprintf(stderr, "morvane: '%s' is neither a number nor an option the game knows.\n", argv[1]);
  else
    std::fprintf(stderr, "morvane: the game takes one number, or --computer-game and its options, not '%s ...'.\n",
                 argv[1]);
  print_usage(stderr);
  std::exit(1);
}
