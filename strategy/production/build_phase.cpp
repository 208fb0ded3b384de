/*
 * Starts the construction phase of the phasing side. In minor sub-turns it ends the player turn
 * instead. Otherwise it empties the set-up queue and queues each major of the side that has
 * something to build, followed by its minor allies. It then makes the first entry current, with
 * its fleet construction and prompt, or passes straight to next_setup_nation when nobody builds.
 */
#include "strategy/production/build_phase.h"

#include "model/rules/mode_machine.h"
#include "model/rules/turn_hand_on.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/movement_work.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "model/state/work_buffer.h"
#include "strategy/conquest/conquest.h"
#include "strategy/conquest/siberian_transfer.h"
#include "strategy/production/build_panel.h"
#include "strategy/production/force_pool_arrivals.h"
#include "strategy/setup/setup_phase.h"
#include "strategy/setup/setup_queue.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

bool has_something_to_build(const nation_rec& n) {
  // Pending air or naval factors, or any ground unit in the pool, make the nation a builder; air
  // bases alone do not.
  if (n.air_to_place > 0 || n.naval_to_place > 0) return true;
  for (const stack_rec* head : n.pool)
    if (head && head->kind == KIND_GROUND) return true;
  return false;
}

void queue_builder(int nation, int side) {
  setup_work_rec* work = setup_work();
  // The queue holds at most NATION_COUNT entries; any further builder is dropped.
  if (!work || work->entry_count >= NATION_COUNT || !has_something_to_build(nation_table[nation])) return;
  work->entries[work->entry_count].nation = static_cast<std::int16_t>(nation);
  work->entries[work->entry_count].order = static_cast<std::int16_t>(side);
  work->entry_count++;
}

}  // namespace

void list_builders(int nation, int side) {
  const nation_rec& major = nation_table[nation];
  // A major whose setup_order differs from side, or that is conquered, queues nothing, not even
  // its minor allies.
  if (major.setup_order != side || major.status == STATUS_CONQUERED) return;
  queue_builder(nation, side);
  // Minor allies follow their major, in nation order from 7.
  for (int minor = 7; minor < NATION_COUNT; minor++)
    if (nation_table[minor].status == STATUS_MINOR_ALLY && nation_table[minor].occupier == nation)
      queue_builder(minor, side);
}

void start_build_phase() {
  const movement_work_rec* movement = movement_work();
  bool minor_sub_turn = movement && movement->minor_subturns;
  free_combat_record();
  clear_attacked_marks();
  // The combat record and attack marks are cleared even when the player turn ends here.
  if (minor_sub_turn) {
    hand_on.end_player_turn();
    return;
  }
  if (!set_work_buffer(WORKBUF_SETUP)) fatal_error(37);
  // A set-up record already in the buffer is kept by set_work_buffer: the
  // builders' queue starts empty all the same.
  setup_work()->entry_count = 0;
  setup_work()->entry_index = 0;
  set_mode(MODE_CONSTRUCTION, SUB_BUILD_UNITS);
  if (phasing_side == SIDE_ALLIES && nation_table[NATION_USSR].status != STATUS_CONQUERED)
    offer_free_siberian_transfer();
  play_sound("build.raw");
  if (phasing_side == SIDE_AXIS) {
    list_builders(NATION_GERMANY, SIDE_AXIS);
    list_builders(NATION_ITALY, SIDE_AXIS);
  } else {
    list_builders(NATION_BRITAIN, SIDE_ALLIES);
    list_builders(NATION_FRANCE, SIDE_ALLIES);
    list_builders(NATION_USSR, SIDE_ALLIES);
    // The USA builds only once its setup_order is ORDER_ALLIED_MAJOR.
    if (nation_table[NATION_USA].setup_order == ORDER_ALLIED_MAJOR) list_builders(NATION_USA, SIDE_ALLIES);
  }
  setup_work_rec* work = setup_work();
  if (work->entry_count == 0) {
    next_setup_nation();
    return;
  }
  make_setup_entry_current(0);
  complete_fleet_construction(work->nation);
  prompt_for_unit_type();
  load_large_font();
  redraw_window(WIN_HEX_INFO);
}
