// Nations and the majors' build schedules.
#pragma once

#include <cstdint>

#include "model/state/codes.h"
#include "platform/byte_io.h"

struct stack_rec;

constexpr int NATION_FILE_SIZE = 148;
constexpr int BUILD_SETS = 3;  // set 0 and two further sets

struct nation_rec {
  stack_rec* pool[POOL_SLOT_COUNT] = {};  // force-pool lists by counter slot
  stack_rec* air_bases = nullptr;         // air-base counters not on the map
  std::int16_t brps = 0;                  // current treasury
  std::int16_t brp_base = 0;
  std::int16_t spending_limit = 0;
  std::int32_t brps_spent = 0;         // in the current player turn
  std::int32_t lend_lease_pending = 0;
  std::uint8_t growth_rate = 0;        // percent
  std::uint8_t further_sets = 0;       // majors: number of further build sets
  std::uint8_t dow_capture_flag = 0;   // USSR war-declaration capture flag
  std::uint8_t activating_major = 0;   // minors; for a major the conquest beneficiary
  std::uint8_t last_air_allowance = 0;
  std::uint8_t last_naval_allowance = 0;
  std::uint8_t air_to_place = 0;
  std::uint8_t naval_to_place = 0;
  std::uint8_t relation[NATION_COUNT] = {};  // toward nation k: REL_* nibble and flags
  std::uint8_t setup_order = 0;              // ORDER_*
  std::uint8_t status = 0;                   // STATUS_*
  std::uint8_t occupier = 0;                 // occupier or controlling major
  std::uint8_t occupied = 0;                 // 1 = held by its occupier
  std::uint8_t option_east = 0;              // front options, OPTION_*
  std::uint8_t option_west = 0;
  std::uint8_t option_med = 0;
};

// 43 records, nation 0..42 (entry 0 is never a nation); null until created.
extern nation_rec* nation_table;

struct build_set_rec {
  stack_rec* units[POOL_SLOT_COUNT] = {};  // arriving units by counter slot
  std::int32_t brps_granted = 0;           // set 0: BRPs granted this year
  std::uint8_t arrival_turn = 0;           // ARRIVAL_DELIVERED once delivered
  std::uint8_t air_allowance = 0;
  std::uint8_t naval_allowance = 0;
  std::uint8_t grants_made = 0;            // set 0: majors this one granted to
};
constexpr std::uint8_t ARRIVAL_DELIVERED = 200;

struct schedule_rec {
  build_set_rec sets[BUILD_SETS];
};

// 7 records, majors 1..6 (entry 0 unused); null until created.
extern schedule_rec* schedule_table;

// Allocates and zeroes both tables (fatal 26 and 27), sets every front
// option to Pass and marks every nation whose territory the loaded map
// shows held by another nation as occupied (fatal 118 when two different
// nations hold it).
void create_nation_table();
// Frees both tables (with 0x55 fill); the units in their lists are the
// caller's to release first.
void free_nation_tables();

// The file image of a nation (148 bytes) and of a build set; list pointers
// are written 0 and come back null.
void read_nation_rec(byte_reader& in, nation_rec& n);
void write_nation_rec(byte_writer& out, const nation_rec& n);

// Adds to the nation's BRPs (a negative amount takes away), kept within
// the treasury's 16 bits.
void add_brps(int nation, int amount);
// Every conquered major's BRPs become 0.
void zero_conquered_brps();
// BRPs the nation may still spend this player turn.
int spendable_brps(int nation);
// The nation whose banner stands for the side.
int side_banner_nation(int side);

// True for a nation 0..42 whose status is conquered.
bool nation_conquered(int n);
// The nation (any number) is a major set up on the Allied side.
bool allied_major(int n);

// The relation state (low nibble) of nation a toward nation b.
inline int relation_state(int a, int b) { return nation_table[a].relation[b] & REL_STATE_MASK; }
