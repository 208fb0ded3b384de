/*
 * Runs the year's strategic-warfare purchase in the hex information window. open_sw_purchase
 * starts with Germany, and the four buttons call sw_purchase_button, which trades one factor at a
 * time between a column counter and the buyer's BRPs. Done calls murmansk_sw_movement, which
 * passes from Germany to Britain (skipped when conquered) and then to the USA from turn 12. Each
 * step offers to move factors to Murmansk. finish_year_purchase adds every column to the in-play
 * totals, removes the buttons, resets spending limits and starts the game turn.
 */
#include "strategy/strategic_warfare/sw_purchase.h"

#include <cstdio>

#include "model/files/game_data.h"
#include "model/rules/computer_player_calls.h"
#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/turn_hand_on.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "strategy/strategic_warfare/sw_purchase_panel.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

int sw_buy_start_brps = 0;
// Two counter-picture buffers, loaded with argument 5 when the purchase opens and with 2 once
// Germany is done.
std::uint8_t sw_counter_images[2][SW_COUNTER_BYTES] = {};

namespace {

constexpr int GERMAN_LIMIT_DIVISOR = 20;
constexpr int ALLIED_LIMIT_DIVISOR = 30;
constexpr int US_PURCHASE_TURN = 12;

bool allies_computer_run() { return (computer_control & 1) != 0; }
bool axis_computer_run() { return (computer_control & 2) != 0; }
bool britain_conquered() { return nation_table[NATION_BRITAIN].status == STATUS_CONQUERED; }

// Plus over minus, first column then second, within window 4.
struct button_place {
  int x0, y0, x1, y1;
  const char* picture;
};
// Entry 0 is empty so a button id indexes its place directly; ids 1 and 3 are plus, 2 and 4 are
// minus.
constexpr button_place button_places[5] = {{},
                                           {99, 17, 119, 38, "plusbut.img"},
                                           {99, 41, 119, 62, "minbut.img"},
                                           {204, 17, 224, 38, "plusbut.img"},
                                           {204, 41, 224, 62, "minbut.img"}};

void add_purchase_buttons() {
  if (!find_window(WIN_HEX_INFO)) return;
  for (unsigned id = 1; id <= 4; id++) {
    const button_place& p = button_places[id];
    add_image_button(WIN_HEX_INFO, id, p.x0, p.y0, p.x1, p.y1, 7, p.picture, 9, 18, 0, sw_purchase_button);
  }
}

void remove_purchase_buttons() {
  // The buttons are removed in reverse of the order they were added.
  for (unsigned id : {4u, 3u, 2u, 1u}) remove_button(WIN_HEX_INFO, id);
}

void show_purchase_of(int nation, int limit_divisor) {
  sw_buy_nation = static_cast<std::uint8_t>(nation);
  sw_buy_start_brps = nation_table[nation].brps;
  // The limit covers both columns together. Example: Germany with 200 BRPs may buy 10 factors at
  // divisor 20.
  sw_buy_limit = nation_table[nation].brps / limit_divisor;
}

void load_allied_pictures() { load_sw_counter_images(sw_counter_images[0], sw_counter_images[1], 2); }

// Up to all of `pool` may go to Murmansk; the chosen number moves there.
int murmansk_choice(const char* title_format, int in_murmansk, const char* text_format, int pool, bool computer) {
  char title[80], text[80];
  std::snprintf(title, sizeof title, title_format, in_murmansk);
  std::snprintf(text, sizeof text, text_format, pool);
  if (computer) queue_key('d', 0);
  return choose_number(title, text, pool);
}

void finish_germany() {
  // Submarines already in play join this year's purchase, so the Murmansk choice covers them;
  // finish_year_purchase later adds what stays back into sw_submarines.
  sw_buy_subs += sw_submarines;
  sw_submarines = 0;
  if (sw_buy_subs > 0) {
    int moved = murmansk_choice("%d sub-factors currently in Murmansk", murmansk_subs,
                                "Move up to %d sub factors to Murmansk", sw_buy_subs, axis_computer_run());
    sw_buy_subs -= moved;
    murmansk_subs += moved;
  }
  load_allied_pictures();
}

void join_allied_purchases() {
  // Whatever stands in the Allied columns at this point moves into the in-play ASW and SAC, so the
  // columns start from 0 for the next buyer.
  sw_asw += sw_buy_asw;
  sw_sac += sw_buy_sac;
  sw_buy_asw = sw_buy_sac = 0;
}

void finish_year_purchase() {
  sw_asw += sw_buy_asw;
  sw_sac += sw_buy_sac;
  sw_submarines += sw_buy_subs;
  sw_interceptors += sw_buy_interceptors;
  sw_buy_asw = sw_buy_sac = sw_buy_subs = sw_buy_interceptors = 0;
  // The Murmansk choice covers all ASW in play, not only this year's purchase.
  if (sw_asw > 0) {
    int moved = murmansk_choice("%d ASW factors currently in Murmansk", murmansk_asw,
                                "Move up to %d ASW factors to Murmansk", sw_asw, allies_computer_run());
    sw_asw -= moved;
    murmansk_asw += moved;
  }
  remove_purchase_buttons();
  reset_spending_limits();
  hand_on.start_game_turn();
}

// After Britain (or after Germany when Britain has fallen): the USA's turn
// from 1942, else the end of the purchase.
void after_britain() {
  if (turn_number < US_PURCHASE_TURN) {
    finish_year_purchase();
    return;
  }
  sw_buy_nation = NATION_USA;
  sw_buy_start_brps = nation_table[NATION_USA].brps;
  if (allies_computer_run()) computer_player.buy_us_sw();
  join_allied_purchases();
  // The USA's limit is read after any computer purchase and the join, while its starting BRPs were
  // read before them.
  sw_buy_limit = nation_table[NATION_USA].brps / ALLIED_LIMIT_DIVISOR;
  redraw_window(WIN_HEX_INFO);
}

}  // namespace

// The columns follow the buyer: interceptors and submarines for Germany, ASW and SAC for an Allied
// nation.
int& sw_first_column() { return sw_buy_nation == NATION_GERMANY ? sw_buy_interceptors : sw_buy_asw; }
int& sw_second_column() { return sw_buy_nation == NATION_GERMANY ? sw_buy_subs : sw_buy_sac; }

void reset_spending_limits() {
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++) {
    nation_table[n].spending_limit = static_cast<std::int16_t>(nation_table[n].brps / 2);
    nation_table[n].brps_spent = 0;
  }
}

void open_sw_purchase() {
  if (axis_computer_run()) computer_player.buy_axis_sw();
  set_mode(0, SUB_YEAR_SW_ALLOCATION);
  add_purchase_buttons();
  load_large_font();
  load_sw_counter_images(sw_counter_images[0], sw_counter_images[1], 5);
  show_purchase_of(NATION_GERMANY, GERMAN_LIMIT_DIVISOR);
  sw_buy_subs = sw_buy_interceptors = sw_buy_asw = sw_buy_sac = 0;
  if (!(scenario == SCENARIO_1942 && turn_number == 12)) redraw_window(WIN_HEX_INFO);
}

void sw_purchase_button(unsigned button_id, int) {
  // Ids outside 1 to 4 are ignored.
  if (button_id < 1 || button_id > 4) return;
  int& count = button_id <= 2 ? sw_first_column() : sw_second_column();
  const bool plus = button_id == 1 || button_id == 3;
  const int price = sw_buy_nation == NATION_GERMANY ? SW_GERMAN_PRICE : SW_ALLIED_PRICE;
  nation_rec& buyer = nation_table[sw_buy_nation];
  if (plus) {
    // Plus is refused once both columns together reach the limit, and minus is refused at 0; each
    // accepted press moves one price of BRPs.
    if (sw_first_column() + sw_second_column() >= sw_buy_limit) return;
    count++;
    buyer.brps = static_cast<std::int16_t>(buyer.brps - price);
  } else {
    if (count <= 0) return;
    count--;
    buyer.brps = static_cast<std::int16_t>(buyer.brps + price);
  }
  const int side = nation_side(sw_buy_nation);
  // The panel is redrawn unless the buyer's side is SIDE_ALLIES or above and its bit, side - 1, is
  // set in computer_control.
  if (side < SIDE_ALLIES || !(computer_control & (1 << (side - 1)))) draw_sw_purchase();
}

void murmansk_sw_movement() {
  // Done for Germany leads to Britain, or straight to the USA step when Britain is conquered; Done
  // for Britain leads to the USA step; any other buyer ends the purchase.
  if (sw_buy_nation == NATION_GERMANY) {
    finish_germany();
    if (!britain_conquered()) {
      if (allies_computer_run()) computer_player.buy_british_sw();
      show_purchase_of(NATION_BRITAIN, ALLIED_LIMIT_DIVISOR);
      redraw_window(WIN_HEX_INFO);
      return;
    }
    after_britain();
    return;
  }
  if (sw_buy_nation == NATION_BRITAIN) {
    after_britain();
    return;
  }
  finish_year_purchase();
}
