// The computer player's priority tables: one priority_rec per objective
// 0..42 and side.
#pragma once

#include <cstdint>

// not built yet: the planner adds the kind, first-sweep flag, factors by
// type and posture.
struct priority_rec {
  std::int32_t precedence = 0;  // 0 = not a priority, higher = more important
};

extern priority_rec allied_priorities[43];
extern priority_rec axis_priorities[43];
