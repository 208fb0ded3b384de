/*
 * Reads two text files into a mode-by-sub-mode table and a list of step names, looks up the
 * caption for a pair, and draws that caption in its window. numphase.txt holds a count and then
 * one "mode sub_mode" line per step, and each step's line index is stored in the table at its
 * pair. The line of phasenam.txt with the same index gives that step's name.
 * create_phase_name_window registers the window, loads both files and clears the current caption,
 * so draw_phase_name paints only the background until a caption is set.
 */
#include "ui/screens/phase_name_window.h"

#include "model/state/blocks.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "model/files/game_data.h"
#include "model/state/game_state.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/text_lines.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

std::uint8_t phase_name_table[PHASE_NAME_SUB_MODES * PHASE_NAME_MODES] = {};
char* phase_names[PHASE_NAME_COUNT] = {};
const char* current_phase_name = nullptr;

namespace {

// read_text_line keeps at most LINE_BYTES - 1 = 80 characters of a line.
constexpr int LINE_BYTES = 81;
// A line a step after numphase.txt's count, each far shorter than this.
constexpr std::size_t MOST_PHASE_FILE_BYTES = (PHASE_NAME_COUNT + 1) * 256;

void phase_name_nothing_clicked(int, int, int, int) {}

// One line without its line end; a longer line is cut, as is one with a CR
// within it.
bool read_text_line(text_lines& lines, std::string& text) {
  std::string_view line;
  if (!lines.next(line)) return false;
  text = line_start(line, LINE_BYTES - 1);
  return true;
}

int read_phase_table(int* pairs) {
  text_lines lines(read_file_or_fail("numphase.txt", MOST_PHASE_FILE_BYTES));
  std::string line;
  int count = 0;
  // When the first line holds no number, count stays 0, no pair is stored and
  // read_phase_name_lines loads no name.
  if (read_text_line(lines, line) && std::sscanf(line.c_str(), "%d", &count) == 1) {
    if (count < 0) count = 0;
    // Clamped so each index i fits phase_names, e.g. a stated count of 70 reads 56 pairs.
    if (count > PHASE_NAME_COUNT) count = PHASE_NAME_COUNT;
    for (int i = 0; i < count; i++) {
      int mode = -1, sub_mode = -1;
      if (!read_text_line(lines, line)) {
        // A file that ends early lowers the count to the lines actually read, so no more names are
        // loaded than pairs. A malformed pair line still counts as a step.
        count = i;
        break;
      }
      // A pair outside the table names no step.
      if (std::sscanf(line.c_str(), "%d %d", &mode, &sub_mode) == 2 && mode >= 0 && mode < PHASE_NAME_MODES &&
          sub_mode >= 0 && sub_mode < PHASE_NAME_SUB_MODES)
        phase_name_table[sub_mode * PHASE_NAME_MODES + mode] = static_cast<std::uint8_t>(i);
    }
  }
  *pairs = count;
  return count;
}

void read_phase_name_lines(int count) {
  text_lines lines(read_file_or_fail("phasenam.txt", MOST_PHASE_FILE_BYTES));
  std::string line;
  for (int i = 0; i < count && read_text_line(lines, line); i++) {
    if (!phase_names[i]) {
      // Each name's block is allocated once and reused when the names are loaded again.
      phase_names[i] = static_cast<char*>(alloc_block(PHASE_NAME_BYTES));
      if (!phase_names[i]) fatal_error(35);
    }
    // A name longer than its place is cut; the next line is still the next name.
    const std::size_t n = strnlen(line.c_str(), PHASE_NAME_BYTES - 1);
    std::memcpy(phase_names[i], line.c_str(), n);
    phase_names[i][n] = '\0';
  }
}

}  // namespace

void load_phase_names() {
  // Cleared first so pairs from an earlier load do not survive. Every pair left unset then points
  // at step 0.
  std::memset(phase_name_table, 0, sizeof phase_name_table);
  int count = 0;
  read_phase_table(&count);
  read_phase_name_lines(count);
}

const char* phase_name_of(int mode, int sub_mode) {
  if (mode < 0 || mode >= PHASE_NAME_MODES) return nullptr;
  if (sub_mode >= 0 && sub_mode < PHASE_NAME_SUB_MODES) {
    // The entry may be null when phasenam.txt had fewer lines than steps.
    const char* name = phase_names[phase_name_table[sub_mode * PHASE_NAME_MODES + mode]];
    if (name) return name;
  }
  // Falls back to the mode's entry at sub-mode 0, e.g. mode 3 with sub-mode 30 uses
  // phase_name_table[3]. The result can still be null.
  return phase_names[phase_name_table[mode]];
}

void create_phase_name_window() {
  create_window(WIN_PHASE_NAME, 497, 464, 638, 478, 7, phase_name_nothing_clicked, draw_phase_name);
  load_phase_names();
  current_phase_name = nullptr;
  phase_caption_mode = 0;
  phase_caption_sub_mode = 0;
}

void draw_phase_name(int, int, int) {
  gfx_set_colour(11);
  gfx_fill_rect(499, 636, 466, 476);
  gfx_set_colour(0);
  font_justify(0, 0);
  if (small_font) font_select(small_font);
  // The background is cleared even when there is no caption, which blanks an earlier one.
  if (!current_phase_name) return;
  gfx_move_to(567, 471);
  draw_text(current_phase_name);
}
