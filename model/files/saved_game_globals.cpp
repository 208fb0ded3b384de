// The globals block of a saved game: 84 fields, 1124 bytes, in their fixed
// order. Spare bytes that nothing else uses are carried from the file loaded
// into the next save; 35 of them hold this program's own record (the state
// the fixed fields leave out and a checksum of the whole file).
#include "model/files/saved_game_globals.h"

#include <cstring>

#include "model/state/game_state.h"
#include "model/state/nations.h"

namespace {

enum field_type { FIELD_BYTE, FIELD_INT, FIELD_SPARE };

struct global_field {
  field_type type;
  void* value;  // FIELD_SPARE: null, the bytes are carried
  int count;    // elements, or bytes of a spare field
};

std::uint8_t carried[SAVED_GLOBALS_BYTES];

// The fields in file order; map_style is a byte followed by three spare
// bytes, and computer_control appears twice.
const global_field fields[] = {
    {FIELD_INT, &first_side, 1},
    {FIELD_INT, &phasing_side, 1},
    {FIELD_INT, &russian_winter, 1},
    {FIELD_INT, &scenario, 1},
    {FIELD_INT, &current_mode, 1},
    {FIELD_INT, &current_sub_mode, 1},
    {FIELD_INT, &turn_number, 1},
    {FIELD_SPARE, nullptr, 2},
    {FIELD_BYTE, &vichy_age, 1},
    {FIELD_BYTE, &breakthrough_made, 1},
    {FIELD_BYTE, &attack_across_water, 1},
    {FIELD_INT, &last_phasing_side, 1},
    {FIELD_INT, &computer_control, 1},
    {FIELD_INT, &sw_submarines, 1},
    {FIELD_INT, &sw_asw, 1},
    {FIELD_INT, &sw_sac, 1},
    {FIELD_INT, &sw_interceptors, 1},
    {FIELD_INT, sw_brp_losses, 6},
    {FIELD_INT, &interceptor_air_due, 1},
    {FIELD_INT, &interceptor_air_held, 1},
    {FIELD_INT, &sw_buy_limit, 1},
    {FIELD_BYTE, &sw_buy_nation, 1},
    {FIELD_INT, &sw_buy_subs, 1},
    {FIELD_INT, &sw_buy_asw, 1},
    {FIELD_INT, &sw_buy_sac, 1},
    {FIELD_INT, &sw_buy_interceptors, 1},
    {FIELD_INT, &vichy_state, 1},
    {FIELD_INT, sr_left, MAJOR_COUNT},
    {FIELD_INT, &persian_route_nation, 1},
    {FIELD_INT, &ussr_lend_lease, 1},
    {FIELD_INT, &frozen_lend_lease, 1},
    {FIELD_INT, &murmansk_asw, 1},
    {FIELD_INT, &murmansk_subs, 1},
    {FIELD_SPARE, nullptr, 4},
    {FIELD_INT, &axis_objective_mark, 1},
    {FIELD_INT, &last_turn, 1},
    {FIELD_INT, &selected_hex_x, 1},
    {FIELD_INT, &selected_hex_y, 1},
    {FIELD_INT, &panel_buttons_made, 1},
    {FIELD_SPARE, nullptr, 35},
    {FIELD_INT, &phase_caption_mode, 1},
    {FIELD_INT, &phase_caption_sub_mode, 1},
    {FIELD_BYTE, &banner_nation, 1},
    {FIELD_BYTE, &banner_frame, 1},
    {FIELD_INT, &calendar_turn, 1},
    {FIELD_INT, hex_panel_types, 35 * 3},
    {FIELD_INT, &unit_list_rows, 1},
    {FIELD_INT, fleet_builds_free, MAJOR_COUNT},
    {FIELD_INT, &flag_bar_x, 1},
    {FIELD_INT, &view_column, 1},
    {FIELD_INT, &view_row, 1},
    {FIELD_BYTE, &map_style, 1},
    {FIELD_SPARE, nullptr, 3},
    {FIELD_BYTE, &ussr_surrender_offered, 1},
    {FIELD_INT, &pushed_mode, 1},
    {FIELD_INT, &pushed_sub_mode, 1},
    {FIELD_INT, &pick_x, 1},
    {FIELD_INT, &pick_y, 1},
    {FIELD_SPARE, nullptr, 1},
    {FIELD_BYTE, &single_supply_search, 1},
    {FIELD_BYTE, &supply_route_limited, 1},
    {FIELD_SPARE, nullptr, 4},
    {FIELD_INT, &africa_supply_left, 1},
    {FIELD_INT, &africa_supply_left_second, 1},
    {FIELD_SPARE, nullptr, 2},
    {FIELD_BYTE, &supply_source_flags, 1},
    {FIELD_BYTE, &supply_source_checked, 1},
    {FIELD_SPARE, nullptr, 1},
    {FIELD_INT, &ussr_may_dow_germany, 1},
    {FIELD_INT, &suez_state, 1},
    {FIELD_INT, &britain_loss_flags, 1},
    {FIELD_INT, &computer_control, 1},
    {FIELD_INT, &allied_computer_mode, 1},
    {FIELD_INT, &axis_computer_mode, 1},
    {FIELD_INT, &allied_plan, 1},
    {FIELD_INT, &axis_plan, 1},
    {FIELD_INT, minor_recapture_state, NATION_COUNT},
    {FIELD_INT, minor_conqueror, NATION_COUNT},
    {FIELD_INT, &ussr_city_brps_1, 1},
    {FIELD_INT, &ussr_city_brps_2, 1},
};

}  // namespace

void write_saved_globals(byte_writer& out) {
  std::size_t offset = 0;
  for (const global_field& f : fields) {
    if (f.type == FIELD_SPARE) {
      out.bytes(carried + offset, static_cast<std::size_t>(f.count));
      offset += static_cast<std::size_t>(f.count);
      continue;
    }
    for (int i = 0; i < f.count; ++i) {
      if (f.type == FIELD_BYTE) {
        out.u8(static_cast<std::uint8_t*>(f.value)[i]);
        offset += 1;
      } else {
        out.s32(static_cast<std::int32_t*>(f.value)[i]);
        offset += 4;
      }
    }
  }
}

void read_saved_globals(byte_reader& in) {
  std::size_t offset = 0;
  for (const global_field& f : fields) {
    if (f.type == FIELD_SPARE) {
      in.bytes(carried + offset, static_cast<std::size_t>(f.count));
      offset += static_cast<std::size_t>(f.count);
      continue;
    }
    for (int i = 0; i < f.count; ++i) {
      if (f.type == FIELD_BYTE) {
        static_cast<std::uint8_t*>(f.value)[i] = in.u8();
        offset += 1;
      } else {
        static_cast<std::int32_t*>(f.value)[i] = in.s32();
        offset += 4;
      }
    }
  }
}

std::size_t saved_global_offset(const void* value, int index, int copy) {
  std::size_t offset = SAVED_GLOBALS_OFFSET;
  for (const global_field& f : fields) {
    std::size_t width = f.type == FIELD_INT ? 4 : 1;
    if (f.value == value && index >= 0 && index < f.count && copy-- == 0)
      return offset + width * static_cast<std::size_t>(index);
    offset += width * static_cast<std::size_t>(f.count);
  }
  return 0;
}

std::uint8_t* carried_global_bytes() { return carried; }

void forget_carried_globals() { std::memset(carried, 0, sizeof carried); }
