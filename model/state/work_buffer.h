// The phase work record: one at a time in work_buffer, of type
// work_buffer_type.
#pragma once

#include <cstdint>

#include "model/state/codes.h"

struct nation_rec;

enum : std::uint8_t {
  WORKBUF_NONE = 0,
  WORKBUF_SETUP = 1,
  WORKBUF_DECLARATION = 2,
  WORKBUF_FRONTS = 3,
  WORKBUF_MOVEMENT = 4,
  WORKBUF_GRANTS = 5,
  WORKBUF_REDEPLOY = 6,
};

// One entry of the list of nations a set-up or construction step handles.
struct setup_entry {
  std::int16_t nation = 0;
  std::int16_t order = 0;  // setup order or side
};

constexpr int SETUP_PANEL_CELLS = 16;
constexpr int NO_PANEL_CELL = 99;

// Set-up of nations at game start, minor-ally set-up and construction: the
// queue of nations handled one after another, and the build panel's state
// for the nation being served.
struct setup_work_rec {
  std::int32_t side = 0;         // side (or setup order) of the nation handled
  std::int32_t nation = 0;       // the nation handled
  std::int32_t entry_index = 0;  // current entry of the queue
  std::int32_t entry_count = 0;
  nation_rec* handled = nullptr;
  std::int32_t selected_cell = 0;   // 1-based; 0 none
  std::int32_t chosen_factors = 0;  // factors of the chosen air type or fleet; 0 none
  std::int32_t cell_count = 0;
  std::int32_t air_cell = NO_PANEL_CELL;    // index of the air-factor cell
  std::int32_t fleet_cell = NO_PANEL_CELL;  // index of the fleet cell
  std::int32_t chooser_scroll = 0;  // unit_list_scroll kept while the air chooser is open
  std::int32_t cell_slots[SETUP_PANEL_CELLS] = {};  // pool slot of each cell
  std::uint8_t factor_chooser = 0;  // 1 while the panel shows the air-factor chooser
  setup_entry entries[NATION_COUNT];
};

struct declaration_work_rec {
  std::int32_t declarer = 0;  // 0 while none is chosen
  std::int32_t target = 0;
  std::int32_t cost = 0;
  std::int32_t flag_count = 0;
  std::int32_t flag_majors[5] = {};
};

struct fronts_work_rec {
  const char* labels[7] = {};  // "Offensive", "Pass", "Attrition", "Front", "Eastern", "Western", "Mediterranean"
  char title[100] = {};
  std::int32_t nation_index = 0;
  std::int32_t nations[NATION_COUNT] = {};
  std::int32_t nation_count = 0;
};

extern void* work_buffer;
extern std::uint8_t work_buffer_type;

// Size of the record of a work-buffer type: 0 for WORKBUF_NONE, -1 outside 0..6.
int work_buffer_size(int type);
// Asking for the current type keeps the buffer with its contents; another
// type releases the old record and gives a new zeroed one (none for
// WORKBUF_NONE). 0 when memory is exhausted: the buffer is then released
// and the type is WORKBUF_NONE.
int set_work_buffer(int type);

// The current record viewed as the type asked for; null when the work
// buffer holds another type.
setup_work_rec* setup_work();
declaration_work_rec* declaration_work();
fronts_work_rec* fronts_work();
