// Window 11, the caption naming the current step, and the two text files
// that name the steps.
#pragma once

#include <cstdint>

constexpr int PHASE_NAME_MODES = 20;
constexpr int PHASE_NAME_SUB_MODES = 25;
constexpr int PHASE_NAME_COUNT = 56;
constexpr int PHASE_NAME_BYTES = 30;

// Index into phase_names for [sub-mode * 20 + mode].
extern std::uint8_t phase_name_table[PHASE_NAME_SUB_MODES * PHASE_NAME_MODES];
extern char* phase_names[PHASE_NAME_COUNT];
extern const char* current_phase_name;

void create_phase_name_window();
// Reads "numphase.txt" and "phasenam.txt".
void load_phase_names();
void draw_phase_name(int window_id, int x0, int y0);
// The caption for the pair: its own line's name, else its mode's.
const char* phase_name_of(int mode, int sub_mode);
