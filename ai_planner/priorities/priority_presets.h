// The fixed rankings a side's table is rebuilt from, one per plan and
// situation.
#pragma once

enum priority_preset {
  ALLIED_PRESET_PLAN1_EARLY,
  ALLIED_PRESET_PLAN1_LATE,
  ALLIED_PRESET_PLAN2_EARLY,
  ALLIED_PRESET_PLAN2_LATE,
  ALLIED_PRESET_PLAN4,
  AXIS_PRESET_PLAN5_PARIS_ALLIED,
  AXIS_PRESET_PLAN5_PARIS_AXIS,
  AXIS_PRESET_PLAN5_WAR_WITH_USSR,
  AXIS_PRESET_PLAN5_FRANCE_FALLEN,
  AXIS_PRESET_PLAN1,
  AXIS_PRESET_PLAN2,
  AXIS_PRESET_PLAN3,
  AXIS_PRESET_PLAN6,
  PRIORITY_PRESET_COUNT
};

// The preset's entries, top first: "C" Conquer or "D" Defend, the objective,
// and "*" when it is served in the first allocation sweep.
const char* priority_preset_text(priority_preset preset);
// Writes the preset into the side's cleared table and sets its count.
void apply_priority_preset(int side, priority_preset preset);
