/*
 * Resolves the year's strategic warfare. resolve_strategic_warfare clears the BRP losses, then
 * submarines meet ASW and SAC meets interceptors. Surplus submarines become British or US losses,
 * and surplus SAC becomes a German loss that may also demand German air factors. That demand runs
 * a nested event loop in MODE_SW_LOSSES, where sw_air_loss_click takes factors until
 * sw_air_loss_due reaches 0 and sets dialog_done. Factors given up add to interceptor_air_held and
 * sw_interceptors.
 */
#include "strategy/strategic_warfare/strategic_warfare.h"

#include <algorithm>
#include <cstdio>

#include "model/rules/computer_player_calls.h"
#include "model/rules/factor_sums.h"
#include "model/rules/mode_machine.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "operations/combat/unit_losses.h"
#include "strategy/production/year_factor.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/event_loop.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

// Set by take_air_for_interceptors and counted down by sw_air_loss_click.
int sw_air_loss_due = 0;

namespace {

constexpr int AIR_GIVEN_UP = 5;
constexpr int INTERCEPTOR_AIR_LIMIT = 30;
// Compared with turn_number / 4, so from turn 16 on the USA can share submarine losses.
constexpr int YEAR_1943 = 4;

bool axis_computer_run() { return (computer_control & 2) != 0; }
nation_rec& germany() { return nation_table[NATION_GERMANY]; }

template <typename... Args>
void show_format(const char* format, Args... args) {
  char text[160];
  std::snprintf(text, sizeof text, format, args...);
  show_message_box(text);
}

// The value is clamped to 0..255 before it is stored in the byte-sized air_to_place.
void set_air_to_place(int factors) { germany().air_to_place = static_cast<std::uint8_t>(std::clamp(factors, 0, 255)); }

// From 1943 the Axis player decides how much of the loss the USA bears.
int us_share_of(int surplus) {
  char title[120], text[60];
  std::snprintf(title, sizeof title,
                "The allies have lost %d BRP(s).Axis player, Select how much of this to deduct from U.S. BRP Total",
                surplus);
  std::snprintf(text, sizeof text, "Current U.S. BRP Total:%d", static_cast<int>(nation_table[NATION_USA].brps));
  // With the Axis under computer control a key is queued, so the number dialog is answered without
  // a player.
  if (axis_computer_run()) queue_key('d', 0);
  return choose_number(title, text, surplus);
}

void submarines_against_asw() {
  int subs = sw_submarines;
  int asw = times_year_factor(sw_asw);
  // ASW is scaled by the year factor before meeting the submarines. When it wins, all submarines
  // go and ASW loses the submarines converted back by divided_by_year_factor.
  if (subs <= asw) {
    sw_submarines = 0;
    sw_asw -= divided_by_year_factor(subs);
    if (turn_number > 7) show_message_box("Axis Sub Warfare is ineffective");
    return;
  }
  sw_asw = 0;
  sw_submarines -= asw;
  // Example: 10 submarines against a scaled ASW of 6 leave a surplus of 4, which gives 12 BRPs of
  // loss at SUB_LOSS_RATE 3; after turn 24 the surplus drops to 1.
  int surplus = subs - asw;
  // In the last year the war at sea counts for a quarter.
  if (turn_number > 24) surplus /= 4;
  int& britain = sw_brp_losses[NATION_BRITAIN - 1];
  int& usa = sw_brp_losses[NATION_USA - 1];
  if (turn_number / 4 < YEAR_1943) {
    britain = nation_conquered(NATION_BRITAIN) ? 0 : SUB_LOSS_RATE * surplus;
    if (britain) show_format("German Submarines Inflict %d of British BRP losses", britain);
    return;
  }
  show_format("German Submarines Inflict %d of Allied BRP losses", SUB_LOSS_RATE * surplus);
  // With Britain conquered the whole loss falls on the USA and no one is asked.
  if (nation_conquered(NATION_BRITAIN)) {
    britain = 0;
    usa = SUB_LOSS_RATE * surplus;
    return;
  }
  // The Axis player's chosen share goes to the USA and the rest to Britain, each times
  // SUB_LOSS_RATE.
  int to_usa = us_share_of(surplus);
  usa = SUB_LOSS_RATE * to_usa;
  britain = SUB_LOSS_RATE * (surplus - to_usa);
}

// Germany gives up air factors from the map to the interceptors, as many as
// it has there up to five.
void take_air_for_interceptors() {
  // interceptor_air_due grows by 5 even when Germany has no air on the map, in which case no
  // selection is run.
  sw_air_loss_due = std::min(AIR_GIVEN_UP, german_air_factors_on_map());
  interceptor_air_due += AIR_GIVEN_UP;
  if (sw_air_loss_due <= 0) return;
  push_mode(MODE_SW_LOSSES, 0);
  show_message_box("The German's must remove a 5-4 air unit");
  set_message_line("Select a 5-4 air unit for Germany to remove");
  if (axis_computer_run()) computer_player.remove_german_air();
  // The loop ends when sw_air_loss_click sets dialog_done; dialog_done is reset afterwards so the
  // next dialog starts clear.
  run_event_loop();
  pop_mode();
  dialog_done = 0;
}

void sac_against_interceptors() {
  int interceptors = sw_interceptors;
  int sac = sw_sac;
  // When interceptors hold, they absorb the SAC, and up to 5 held air factors return to Germany's
  // air to place.
  if (interceptors >= sac) {
    sw_sac = 0;
    sw_interceptors -= sac;
    if (turn_number > 7) show_message_box("Allied SAC Warfare is ineffective");
    if (interceptor_air_held > 0) {
      int back = std::min(AIR_GIVEN_UP, interceptor_air_held);
      set_air_to_place(germany().air_to_place + back);
      interceptor_air_held -= back;
    }
    return;
  }
  sw_sac -= interceptors;
  sw_interceptors = 0;
  // Example: 7 SAC against 3 interceptors gives 2 × 4 = 8 BRPs, or 2 after turn 24.
  int loss = SAC_LOSS_RATE * (sac - interceptors);
  if (turn_number > 24) loss /= 4;
  sw_brp_losses[NATION_GERMANY - 1] = loss;
  show_format("SAC inflicts %d BRP losses on Germany", loss);
  // From turn 26 to 28 the loss stands alone and no air is demanded.
  if (turn_number >= 26 && turn_number <= 28) return;
  // short_of is the gap between 30 and the air factors to place plus those held. Above 5, factors
  // come off the map; at exactly 5, up to 5 come from air to place; below 5, interceptor_air_due
  // becomes 5 - short_of (e.g. 20 to place and 8 held give 2, so 3 are due).
  int short_of = INTERCEPTOR_AIR_LIMIT - (germany().air_to_place + interceptor_air_held);
  if (short_of > AIR_GIVEN_UP) {
    take_air_for_interceptors();
  } else if (short_of == AIR_GIVEN_UP) {
    int given = std::min<int>(AIR_GIVEN_UP, germany().air_to_place);
    interceptor_air_held += given;
    set_air_to_place(germany().air_to_place - given);
    sw_interceptors = given;
  } else {
    interceptor_air_due = AIR_GIVEN_UP - short_of;
  }
}

int factors_to_take(int most) {
  // A single factor needs no dialog, and the computer always takes the most allowed.
  if (most == 1) return 1;
  if (axis_computer_run()) return most;
  char title[80], text[80];
  std::snprintf(title, sizeof title, "Attacker may select up to %d Factors to Eliminate", most);
  std::snprintf(text, sizeof text, "Total Factors Attacker must Eliminate %d", sw_air_loss_due);
  return choose_number(title, text, most);
}

}  // namespace

int german_air_factors_on_map() {
  int sum = 0;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->kind == KIND_AIR && u->nationality == NATION_GERMANY) sum += unit_factors(u);
  return sum;
}

void resolve_strategic_warfare() {
  for (int& loss : sw_brp_losses) loss = 0;
  submarines_against_asw();
  sac_against_interceptors();
}

void sw_air_loss_click(int x, int y) {
  if (!hex_in_grid(x, y)) return;
  const stack_rec* top = hex_at(x, y).units;
  // Only a German air unit with factors on top of the stack can be chosen; other clicks are
  // ignored.
  if (!top || top->kind != KIND_AIR || top->nationality != NATION_GERMANY || unit_factors(top) <= 0) return;
  int most = std::min(unit_factors(top), sw_air_loss_due);
  // reduce_hex_top_unit's return value is what the bookkeeping below charges.
  int removed = reduce_hex_top_unit(x, y, factors_to_take(most));
  redraw_hex(x, y);
  interceptor_air_held += removed;
  sw_interceptors += removed;
  set_air_to_place(germany().air_to_place - removed);
  sw_air_loss_due -= removed;
  // Setting dialog_done ends the nested event loop of take_air_for_interceptors.
  if (sw_air_loss_due <= 0) {
    dialog_done = 1;
    return;
  }
  char text[60];
  std::snprintf(text, sizeof text, "Axis Player remove %d more air factors", sw_air_loss_due);
  set_message_line(text);
}
