/*
 * Turns the computer player's choices into synthetic mouse clicks and keys, aimed at the fixed
 * screen positions of a person's controls. Most helpers only queue input for the event loop to
 * replay later. queue_declaration_of_war replays at once, so it can read the declarations work
 * record afterwards and undo a refused pick. Grant and declaration clicks find a nation's flag
 * from the step's work record, and a nation that is not in the bar gets no click.
 */
#include "ai_operations/turn/input_macros.h"

#include "ai_operations/turn/replay.h"
#include "ai_planner/objectives/objectives.h"
#include "model/files/setup_scripts.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "ui/screens/pool_picks.h"
#include "ui/toolkit/input_queue.h"

namespace {

constexpr int PURCHASE_LEFT_X = 235, PURCHASE_RIGHT_X = 341, PURCHASE_Y = 393;
// Indexed by option value minus one, so a value of 2 (Pass) clicks x 220 in the front's row.
constexpr int OPTION_COLUMN_X[] = {161, 220, 286};  // Offensive, Pass, Attrition
constexpr int FRONT_ROW_Y[] = {411, 434, 451};      // Eastern, Western, Mediterranean
constexpr int AIR_BASE_SLOT = 17;
constexpr int AIR_BASE_KEY = 64;  // F6
constexpr int FLAG_FIRST_X = 125, FLAG_STEP = 70, FLAG_Y = 395;
constexpr int AMOUNT_PLUS_X = 405, AMOUNT_PLUS_Y = 221;
constexpr std::uint8_t BASE_CANDIDATE_MARKS = HEX_MARK_AIR_BASE_CANDIDATE | HEX_MARK_PORT_CANDIDATE;

void press(int times, int x, int y) {
  for (int i = 0; i < times; i++) queue_mouse_click(1, 1, x, y);
}

void queue_front_option(int value, int row_y) {
  // Values outside Offensive..Attrition queue nothing, which leaves that front's current choice
  // unchanged.
  if (value >= OPTION_OFFENSIVE && value <= OPTION_ATTRITION) queue_mouse_click(1, 1, OPTION_COLUMN_X[value - 1], row_y);
}

void queue_flag_click(int index) {
  // Flag n sits at flag_bar_x + 125 + 70n, so index 2 is at flag_bar_x + 265; an index of -1
  // queues nothing.
  if (index >= 0) queue_mouse_click(1, 1, flag_bar_x + FLAG_STEP * index + FLAG_FIRST_X, FLAG_Y);
}

}  // namespace

int grant_flag_index(int nation) {
  const grants_work_rec* work = grants_work();
  if (!work) return -1;
  // No more than the first four flag entries are searched, even if flag_count is larger.
  for (int i = 0; i < work->flag_count && i < 4; i++)
    if (work->flag_nations[i] == nation) return i;
  return -1;
}

void queue_declaration_of_war(int nation, int objective) {
  const declaration_work_rec* work = declaration_work();
  if (!work) return;
  int index = -1;
  // The loop does not stop at a match, so if the nation appears twice the last entry wins.
  for (int i = 0; i < work->flag_count && i < 5; i++)
    if (work->flag_majors[i] == nation) index = i;
  int x = -1, y = -1;
  objective_key_hex(objective, x, y);
  // A declarer missing from the bar, or a key hex that is not on the grid, queues nothing at all.
  if (index < 0 || !hex_in_grid(x, y)) return;
  queue_flag_click(index);
  queue_hex_click(x, y);
  queue_key('y', 0);
  replay_queued_input_now();
  // A refused target leaves the declarer chosen; the right button puts the
  // flag bar back for the next declaration, as a person would.
  work = declaration_work();
  // A declarer that is still set after the replay means the rules refused the target.
  if (work && work->declarer != 0) {
    queue_mouse_click(2, 1, flag_bar_x + FLAG_FIRST_X, FLAG_Y);
    replay_queued_input_now();
  }
}

void queue_sw_purchase_axis(int interceptors, int submarines) {
  press(interceptors, PURCHASE_LEFT_X, PURCHASE_Y);
  press(submarines, PURCHASE_RIGHT_X, PURCHASE_Y);
}

// The Allied purchase screen uses the same two buttons as the Axis one.
void queue_sw_purchase_allied(int asw, int sac) { queue_sw_purchase_axis(asw, sac); }

void queue_front_option_clicks(int east, int west, int med) {
  queue_front_option(east, FRONT_ROW_Y[0]);
  queue_front_option(west, FRONT_ROW_Y[1]);
  queue_front_option(med, FRONT_ROW_Y[2]);
}

void queue_grant(int grantor, int recipient, int amount) {
  int from = grant_flag_index(grantor), to = grant_flag_index(recipient);
  queue_flag_click(from);
  queue_flag_click(to);
  queue_amount_clicks(amount);
}

void queue_grant_to_russia(int grantor) {
  int from = grant_flag_index(grantor), to = grant_flag_index(NATION_USSR);
  queue_flag_click(from);
  queue_flag_click(to);
  // The 'o' key answers Ok to the route question in place of an amount.
  queue_key('o', 0);
}

void queue_amount_clicks(int amount) {
  // A count of 0 or less presses nothing, but Done is still queued.
  press(amount, AMOUNT_PLUS_X, AMOUNT_PLUS_Y);
  queue_key('d', 0);
}

void queue_place_unit(int slot, int x, int y) {
  if (slot == AIR_BASE_SLOT) {
    // The air-base slot uses its F6 key and a hex click, with no pool pick.
    queue_key(0, AIR_BASE_KEY);
    queue_hex_click(x, y);
    return;
  }
  queue_select(slot);
  // The USA builds into its box: the pick alone places a ground unit, and
  // an air unit needs a click on any hex to land there.
  if (handled_nation() == NATION_USA && current_mode == MODE_CONSTRUCTION) {
    if (pool_slot_is_air(NATION_USA, slot)) queue_hex_click(0, 0);
    return;
  }
  queue_hex_click(x, y);
}

void ai_place_at_label(int slot, const char* letters, const char* number) {
  int x = 0, y = 0;
  // The label is parsed into (y, x) order; a label that fails to parse places nothing.
  if (parse_hex_label(letters, number, y, x)) queue_place_unit(slot, x, y);
}

bool queue_marked_base_click() {
  if (!hex_map) return false;
  // Searches column by column and starts at 1, so row 0 and column 0 are never checked.
  for (int x = 1; x < MAP_COLUMNS; x++)
    for (int y = 1; y < MAP_ROWS; y++)
      if (hex_at(x, y).marks & BASE_CANDIDATE_MARKS) {
        queue_hex_click(x, y);
        return true;
      }
  return false;
}
