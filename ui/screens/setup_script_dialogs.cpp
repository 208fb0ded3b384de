/*
 * Saves one side's deployment to a new file named "script<index>.<code>", with the code taken from
 * setup_script_code of the scenario and side, and lists that scenario and side's saved files for
 * loading. Saving checks free disk space, asks for the side and a name, picks an unused index, and
 * leaves the writing to write_setup_script. Choosing takes a lone file without asking. With
 * several files it shows the first line of each and writes the picked file's name into the
 * caller's buffer.
 */
#include "ui/screens/setup_script_dialogs.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/files/setup_scripts.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "ui/toolkit/dialogs.h"

namespace {

constexpr std::uint64_t SETUP_SPACE_NEEDED = 3000;
constexpr int MAX_SCRIPT_INDEX = 999;

// The first index whose "script%d.%d" does not exist yet: a deleted file
// must not make a new setup overwrite another.
void new_script_name(char* name, int code) {
  // The search starts at the number of files already present, e.g. with three files index 3 is
  // tried first, then wraps modulo 1000.
  int index =
      static_cast<int>(dos_find_files(("script*." + std::to_string(code)).c_str(), MAX_SCRIPT_INDEX + 1).size());
  for (int k = 0; k <= MAX_SCRIPT_INDEX; ++k) {
    int candidate = (index + k) % (MAX_SCRIPT_INDEX + 1);
    std::snprintf(name, SETUP_FILE_NAME_BYTES, "script%d.%d", candidate, code);
    if (!dos_name_taken(name)) return;
  }
}

std::string first_line(const std::string& file) {
  std::vector<std::uint8_t> bytes;
  // Reads one byte past the name length. An unreadable file is listed under its own file name.
  if (dos_read_file_start(file.c_str(), &bytes, SETUP_NAME_CHARS + 1) != file_read::read) return file;
  std::string line;
  for (std::uint8_t b : bytes) {
    // Carriage returns are dropped, and the text stops at the first newline or at SETUP_NAME_CHARS
    // characters.
    if (b == '\n' || line.size() >= SETUP_NAME_CHARS) break;
    if (b != '\r') line += static_cast<char>(b);
  }
  return line;
}

}  // namespace

void save_setup_script() {
  if (dos_free_disk_space() < SETUP_SPACE_NEEDED) {
    show_message_box("Out of disk space.  Could not save setup file.");
    return;
  }
  std::uint8_t choice = 1;
  const char* columns[] = {"  Axis Player  ", "  Allied Player  "};
  const char* rows[] = {"", ""};
  radio_grid_dialog(2, 1, &choice, columns, rows, "Select Which setup you wish to save:");
  // Choice 1 is the Axis column, and any other value means the Allies.
  int side = choice == 1 ? SIDE_AXIS : SIDE_ALLIES;
  char name[SETUP_NAME_CHARS + 1] = {};
  enter_text("Enter a name for this setup file", name, sizeof name);
  char file[SETUP_FILE_NAME_BYTES];
  new_script_name(file, setup_script_code(scenario, side));
  if (write_setup_script(file, side, name)) show_message_box("Saved Setup File");
}

void choose_setup_script(char* name, int scenario_number, int side) {
  int code = setup_script_code(scenario_number, side == SIDE_AXIS ? SIDE_AXIS : SIDE_ALLIES);
  std::vector<std::string> files;
  for (const std::string& f : dos_find_files(("script*." + std::to_string(code)).c_str(), MAX_SCRIPT_INDEX + 1))
    if (f.size() < SETUP_FILE_NAME_BYTES) files.push_back(f);
  if (files.empty()) {
    show_message_box("No Setup Files Found");
    return;
  }
  if (files.size() == 1) {
    std::snprintf(name, SETUP_FILE_NAME_BYTES, "%s", files[0].c_str());
    return;
  }
  std::vector<std::string> texts;
  for (const std::string& f : files) texts.push_back(first_line(f));
  std::vector<const char*> entries;
  for (const std::string& t : texts) entries.push_back(t.c_str());
  std::int16_t first = 0, last = 0;
  int k = choose_from_list("Choose a setup to load", entries.data(), static_cast<int>(entries.size()), &first, &last);
  // k counts from 1. A value outside the list, such as a cancelled choice, writes an empty name.
  std::snprintf(name, SETUP_FILE_NAME_BYTES, "%s",
                k >= 1 && k <= static_cast<int>(files.size()) ? files[static_cast<std::size_t>(k - 1)].c_str() : "");
}
