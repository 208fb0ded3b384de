// The computer player's scripted deployments, compiled in from the checked
// list file: per scenario and nation, hexes with the pool slots placed there.
#pragma once

#include <string>
#include <vector>

extern const char* const setup_list_text;

struct setup_list_entry {
  int x = 0, y = 0;
  int slot = 0;  // 0..16, 17 an air-base counter
  int count = 1;
};

struct setup_list {
  std::string when;  // "1939" (also the campaign), "1942", "1944" or "play"
  int nation = 0;
  std::string name;
  std::vector<setup_list_entry> entries;  // in order of placement
};

// The lists, parsed once; malformed lines are skipped.
const std::vector<setup_list>& setup_lists();
// The first list of the nation for the time whose name contains `part`
// ("" for any); null when there is none.
const setup_list* find_setup_list(const char* when, int nation, const char* part = "");
// The time key of the current scenario: "1939", "1942" or "1944".
const char* scenario_setup_key();
