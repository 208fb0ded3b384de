/*
 * Owns the nation and schedule tables. create_nation_table allocates both, sets every front option
 * to Pass and works out occupation from the map. free_nation_tables releases both. The read and
 * write functions move a nation record to and from its file image in one fixed field order. The
 * treasury and status helpers index nation_table directly, so create_nation_table must have run
 * first.
 */
#include "model/state/nations.h"

#include <algorithm>

#include "model/files/fatal_errors.h"
#include "model/state/blocks.h"
#include "model/state/hex_map.h"

nation_rec* nation_table = nullptr;
schedule_rec* schedule_table = nullptr;

namespace {

template <class T>
T* new_table(int count, int fatal_number) {
  // A table of count records comes from one block; fatal_number is raised when the block cannot be
  // had.
  void* block = alloc_block(sizeof(T) * count);
  if (!block) fatal_error(fatal_number);
  T* table = static_cast<T*>(block);
  // Each record is constructed in place, so it starts with the defaults its struct declares.
  for (int i = 0; i < count; ++i) new (table + i) T();
  return table;
}

// A nation whose territory the map shows held by another nation is occupied.
void mark_occupied_nations() {
  for (int x = 0; x < MAP_COLUMNS; ++x) {
    for (int y = 0; y < MAP_ROWS; ++y) {
      const hex_rec& h = hex_map[x][y];
      int owner = hex_owner(h);
      int controller = hex_controller(h);
      // Entry 0, numbers at or above NATION_NOBODY, and hexes held by their own owner say nothing
      // about occupation.
      if (owner == 0 || owner >= NATION_NOBODY || owner == controller) continue;
      nation_rec& n = nation_table[owner];
      if (n.occupied) {
        // One nation seen held by two different controllers is fatal 118, reporting the owner, the
        // first occupier and the new controller.
        if (n.occupier != controller) fatal_error3(118, owner, static_cast<int>(n.occupier), controller);
        continue;
      }
      // The first foreign-held hex found sets occupied, the status and the occupier; later hexes
      // only check that the occupier agrees.
      n.occupied = 1;
      n.status = STATUS_OCCUPIED;
      n.occupier = static_cast<std::uint8_t>(controller);
    }
  }
}

}  // namespace

void create_nation_table() {
  nation_table = new_table<nation_rec>(NATION_COUNT, 26);
  for (int i = 0; i < NATION_COUNT; ++i) {
    nation_table[i].option_east = OPTION_PASS;
    nation_table[i].option_west = OPTION_PASS;
    nation_table[i].option_med = OPTION_PASS;
  }
  schedule_table = new_table<schedule_rec>(MAJOR_COUNT, 27);
  // Occupation is read from the map, so it is marked only when a map is already loaded.
  if (hex_map) mark_occupied_nations();
}

void free_nation_tables() {
  release_block(nation_table, sizeof(nation_rec) * NATION_COUNT);
  nation_table = nullptr;
  release_block(schedule_table, sizeof(schedule_rec) * MAJOR_COUNT);
  schedule_table = nullptr;
}

void read_nation_rec(byte_reader& in, nation_rec& n) {
  // The pool lists and the air-base list are set null below, so no value from the file is used as
  // a pointer.
  in.skip(4 * POOL_SLOT_COUNT + 4 + 4);  // list heads and the unused word
  for (auto& list : n.pool) list = nullptr;
  n.air_bases = nullptr;
  // From here the field order must match write_nation_rec exactly, or saved games would read back
  // shifted.
  n.brps = in.s16();
  n.brp_base = in.s16();
  n.spending_limit = in.s16();
  n.brps_spent = in.s32();
  n.lend_lease_pending = in.s32();
  n.growth_rate = in.u8();
  n.further_sets = in.u8();
  n.dow_capture_flag = in.u8();
  n.activating_major = in.u8();
  n.last_air_allowance = in.u8();
  n.last_naval_allowance = in.u8();
  n.air_to_place = in.u8();
  n.naval_to_place = in.u8();
  in.bytes(n.relation, sizeof n.relation);
  n.setup_order = in.u8();
  n.status = in.u8();
  n.occupier = in.u8();
  n.occupied = in.u8();
  n.option_east = in.u8();
  n.option_west = in.u8();
  n.option_med = in.u8();
}

void write_nation_rec(byte_writer& out, const nation_rec& n) {
  // The pointer slots are written as zeros to keep the record at its fixed size.
  out.fill(0, 4 * POOL_SLOT_COUNT + 4 + 4);
  out.s16(n.brps);
  out.s16(n.brp_base);
  out.s16(n.spending_limit);
  out.s32(n.brps_spent);
  out.s32(n.lend_lease_pending);
  out.u8(n.growth_rate);
  out.u8(n.further_sets);
  out.u8(n.dow_capture_flag);
  out.u8(n.activating_major);
  out.u8(n.last_air_allowance);
  out.u8(n.last_naval_allowance);
  out.u8(n.air_to_place);
  out.u8(n.naval_to_place);
  out.bytes(n.relation, sizeof n.relation);
  out.u8(n.setup_order);
  out.u8(n.status);
  out.u8(n.occupier);
  out.u8(n.occupied);
  out.u8(n.option_east);
  out.u8(n.option_west);
  out.u8(n.option_med);
}

void add_brps(int nation, int amount) {
  nation_rec& n = nation_table[nation];
  // The sum is formed as an int and then clamped: 32000 plus 1000 is stored as 32767.
  n.brps = static_cast<std::int16_t>(std::clamp(n.brps + amount, -32768, 32767));
}

int spendable_brps(int nation) {
  const nation_rec& r = nation_table[nation];
  // With 30 BRPs, 10 spent and a limit of 50, 40 is under 50, so all 30 may be spent; with 60 BRPs
  // the sum 70 reaches the limit and only 50 - 10 = 40 may be spent.
  if (r.brps + r.brps_spent < r.spending_limit) return r.brps;
  return r.spending_limit - r.brps_spent;
}

int side_banner_nation(int side) {
  if (side == SIDE_AXIS)
    return nation_table[NATION_GERMANY].status == STATUS_CONQUERED ? NATION_ITALY : NATION_GERMANY;
  int best = 0;
  for (int n = 0; n <= NATION_USSR; n++) {
    if (nation_table[n].status == STATUS_CONQUERED) continue;
    // A USA not yet set up as an Allied major is passed over.
    if (n == NATION_USA && nation_table[n].setup_order != ORDER_ALLIED_MAJOR) continue;
    // The highest treasury wins; because of >=, a tie goes to the later nation.
    if (nation_table[n].brps >= nation_table[best].brps) best = n;
  }
  return best;
}

void zero_conquered_brps() {
  // Only majors are visited; conquered minors keep their BRPs.
  for (int n = FIRST_MAJOR; n <= LAST_MAJOR; n++)
    if (nation_table[n].status == STATUS_CONQUERED) nation_table[n].brps = 0;
}

// Out-of-range numbers give false instead of indexing outside the table.
bool nation_conquered(int n) { return n >= 0 && n < NATION_COUNT && nation_table[n].status == STATUS_CONQUERED; }

bool allied_major(int n) { return n >= 0 && n < NATION_COUNT && nation_table[n].setup_order == ORDER_ALLIED_MAJOR; }
