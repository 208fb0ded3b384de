// The strategic-redeployment work record (work buffer type WORKBUF_REDEPLOY):
// the unit being redeployed and the legs of its journey. Every field is
// cleared after each completed or cancelled SR.
#pragma once

#include <cstdint>

#include "model/state/work_buffer.h"

struct stack_rec;

struct redeploy_work_rec {
  stack_rec* unit = nullptr;           // the unit selected
  stack_rec* escort = nullptr;         // its sea-escort fleet
  stack_rec* second_escort = nullptr;  // the fleet taking over past a strait
  std::int32_t unit_x = 0, unit_y = 0;  // where the unit stands
  std::int32_t leg_x = 0, leg_y = 0;    // where the current leg starts
  std::uint8_t escorted = 0;  // travelling under sea escort
  std::uint8_t landed = 0;    // the sea leg has been chosen
};

inline redeploy_work_rec* redeploy_work() {
  return work_buffer_type == WORKBUF_REDEPLOY ? static_cast<redeploy_work_rec*>(work_buffer) : nullptr;
}
