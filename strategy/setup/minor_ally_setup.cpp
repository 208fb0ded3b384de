#include "strategy/setup/minor_ally_setup.h"

#include "model/rules/mode_machine.h"
#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "operations/ground/unit_reorganisation.h"
#include "model/rules/nation_presence.h"
#include "strategy/diplomacy/minor_allies.h"
#include "strategy/setup/setup_phase.h"
#include "strategy/setup/setup_queue.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/windows.h"

namespace {

constexpr int TOULON_X = 13;
constexpr int TOULON_Y = 21;
// From this turn on Germany's minor allies join it of their own accord.
constexpr int GERMAN_MINORS_TURN = 9;

void queue_nation(setup_work_rec& work, int nation, int side) {
  work.entries[work.entry_count].nation = static_cast<std::int16_t>(nation);
  work.entries[work.entry_count].order = static_cast<std::int16_t>(side);
  work.entry_count++;
}

void queue_vichy(setup_work_rec& work) {
  nation_rec& vichy = nation_table[NATION_VICHY];
  if (vichy.setup_order != ORDER_ALLIED_MINOR_NEW) return;
  setup_vichy_fleet();
  set_message_line("Setup the forces of this nation");
  queue_nation(work, NATION_VICHY, SIDE_AXIS);
  vichy.setup_order = ORDER_NEUTRAL;
}

// Minors aligned by this turn's declarations join their side for good;
// those with forces in their pool set them up.
void queue_newly_aligned(setup_work_rec& work) {
  for (int n = 1; n < NATION_COUNT; n++) {
    nation_rec& nation = nation_table[n];
    int side;
    if (nation.setup_order == ORDER_ALLIED_MINOR_NEW) {
      side = SIDE_ALLIES;
      nation.setup_order = ORDER_ALLIED_MINOR;
    } else if (nation.setup_order == ORDER_AXIS_MINOR_NEW) {
      side = SIDE_AXIS;
      nation.setup_order = ORDER_AXIS_MINOR;
    } else {
      continue;
    }
    if (!nation_has_pool_units(n)) continue;
    queue_nation(work, n, side);
    set_message_line("Setup the forces of this nation");
  }
}

// In the Axis turn, from turn 9, each of Germany's minor allies that is
// still neutral joins Germany and sets up, unless the USSR is already at
// war with it while Germany is not.
void activate_german_minor_allies(setup_work_rec& work) {
  if (turn_number < GERMAN_MINORS_TURN || phasing_side != SIDE_AXIS) return;
  for (int n : {8, 10, 16, 12}) {
    if (nation_table[n].setup_order != ORDER_NEUTRAL || !minor_may_activate(n)) continue;
    activate_minor_ally(n, NATION_GERMANY);
    queue_nation(work, n, SIDE_AXIS);
  }
}

}  // namespace

void setup_vichy_fleet() {
  static const int sizes[] = {9, 8, 6, 4, 2, 1};
  nation_rec& vichy = nation_table[NATION_VICHY];
  int left = vichy.naval_to_place;
  hex_rec& toulon = hex_at(TOULON_X, TOULON_Y);
  for (int size : sizes) {
    bool took = false;
    for (int slot; left >= size && (slot = pool_naval_slot(NATION_VICHY, size)) != NO_EXACT_POOL_SLOT;) {
      push_unit(toulon.units, pop_unit(vichy.pool[slot]));
      left -= size;
      took = true;
    }
    if (left == 0 && !took) break;
  }
  redraw_hex(TOULON_X, TOULON_Y);
  vichy.naval_to_place = 0;
}

void setup_new_minor_allies() {
  if (!set_work_buffer(WORKBUF_SETUP)) fatal_error(49);
  setup_work_rec& work = *setup_work();
  queue_vichy(work);
  queue_newly_aligned(work);
  activate_german_minor_allies(work);
  if (work.entry_count == 0) {
    next_setup_nation();
  } else {
    make_setup_entry_current(0);
    set_message_line("Set up the forces of this nation");
    load_large_font();
  }
  if (current_sub_mode != SUB_DIPLOMACY_FRONT_OPTIONS) redraw_window(WIN_HEX_INFO);
}
