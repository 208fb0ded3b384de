// One attrition combat still open in the movement work record: a nation's
// (or a whole side's) Attrition option on one front.
#pragma once

#include <cstdint>

struct attrition_option_rec {
  std::int32_t nation = 0;  // in a whole-side entry the leading major of the side
  std::int32_t front = 0;   // 0 East, 1 West, 2 Mediterranean
  std::int32_t kind = 0;    // 0 one nation, 1 the whole side
};
