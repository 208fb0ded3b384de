// The movement work record: the state of a player turn's movement and
// combat steps (work buffer type WORKBUF_MOVEMENT).
#pragma once

#include <cstdint>

#include "model/codes.h"

// not built yet: the fields of the movement and combat steps come with
// them; here are those of the minor allies' movement sub-turns.
struct movement_work_rec {
  std::int32_t minor_sub_turns = 0;  // 1 while the phasing side's minor allies move
  std::int32_t minor_index = 0;      // the sub-turn being played
  std::int32_t minor_count = 0;
  std::int32_t minor_nations[NATION_COUNT] = {};
};

// The record in the work buffer, or null when the buffer holds another type.
movement_work_rec* movement_work();
// A new record in the work buffer; fatal 39 when memory is exhausted.
movement_work_rec* alloc_movement_work();
