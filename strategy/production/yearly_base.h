// The new year's BRP base and BRPs of one major: what the strategic warfare
// cost it, its growth, its conquests and the Soviet cities.
#pragma once

struct year_base_figures {
  bool before_entry = false;  // the USA before it entered the war: nothing changes
  int previous_base = 0;
  int current_brps = 0;
  int sw_loss = 0;
  int left = 0;  // BRPs left after the loss (minus the loss for a treasury in debt)
  int growth_rate = 0;
  int result = 0;  // the growth, or the loss the base takes
  int conquests = 0;
  bool leningrad_lost = false;
  bool moscow_lost = false;
  int total = 0;  // the new BRPs
};

// Works out and applies the new year's figures of major 1..6. Each nation
// the major is counted for afterwards names it as its beneficiary.
year_base_figures apply_year_base(int major);
