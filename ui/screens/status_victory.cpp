// Victory & Objectives: the scenario's victory conditions and the 42
// objectives, each in the colour of the side that controls it.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/rules/russia_counts.h"
#include "model/rules/victory.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "platform/dos.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/text_lines.h"
#include "ui/screens/info_screen.h"
#include "ui/screens/status_drawing.h"
#include "ui/screens/status_screens.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/fonts.h"

namespace {

// Up to 25 lines are drawn after the scenario's code line, 8 pixels apart, so the block takes 200
// rows below its starting y.
constexpr int CONDITION_LINES = 25;
constexpr int CONDITION_LINE_BYTES = 100;
// A scenario's code line and its conditions for each of the seven codes,
// each line far shorter than 256 bytes.
constexpr std::size_t MOST_CONDITION_FILE_BYTES = 7 * (1 + CONDITION_LINES) * 256;
// Each front is one column of 14 names, 10 pixels apart, starting at y 154.
constexpr int OBJECTIVES_PER_FRONT = 14;

// A named objective and the hex coordinates that objective_colour looks up to decide the colour of
// its name.
struct objective {
  const char* name;
  int x, y;
};

// The fronts are in the order of the column headings (Eastern, Western, Mediterranean), and front
// f is drawn at x 244 + 100 * f.
const objective fronts[3][OBJECTIVES_PER_FRONT] = {
    {{"Astrakhan", 42, 17}, {"Dnepropetrovsk", 33, 16}, {"Grozny", 42, 20}, {"Kharkov", 34, 14},
     {"Krakow", 24, 15}, {"Leningrad", 29, 3}, {"Lvov", 26, 15}, {"Maikop", 37, 20}, {"Riga", 26, 7},
     {"Moscow", 34, 7}, {"Smolensk", 31, 9}, {"Stalingrad", 39, 13}, {"Stockholm", 24, 4}, {"Warsaw", 25, 12}},
    {{"Antwerp", 14, 11}, {"Berlin", 20, 11}, {"Birmingham", 11, 9}, {"Bonn", 16, 13}, {"Breslau", 23, 14},
     {"Budapest", 23, 18}, {"Essen", 17, 12}, {"Leipzig", 19, 13}, {"Lyons", 14, 18}, {"London", 12, 10},
     {"Manchester", 12, 8}, {"Marseilles", 13, 21}, {"Oslo", 20, 2}, {"Paris", 13, 14}},
    {{"Alexandria", 31, 37}, {"Athens", 26, 29}, {"Belgrade", 23, 21}, {"Genoa", 16, 20}, {"Gibraltar", 4, 26},
     {"Istanbul", 29, 25}, {"Madrid", 6, 21}, {"Malta", 19, 32}, {"Mosul", 41, 30}, {"Milan", 16, 19},
     {"Ploesti", 27, 21}, {"Rome", 18, 24}, {"Suez", 33, 38}, {"Tripoli", 18, 34}},
};

// Gives the character that starts the scenario's block in vic_cond.txt. With
// free_siberian_transfer set, 1939, 1942 and the campaign use the next code. For example, 1942
// with the transfer gives '5'. An unknown scenario gives 0, which no line can match, so nothing is
// drawn.
char condition_code(int scenario_number) {
  const bool transfer = free_siberian_transfer != 0;
  switch (scenario_number) {
    case SCENARIO_1939: return transfer ? '3' : '2';
    case SCENARIO_1942: return transfer ? '5' : '4';
    case SCENARIO_1944: return '6';
    case SCENARIO_CAMPAIGN: return transfer ? '8' : '7';
    default: return 0;
  }
}

// Draws `before` in black at (x, y), then `word` in the given colour and font, then `after` in
// black, each continuing from the pen. It leaves simple_font and colour 0 selected for the next
// call.
void draw_pieces(int x, int y, const char* before, const char* word, int colour, const char* after, int word_font) {
  gfx_set_colour(0);
  draw_text_at(x, y, before);
  font_select(word_font);
  gfx_set_colour(colour);
  draw_text(word);
  font_select(simple_font);
  gfx_set_colour(0);
  draw_text(after);
}

void draw_objectives() {
  font_select(simple_font);
  font_justify(-1, -1);
  gfx_set_colour(0);
  char totals[80];
  // Both totals come from count_objectives, and snprintf cuts the text to the 80-byte buffer.
  std::snprintf(totals, sizeof totals, "Allied Total: %d         Axis Total: %d", count_objectives(SIDE_ALLIES),
                count_objectives(SIDE_AXIS));
  draw_text_at(290, 120, totals);
  draw_text_at(244, 136, "Eastern Front     Western Front     Mediterreanean Front");
  draw_text_at(244, 142, "___________     _____________     ___________________");
  // The names start a few rows lower than the rule's own place, which in
  // this font would strike through the tops of the first row.
  for (int front = 0; front < 3; front++)
    for (int i = 0; i < OBJECTIVES_PER_FRONT; i++) {
      const objective& o = fronts[front][i];
      // The colour is read from the hex's current control each time the screen is drawn.
      gfx_set_colour(objective_colour(o.x, o.y));
      draw_text_at(244 + 100 * front, 154 + 10 * i, o.name);
    }
  draw_pieces(260, 305, "Allied-controlled Objectives are printed in", " blue", 12, ". ", simple_font);
  draw_pieces(260, 315, "Axis-controlled Objectives are", " red", 9, ".", simple_font);
  // Only the neutral line draws its word in block_font, so the black word stands out from the
  // black text around it.
  draw_pieces(260, 325, "Objectives that are Neutral, are printed in", " black", 0, ".", block_font);
}

}  // namespace

// Returns 12 for allied control, 9 for axis control and 0 otherwise. The conquered-USSR test comes
// before the axis test, so once the USSR is conquered, an axis-held hex with a nationless ground
// unit is still coloured 12.
int objective_colour(int x, int y) {
  const int alignment = nation_table[hex_controller(hex_at(x, y))].setup_order;
  if (alignment == ORDER_ALLIED_MAJOR) return 12;
  if (nation_table[NATION_USSR].status == STATUS_CONQUERED && hex_has_nationless_ground_unit(x, y)) return 12;
  if (alignment == ORDER_AXIS_MAJOR) return 9;
  return 0;
}

void draw_victory_conditions(int scenario_number, int x, int y) {
  const char code = condition_code(scenario_number);
  std::vector<std::uint8_t> bytes;
  // If the file is missing or cannot be read, the conditions area is left blank.
  if (!dos_read_file("vic_cond.txt", &bytes, MOST_CONDITION_FILE_BYTES)) return;
  text_lines lines(std::move(bytes));
  std::string_view line;
  // Lines are skipped until one starts with the code. The `code &&` test keeps a 0 code from
  // matching anything. The lines after that header are then drawn.
  bool found = false;
  while (!found && lines.next(line)) found = code && !line.empty() && line[0] == code;
  // A line is drawn up to its first CONDITION_LINE_BYTES + 1 characters.
  for (int i = 0; found && i < CONDITION_LINES && lines.next(line); i++)
    draw_text_at(x, y + 8 * i, std::string(line_start(line, CONDITION_LINE_BYTES + 1)).c_str());
}

// Opens the info screen and draws the box and title. It splits the screen with a line at x 235,
// draws the conditions on the left and the objectives on the right, then waits and closes.
void show_victory_screen() {
  open_info_screen();
  draw_bevel_box(10, 639, 90, 341, 0, 7);
  load_status_fonts();
  font_select(large_font);
  font_justify(0, 1);
  gfx_set_colour(0);
  draw_text_at(135, 100, "Victory Conditions");
  gfx_move_to(235, 90);
  gfx_line_to(235, 341);
  font_select(block_font);
  font_justify(-1, 1);
  // block_font, justified left, is selected first, so the conditions and the "Objectives" heading
  // are drawn in it.
  draw_victory_conditions(scenario, 15, 120);
  draw_text_at(360, 100, "Objectives");
  draw_objectives();
  wait_on_info_screen(true);
  close_info_screen();
}
