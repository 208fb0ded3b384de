#include "program/turn_saves.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "model/files/game_files.h"
#include "model/files/saved_games.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "ui/screens/phase_name_window.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

namespace {

const char* kept_folder = nullptr;
int saves_taken = 0, saves_refused = 0;
int kept_turn = -1, kept_side = -1;

}  // namespace

bool turn_end_save_offered() {
  return dialog_mode == DIALOG_YES_NO && current_phase_name &&
         std::strcmp(current_phase_name, "END PLAYER-TURN") == 0;
}

std::string folder_refused_for_saves(const char* folder) {
  struct stat st {};
  if (stat(folder, &st) != 0) return "there is no such folder";
  if (!S_ISDIR(st.st_mode)) return "it is not a folder";
  if (access(folder, W_OK | X_OK) != 0) return "the game may not write in it";
  return {};
}

void keep_turn_saves(const char* folder) { kept_folder = folder; }

void take_turn_save() {
  if (!kept_folder || !turn_end_save_offered()) return;
  if (turn_number == kept_turn && phasing_side == kept_side) return;
  kept_turn = turn_number;
  kept_side = phasing_side;
  // A turn may come back to a side (a minor ally's own player turn), so
  // each save is numbered too.
  char name[32];
  std::snprintf(name, sizeof name, "t%02d-s%d-%03d.mvg", turn_number, phasing_side, saves_taken + 1);
  std::vector<std::uint8_t> bytes = saved_game_bytes(name);
  std::string path = std::string(kept_folder) + "/" + name;
  std::string error;
  // Written as --save writes: beside the name, then put in its place. A
  // link there is refused with the rest, so that nothing outside the folder
  // is written.
  write_failure failure;
  if (!write_saved_game(path.c_str(), bytes, &failure, write_links::refused))
    error = failure.reason;
  else if (!saved_game_acceptable(bytes, error)) error = "the loader refuses it: " + error;
  ++saves_taken;
  if (error.empty()) return;
  ++saves_refused;
  std::fprintf(stderr, "save %s: %s\n", path.c_str(), error.c_str());
}

void print_turn_saves() {
  if (kept_folder) std::printf("saves kept=%d refused=%d\n", saves_taken - saves_refused, saves_refused);
}
