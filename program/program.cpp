#include "program/program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/front_end.h"
#include "model/files/game_files.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/game_directory.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "program/command_line.h"
#include "program/computer_game.h"
#include "program/display_needed.h"
#include "program/floor_wiring.h"
#include "ui/map/hex_marks.h"
#include "ui/screens/intro.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/picture_or_fail.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/sound.h"

namespace {

[[noreturn]] void stop_at_start(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  host_show_error_box(text.c_str());
  dos_exit(1);
}

// The list of the game's own files marks the game directory: a folder
// holding some of the game's files without it (pictures copied out, a copy
// cut short) is not one, and is said to be passed over.
bool game_files_without_list() {
  return !current_directory_holds({GAME_FILE_LIST}) &&
         current_directory_holds({"palette.pcx", "critfail.txt", "counter.bin"});
}

// Started from another folder, the game looks for its files beside the
// program; without them it says which folder it needs. A folder deleted
// under the shell that started the game is no place to play or save in.
// Returns the folder the game was started from.
std::string find_game_directory(const char* program) {
  if (!current_directory_exists())
    stop_at_start("Morvane was started in a folder that no longer exists. Change to its game directory and "
                  "start it again.");
  std::error_code error;
  const std::string start_folder = std::filesystem::current_path(error).string();
  const bool files_without_list = game_files_without_list();
  std::string executable = running_executable();
  if (executable.empty() && program) executable = program;
  std::string needed = enter_game_directory(executable, GAME_FILE_LIST);
  if (!needed.empty())
    stop_at_start("Morvane cannot find its game files. Start it in its game directory (" + needed +
                  "), which the build writes.");
  const std::string game_folder = std::filesystem::current_path(error).string();
  if (files_without_list)
    std::fprintf(stderr, "morvane: the folder it was started in holds game files but not their list, %s: it plays "
                 "in its game directory %s.\n", GAME_FILE_LIST, game_folder.c_str());
  // Without it no save could tell the game's own files from others.
  if (!game_file_list_readable())
    stop_at_start(std::string("The list of the game's own files, ") + GAME_FILE_LIST +
                  ", is unreadable or cut short in the game directory " + game_folder +
                  ": build the game again to write it.");
  return start_folder;
}

}  // namespace

void run_program(int argc, char** argv) {
  // The usage and a refused command line need neither the game's files nor
  // a window.
  const start_request request = read_command_line(argc, argv);
  wire_the_floors();
  install_fatal_reporter(report_fatal_on_screen);
  const std::string start_folder = find_game_directory(argc > 0 ? argv[0] : nullptr);
  // The developer's tools and the computer opponent's traces, on request only.
  if (const char* debug = std::getenv("MORVANE_DEBUG")) debug_mode = std::atoi(debug) ? 1 : 0;
  read_hex_marking_switch();
  if (request == start_request::computer_game) run_computer_game(argc, argv, start_folder);
  stop_without_display();
  stop_when_nobody_can_answer();
  start_video_mode = gfx_get_video_mode();
  gfx_protected_mode_init();
  alloc_work_buffers();
  init_sound();
  if (request == start_request::intro) {
    svga_chipset = std::atoi(argv[1]);
    play_intro();
  }
  gfx_set_video_mode(GFX_MODE_GAME);
  // Every colour of the game comes from this picture: without it nothing
  // would look right, so the game says so and stops.
  show_pcx_or_fail("palette.pcx", GFX_PCX_AT_POSITION);
  gfx_show_mouse(1);
  run_front_end();
  // The set-up screen ends only through one of its buttons.
  dos_exit(0);
}
