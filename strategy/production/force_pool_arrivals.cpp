/*
 * Moves units into the majors' force pools and completes fleets that were laid down.
 * deliver_arrivals appends each slot list of a scheduled build set to the same pool slot and
 * raises the air and naval factors to place. complete_fleet_construction walks fleet_build_list
 * and advances each builder counter's stage toward its due turn. Once a fleet is due, its counter
 * goes back to builder_free_list, the fleet enters its hex, and the record goes back to
 * fleet_build_free_list.
 */
#include "strategy/production/force_pool_arrivals.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "ui/map/map_view.h"

namespace {

constexpr int LAST_BUILDER_STAGE = BUILDER_STAGES - 1;

// The factors to place grow by the rise of the allowance over the last one
// received; an allowance below the last one takes nothing away.
std::uint8_t raised_allowance(std::uint8_t to_place, std::uint8_t allowance, std::uint8_t last) {
  // An allowance of 12 after a last one of 9 adds 3; a fall to 6 adds 0 rather than taking 3 away.
  // The sum is clamped at 255.
  int rise = allowance - last;
  if (rise < 0) rise = 0;
  int total = to_place + rise;
  return static_cast<std::uint8_t>(total > 255 ? 255 : total);
}

// Appending at the tail keeps units already in the pool ahead of the arrivals.
void append_list(stack_rec*& list, stack_rec* arriving) {
  stack_rec** tail = &list;
  while (*tail) tail = &(*tail)->next;
  *tail = arriving;
}

bool is_builder_of(const stack_rec* unit, int nationality) {
  return unit->kind == KIND_BUILDER && unit->nationality == nationality && unit->type;
}

// The stage a builder shows with `turns_left` turns to its completion.
int stage_for(int turns_left) {
  // turns_left equal to BUILDER_STAGES gives stage 0 and one turn left gives the last stage;
  // values outside are clamped.
  int stage = BUILDER_STAGES - turns_left;
  if (stage < 0) return 0;
  return stage > LAST_BUILDER_STAGE ? LAST_BUILDER_STAGE : stage;
}

void advance_builder(const fleet_build_rec& record) {
  if (!hex_in_grid(record.x, record.y)) return;
  int target = stage_for(record.completion_turn - turn_number);
  for (stack_rec* u = hex_at(record.x, record.y).units; u; u = u->next) {
    // Only the first counter behind the target stage changes; with no type for that stage it keeps
    // its type, but the hex is still shown.
    if (!is_builder_of(u, record.fleet->nationality) || u->type->stage >= target) continue;
    if (builder_stage_types[target]) u->type = builder_stage_types[target];
    show_hex(record.x, record.y);
    return;
  }
}

// Lifts the builder counter of the fleet out of its hex (the most advanced
// one of the fleet's nationality) back to the free builders.
void release_builder(const fleet_build_rec& record) {
  stack_rec** best = nullptr;
  for (stack_rec** link = &hex_at(record.x, record.y).units; *link; link = &(*link)->next)
    if (is_builder_of(*link, record.fleet->nationality) && (!best || (*link)->type->stage > (*best)->type->stage))
      best = link;
  if (!best) return;
  stack_rec* builder = *best;
  *best = builder->next;
  builder->next = nullptr;
  push_unit(builder_free_list, builder);
}

void complete_fleet(fleet_build_rec* record) {
  for (fleet_build_rec** link = &fleet_build_list; *link; link = &(*link)->next)
    if (*link == record) {
      *link = record->next;
      break;
    }
  if (hex_in_grid(record->x, record->y)) {
    release_builder(*record);
    push_unit(hex_at(record->x, record->y).units, record->fleet);
    show_hex(record->x, record->y);
  }
  record->fleet = nullptr;
  record->next = fleet_build_free_list;
  fleet_build_free_list = record;
}

}  // namespace

void deliver_arrivals(int major, int set) {
  if (major < FIRST_MAJOR || major > LAST_MAJOR || set < 0 || set >= BUILD_SETS) return;
  if (!nation_table || !schedule_table) return;
  build_set_rec& arriving = schedule_table[major].sets[set];
  // A set is emptied and marked delivered at the end, so delivering it again adds nothing.
  if (arriving.arrival_turn == ARRIVAL_DELIVERED) return;
  nation_rec& n = nation_table[major];
  for (int slot = 0; slot < POOL_SLOT_COUNT; slot++) {
    append_list(n.pool[slot], arriving.units[slot]);
    arriving.units[slot] = nullptr;
  }
  if (arriving.air_allowance != 0) {
    n.air_to_place = raised_allowance(n.air_to_place, arriving.air_allowance, n.last_air_allowance);
    n.last_air_allowance = arriving.air_allowance;
  }
  if (arriving.naval_allowance != 0) {
    n.naval_to_place = raised_allowance(n.naval_to_place, arriving.naval_allowance, n.last_naval_allowance);
    fleet_builds_free[major] += 9;
    n.last_naval_allowance = arriving.naval_allowance;
  }
  arriving.arrival_turn = ARRIVAL_DELIVERED;
}

void complete_fleet_construction(int nation) {
  fleet_build_rec* record = fleet_build_list;
  while (record) {
    if (!record->fleet || record->fleet->nationality != nation) {
      record = record->next;
      continue;
    }
    // A fleet whose turn has passed while its nation had nothing to build is
    // completed now rather than never.
    if (record->completion_turn > turn_number) {
      advance_builder(*record);
      record = record->next;
      continue;
    }
    complete_fleet(record);
    // The walk restarts from the head because the completed record was unlinked and now heads the
    // free list.
    record = fleet_build_list;
  }
}

stack_rec* make_pool_unit(int nation, int slot) {
  if (!nation_table || nation < FIRST_MAJOR || nation > LAST_MAJOR || slot < 0 || slot >= POOL_SLOT_COUNT) return nullptr;
  stack_rec* unit = make_stack(nation, nation, slot, 1);
  if (!unit) return nullptr;
  push_unit(nation_table[nation].pool[slot], unit);
  return unit;
}
