/*
 * Creates, frees, links and serializes unit counters. make_stack builds units from catalogue
 * templates, and the create_* functions read counter pictures from image files and fill the
 * bridgehead pools, the builder free lists and each major's air-base list. read_stack_rec and
 * write_stack_rec keep a fixed file image in which every pointer field is zero. Lists are singly
 * linked through next and are edited only at their head by push_unit and pop_unit.
 */
#include "model/state/units.h"

#include "model/files/game_data.h"
#include "model/state/blocks.h"
#include "model/state/codes.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/order_chains.h"

counter_template_rec* counter_templates[CATALOGUE_CLASSES] = {};
int counter_type_counts[CATALOGUE_CLASSES] = {};

counter_type_rec* builder_stage_types[BUILDER_STAGES] = {};
stack_rec* builder_free_list = nullptr;
fleet_build_rec* fleet_build_free_list = nullptr;
fleet_build_rec* fleet_build_list = nullptr;
stack_rec* bridgehead_pool[2] = {};
counter_type_rec* bridgehead_types[2] = {};
std::uint8_t* bridgehead_images[2] = {};
counter_type_rec* air_base_types[7] = {};

stack_rec* alloc_stack() { return new_record<stack_rec>(12); }

void attach_control_log(stack_rec* unit) { unit->control_log = new_record<control_log_rec>(24); }

namespace {

bool needs_control_log(const stack_rec& unit) {
  // Only ground units that have a type and are not replacements get a control log; a ground unit
  // without a type gets none.
  return unit.kind == KIND_GROUND && unit.type && unit.type->category != CATEGORY_REPLACEMENT;
}

// A counter type owning one picture read from a picture file.
counter_type_rec* picture_type(std::uint8_t* picture, int fatal_number) {
  counter_type_rec* type = new_record<counter_type_rec>(fatal_number);
  type->picture = picture;
  return type;
}

}  // namespace

stack_rec* make_stack(int nation, int class_number, int slot, int count) {
  // Class numbers 1..8 map to indices 0..7. A non-positive count or a class out of range returns
  // null before anything is allocated.
  if (count <= 0 || class_number < 1 || class_number > CATALOGUE_CLASSES) return nullptr;
  int class_index = class_number - 1;
  // Rejects a slot beyond the class's entry count, or a class with no template array.
  if (slot < 0 || slot >= counter_type_counts[class_index] || !counter_templates[class_index]) return nullptr;
  const counter_template_rec& entry = counter_templates[class_index][slot];
  stack_rec* head = nullptr;
  stack_rec* last = nullptr;
  for (int i = 0; i < count; ++i) {
    stack_rec* unit = alloc_stack();
    unit->slot = static_cast<std::uint8_t>(slot);
    unit->nationality = unit->controller = static_cast<std::uint8_t>(nation);
    unit->kind = entry.kind;
    unit->type = entry.type;
    if (needs_control_log(*unit)) attach_control_log(unit);
    // Appending through last keeps creation order: a count of 3 gives head -> u1 -> u2 -> u3.
    if (last) last->next = unit;
    else head = unit;
    last = unit;
  }
  return head;
}

void free_unit(stack_rec* unit) {
  if (!unit) return;
  free_unit_orders(unit);
  delete_record(unit->control_log);
  delete_record(unit);
}

void free_unit_list(stack_rec* head) {
  while (head) {
    // Next is read before the unit is freed, because free_unit destroys the link.
    stack_rec* next = head->next;
    free_unit(head);
    head = next;
  }
}

int unit_category(const stack_rec* unit) { return unit->type ? unit->type->category : 0; }

void push_unit(stack_rec*& list, stack_rec* unit) {
  // Overwrites the unit's old next, so the unit must not still sit in another list.
  unit->next = list;
  list = unit;
}

stack_rec* pop_unit(stack_rec*& list) {
  stack_rec* unit = list;
  if (unit) {
    list = unit->next;
    // The popped unit is detached so it cannot drag the rest of the list along.
    unit->next = nullptr;
  }
  return unit;
}

int unit_list_length(const stack_rec* head) {
  int count = 0;
  for (; head; head = head->next) ++count;
  return count;
}

void create_bridgehead_counters() {
  std::uint8_t* pictures[2] = {};
  read_picture_file("brhead.img", pictures, 2, PICTURE_BYTES);
  for (int side = 0; side < 2; ++side) {
    // Side 0 takes the first picture of the file and side 1 the second; each side's counters share
    // that side's one type.
    bridgehead_types[side] = picture_type(pictures[side], 11);
    for (int i = 0; i < BRIDGEHEADS_PER_SIDE; ++i) {
      stack_rec* unit = new_record<stack_rec>(11);
      unit->kind = KIND_BRIDGEHEAD;
      unit->nationality = static_cast<std::uint8_t>(side);
      unit->type = bridgehead_types[side];
      push_unit(bridgehead_pool[side], unit);
    }
  }
  // The small pictures are kept as raw bytes rather than wrapped in counter types.
  read_picture_file("smbrhead.img", bridgehead_images, 2, SMALL_BRIDGEHEAD_BYTES);
}

void create_builder_counters() {
  std::uint8_t* pictures[BUILDER_STAGES] = {};
  read_picture_file("bfleet.img", pictures, BUILDER_STAGES, PICTURE_BYTES);
  for (int stage = 0; stage < BUILDER_STAGES; ++stage) {
    builder_stage_types[stage] = picture_type(pictures[stage], 11);
    builder_stage_types[stage]->stage = static_cast<std::uint8_t>(stage);
  }
  for (int i = 0; i < BUILDER_COUNTERS; ++i) {
    stack_rec* unit = alloc_stack();
    unit->kind = KIND_BUILDER;
    // Every builder counter starts with the stage-0 type.
    unit->type = builder_stage_types[0];
    push_unit(builder_free_list, unit);
  }
  for (int i = 0; i < BUILDER_COUNTERS; ++i) {
    fleet_build_rec* record = new_record<fleet_build_rec>(11);
    record->next = fleet_build_free_list;
    fleet_build_free_list = record;
  }
  // Both builder free lists are filled by pushing at the head, and the active list starts empty.
  fleet_build_list = nullptr;
}

void create_air_base_counters() {
  // The types are read once and owned with the catalogue: a second call
  // (after a saved game's nations are read) makes only the counters.
  if (!air_base_types[FIRST_MAJOR]) {
    std::uint8_t* pictures[LAST_MAJOR] = {};
    read_picture_file("airbase.img", pictures, LAST_MAJOR, PICTURE_BYTES);
    // Pictures are indexed from 0 while majors start at FIRST_MAJOR, so major 1 takes pictures[0].
    for (int major = FIRST_MAJOR; major <= LAST_MAJOR; ++major)
      air_base_types[major] = picture_type(pictures[major - 1], 11);
  }
  for (int major = FIRST_MAJOR; major <= LAST_MAJOR; ++major) {
    stack_rec* list = nullptr;
    for (int i = 0; i < AIR_BASES_PER_MAJOR; ++i) {
      stack_rec* unit = new_record<stack_rec>(11);
      unit->kind = KIND_AIR_BASE;
      unit->slot = SLOT_AIR_BASE;
      unit->nationality = unit->controller = static_cast<std::uint8_t>(major);
      unit->type = air_base_types[major];
      push_unit(list, unit);
    }
    int holder = major;
    // While France is conquered, its new bases go onto Vichy's list.
    if (major == NATION_FRANCE && nation_table[NATION_FRANCE].status == STATUS_CONQUERED) holder = NATION_VICHY;
    // Any old list of the holder is freed first, so a second call replaces the bases rather than
    // adding to them.
    free_unit_list(nation_table[holder].air_bases);
    nation_table[holder].air_bases = list;
  }
}

void read_stack_rec(byte_reader& in, stack_rec& unit) {
  unit.kind = in.u8();
  unit.slot = in.u8();
  unit.nationality = in.u8();
  unit.controller = in.u8();
  // Skips two 4-byte pointer slots.
  in.skip(8);  // counter type and next unit: re-linked by the reader
  unit.type = nullptr;
  unit.next = nullptr;
  unit.turn_flags = in.s32();
  unit.supply_capacity = in.u8();
  unit.origin_x = in.u8();
  unit.origin_y = in.u8();
  unit.used = in.u8();
  unit.allied_goal = in.s16();
  unit.axis_goal = in.s16();
  unit.movement_used = in.s16();
  unit.mission = in.s16();
  unit.outline = in.u8();
  unit.step_state = in.u8();
  unit.airborne_mark = in.u8();
  unit.supply = in.u8();
  unit.supply_x = in.u8();
  unit.supply_y = in.u8();
  in.skip(8);  // control log and order chain
  unit.control_log = nullptr;
  unit.orders = nullptr;
}

// Writes the same field order that read_stack_rec reads: 4 + 8 + 4 + 4 + 8 + 6 + 8 bytes, giving
// 42.
void write_stack_rec(byte_writer& out, const stack_rec& unit) {
  out.u8(unit.kind);
  out.u8(unit.slot);
  out.u8(unit.nationality);
  out.u8(unit.controller);
  out.u32(0);
  out.u32(0);
  out.s32(unit.turn_flags);
  out.u8(unit.supply_capacity);
  out.u8(unit.origin_x);
  out.u8(unit.origin_y);
  out.u8(unit.used);
  out.s16(unit.allied_goal);
  out.s16(unit.axis_goal);
  out.s16(unit.movement_used);
  out.s16(unit.mission);
  out.u8(unit.outline);
  out.u8(unit.step_state);
  out.u8(unit.airborne_mark);
  out.u8(unit.supply);
  out.u8(unit.supply_x);
  out.u8(unit.supply_y);
  out.u32(0);
  out.u32(0);
}

std::int32_t ai_placement_goal_allied = 0;
std::int32_t ai_placement_goal_axis = 0;

// Bridgeheads are skipped, so a nation holding only bridgeheads on the map answers false.
bool has_units_on_map(int nation) {
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++)
      for (const stack_rec* u = hex_at(x, y).units; u; u = u->next)
        if (u->nationality == nation && u->kind != KIND_BRIDGEHEAD) return true;
  return false;
}
