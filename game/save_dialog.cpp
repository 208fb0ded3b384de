// Saving the game at the end of a player turn (the file chooser, the
// description, the writing) and loading one at program start.
#include "game/save_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/files/fatal_errors.h"
#include "model/files/game_data.h"
#include "model/files/game_files.h"
#include "model/files/saved_game_heading.h"
#include "model/files/saved_games.h"
#include "model/rules/objective_names.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "model/state/unit_control.h"
#include "model/state/units.h"
#include "platform/dos.h"
#include "strategy/diplomacy/nation_names.h"
#include "ui/map/map_pictures.h"
#include "ui/screens/nation_banner.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/windows.h"

char save_file_name[SAVE_FILE_NAME_BYTES] = {};
std::int32_t save_file_known = 0;
char save_description[SAVE_DESCRIPTION_BYTES] = {};

namespace {

constexpr std::uint64_t SAVE_SPACE_NEEDED = 90000;
constexpr int LABEL_BYTES = 100;
constexpr const char* NEW_FILE = "newfile";

void copy_bounded(char* out, int size, const char* text) { std::snprintf(out, static_cast<std::size_t>(size), "%s", text); }

// The description at the start of a saved-game file ("" when it has none).
std::string stored_description(const char* name) {
  std::vector<std::uint8_t> bytes;
  if (dos_read_file_start(name, &bytes, SAVE_DESCRIPTION_BYTES - 1) != file_read::read) return "";
  return std::string(bytes.begin(), bytes.end()).c_str();
}

// Reads a saved-game file, at most a little more than any saved game and
// without waiting on a pipe or a device; false with the reason (no such
// file, not a file, unreadable, too long) otherwise.
bool read_saved_game_file(const char* file_name, std::vector<std::uint8_t>& bytes, std::string& error) {
  switch (dos_read_whole_file(file_name, &bytes, SAVED_GAME_MOST_BYTES)) {
    case file_read::missing: error = "there is no such file"; return false;
    case file_read::not_a_file: error = "it is not a file"; return false;
    case file_read::unreadable: error = "the file cannot be read"; return false;
    case file_read::too_long: error = "the file is longer than any saved game"; return false;
    case file_read::read: break;
  }
  return true;
}

// "mvsave03.mvg: 1942Scen, Sum42 - description", bounded to a label.
std::string file_label(const std::string& name) {
  std::vector<std::uint8_t> bytes;
  char label[LABEL_BYTES];
  if (dos_read_file_start(name.c_str(), &bytes, SAVED_GAME_LABEL_BYTES) != file_read::read ||
      bytes.size() < SAVED_GAME_LABEL_BYTES) {
    std::snprintf(label, sizeof label, "%s - [file not found]", name.c_str());
    return label;
  }
  saved_game_heading heading;
  read_saved_game_heading(bytes, heading);
  const int scen = heading.scenario;
  static const char* const scenario_texts[] = {"", ": 1939Scen, ", ": 1942Scen, ", ": 1944Scen, ", ": Campaign, "};
  // The description as the save dialog offers it again: one byte short of its field.
  const std::string description(heading.description, strnlen(heading.description, SAVE_DESCRIPTION_BYTES - 1));
  std::snprintf(label, sizeof label, "%s%s%s - %s", name.c_str(),
                scen >= SCENARIO_1939 && scen <= SCENARIO_CAMPAIGN ? scenario_texts[scen] : "",
                turn_season_text(heading.turn).c_str(), description.c_str());
  return label;
}

// The first free "mvsave%02d.mvg", or false when all 100 are taken.
bool first_free_file(char* name) {
  for (int k = 0; k < SAVED_GAME_FILES; ++k) {
    std::snprintf(name, SAVE_FILE_NAME_BYTES, "mvsave%02d.mvg", k);
    if (!dos_name_taken(name)) return true;
  }
  return false;
}

void discard_waiting_keys() {
  while (dos_key_waiting()) dos_read_key();
}

bool ask(const char* text) { return ask_yes_no(&text, 1) == 1; }

// The file a save goes to: the current saved game's file where the player
// keeps it, else the one he picks from the list; false when he cancels.
bool choose_target(char* target) {
  target[0] = '\0';
  if (save_file_known || save_file_name[0]) {
    const std::string question =
        std::string("Do you want to overwrite the current saved-game file( \"") + save_file_name + "\")?";
    if (ask(question.c_str())) {
      copy_bounded(target, SAVE_FILE_NAME_BYTES, save_file_name);
      save_file_known = 1;
    } else {
      save_description[0] = '\0';
    }
  }
  while (!target[0]) {
    choose_save_file(target, SAVE_FILE_NAME_BYTES);
    if (!target[0] && ask("Are you sure you don't want to save the game?")) return false;
  }
  if (std::strcmp(target, NEW_FILE) == 0 && !first_free_file(target)) {
    show_message_box("At least 100 save game files!  Delete or move some.");
    return false;
  }
  return true;
}

// The description the player gives the save, starting from the one he gave
// last, else from the one the target file holds.
std::string edited_description(const char* target) {
  char text[SAVE_DESCRIPTION_TYPED + 1] = {};
  copy_bounded(text, sizeof text, save_description[0] ? save_description : stored_description(target).c_str());
  enter_text("Enter description for this game", text, sizeof text);
  return text;
}

}  // namespace

std::vector<std::string> saved_game_files() {
  std::vector<std::string> found;
  for (const std::string& file : dos_find_files("mvsave*.mvg", SAVED_GAME_FILES))
    if (file.size() < SAVE_FILE_NAME_BYTES) found.push_back(file);
  return found;
}

void choose_save_file(char* name, int size) {
  std::vector<std::string> found = saved_game_files();
  if (found.empty()) {
    copy_bounded(name, size, NEW_FILE);
    return;
  }
  std::vector<std::string> labels{"New Save Game File"};
  std::vector<std::string> names{NEW_FILE};
  for (const std::string& file : found) {
    labels.push_back(file_label(file));
    names.push_back(file);
  }
  std::vector<const char*> entries;
  for (const std::string& label : labels) entries.push_back(label.c_str());
  std::int16_t first = 0, last = 0;
  int k = choose_from_list("Choose a file for saving the game", entries.data(), static_cast<int>(entries.size()),
                           &first, &last);
  copy_bounded(name, size, k >= 1 && k <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(k - 1)].c_str() : "");
}

void save_game() {
  discard_waiting_keys();
  if (dos_free_disk_space() < SAVE_SPACE_NEEDED) {
    show_message_box("Out of disk space.  Could not save game.");
    return;
  }
  char target[SAVE_FILE_NAME_BYTES];
  if (!choose_target(target)) {
    show_message_box("Game not saved");
    return;
  }
  const std::string quoted = std::string("'") + target + "'";
  // Said before a description is asked for: a save over the scenario or the
  // map would stop every later game.
  if (is_game_file(target)) {
    show_message_box((quoted + " is one of the game's own files.  Game not saved").c_str());
    return;
  }
  const std::string description = edited_description(target);
  // The old file stays whole unless the new one was written completely, and
  // a save that failed changes nothing the next one asks: the game's file
  // and description stay those of the last save written.
  if (!write_saved_game(target, saved_game_bytes(description.c_str()))) {
    show_message_box(("Could not open file " + quoted + " to save game").c_str());
    show_message_box("Game not saved");
    return;
  }
  save_file_known = 1;
  copy_bounded(save_description, SAVE_DESCRIPTION_BYTES, description.c_str());
  copy_bounded(save_file_name, SAVE_FILE_NAME_BYTES, target);
  show_message_box(("Game saved to file " + quoted).c_str());
}

void load_game(const char* file_name) {
  game_just_loaded = 1;
  save_file_known = 1;
  banner_frame = 7;
  // A game started from a file has the map but not yet the catalogue.
  if (!counter_templates[0]) load_counter_catalogue();
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!read_saved_game_file(file_name, bytes, error)) fatal_error3(58, file_name, "", "");
  copy_bounded(save_file_name, SAVE_FILE_NAME_BYTES, file_name);
  if (!read_saved_game(bytes, error)) {
    char text[160];
    std::snprintf(text, sizeof text, "Cannot load the saved game '%s': %s.", file_name, error.c_str());
    abort_with_message(text);
  }
  // The map window opened the relief pictures before the file was read: a
  // game saved on the plain map shows the plain map again.
  if (map_style == 1) open_map_pictures();
  read_nation_names();
  load_ai_names();
  show_nation_banner(SIDE_BANNER);
  redraw_window(WIN_CALENDAR);
}

bool saved_game_file_acceptable(const char* file_name, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!read_saved_game_file(file_name, bytes, error)) return false;
  bool had_catalogue = counter_templates[0] != nullptr;
  if (!had_catalogue) load_counter_catalogue();
  bool acceptable = saved_game_acceptable(bytes, error);
  if (!had_catalogue) free_counter_catalogue();
  return acceptable;
}
