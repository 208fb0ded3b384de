/*
 * Decides what happens when a nation enters a hex: whether control passes, and what else the
 * capture sets off. take_hex_control first lets the alliance rules keep the current controller.
 * Otherwise it either returns a nation's own hex to it or hands the hex over, noting capital
 * captures in the movement work record, damaging the Suez Canal and levelling fortresses. Each
 * change of control ends with the Soviet city BRP transfer.
 */
#include "operations/ground/hex_capture.h"

#include "model/map/hex_geometry.h"
#include "model/map/movement_predicates.h"
#include "model/map/sea_gates.h"
#include "model/rules/rule_predicates.h"
#include "model/rules/soviet_cities.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/setup_order.h"
#include "operations/ground/fortress_groups.h"
#include "strategy/conquest/conquest.h"
#include "ui/toolkit/dialogs.h"

namespace {

// The hex whose capture counts as taking the capital of nation 21.
constexpr int SECOND_CAPITAL_X = 16, SECOND_CAPITAL_Y = 14;

bool phasing_side_is_computer() { return (computer_control & phasing_side) != 0; }

// The alliance rules under which entering a hex leaves its controller.
bool control_stays(int n, int c) {
  // Control stays with an ally, with an Axis minor entered by Germany or Italy, or with a minor of
  // the entering side; the USSR still takes Polish hexes while Poland is not its ally.
  if (relation_nibble(c, n) == REL_ALLIED) return true;
  if ((n == NATION_GERMANY || n == NATION_ITALY) && is_axis_minor(c)) return true;
  if (nation_side(n) == SIDE_AXIS && setup_order_of(c) == ORDER_AXIS_MINOR) return true;
  if (nation_side(n) == SIDE_ALLIES && setup_order_of(c) == ORDER_ALLIED_MINOR)
    return !(n == NATION_USSR && c == NATION_POLAND && relation_nibble(NATION_POLAND, NATION_USSR) != REL_ALLIED);
  return false;
}

// Nations out of range, and a missing work record, are ignored.
void note_capital_captor(movement_work_rec* work, int nation, int captor) {
  if (work && nation >= 0 && nation < NATION_COUNT) work->capital_captured_by[nation] = static_cast<std::uint8_t>(captor);
}

void recapture_own_hex(int n, const hex_rec& h, movement_work_rec* work) {
  if (!(h.terrain_word & HEX_CAPITAL)) return;
  // A nation retaking its lost capital has the capital-lost status cleared; otherwise it is noted
  // as its own captor.
  if (nation_table[n].status == STATUS_CAPITAL_LOST)
    nation_table[n].status = STATUS_NONE;
  else
    note_capital_captor(work, n, n);
}

void capture_capital(int n, int o, movement_work_rec* work) {
  // Only an owner already marked conquered brings up the fall screen and gets the taker as its
  // occupier.
  if (nation_table[o].status == STATUS_CONQUERED) {
    show_nation_falls_screen(nation_names[o], phasing_side, n, 1);
    update_minor_recapture(o, n);
    nation_table[o].occupier = static_cast<std::uint8_t>(n);
  }
  note_capital_captor(work, o, n);
}

// Taking a hex beside the canal's hex from the side that holds it.
void check_suez_damage(int n, int x, int y) {
  if (hex_distance(x, y, SUEZ_X, SUEZ_Y) != 1) return;
  if ((x == 32 && y == 39) || (x == 33 && y == 39) || (x == 32 && y == 38)) return;
  // suez_state 0 is the damaged state, so a canal that is already damaged shows no new message.
  if (suez_state == 0 || hex_friendly_to_nation(n, SUEZ_X, SUEZ_Y)) return;
  if (!phasing_side_is_computer()) show_message_box("The Suez Canal has been damaged; It will take two turns to repair");
  suez_state = 0;
}

}  // namespace

void take_hex_control(int n, int x, int y, movement_work_rec* work) {
  // Nation 0 and nations out of range take nothing.
  if (!hex_in_grid(x, y) || n <= 0 || n >= NATION_COUNT) return;
  if (!work) work = movement_work();
  hex_rec& h = hex_at(x, y);
  int c = hex_controller(h);
  int o = hex_owner(h);
  if (control_stays(n, c)) return;
  // The owner takes back its own hex only from a controller it is at war with; any other entry
  // goes through the capture branch.
  if (n == o && at_war_both_ways(n, c)) {
    recapture_own_hex(n, h, work);
    set_hex_controller(h, n);
  } else {
    bool capital = (h.terrain_word & HEX_CAPITAL) || (x == SECOND_CAPITAL_X && y == SECOND_CAPITAL_Y);
    // A capital is captured only when its owner is not already occupied and the taker is a new
    // controller at war with the current one.
    if (o < NATION_COUNT && !nation_table[o].occupied && capital && n != c && at_war_both_ways(n, c))
      capture_capital(n, o, work);
    set_hex_controller(h, n);
    check_suez_damage(n, x, y);
    // Only hexes taken by a nation other than their owner lose their fortress.
    if (n != o) level_captured_fortress(x, y);
  }
  transfer_russian_city_brps();
}
