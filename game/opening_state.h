// The opening state every scenario applies in code after its file is read:
// the nations already conquered or allied, the fortresses and the first
// strategic-warfare levels of each scenario.
#pragma once

void apply_opening_state();
