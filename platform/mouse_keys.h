// The kit's mouse record and key queue, filled by the host and read by the
// kit's mouse and keyboard calls and the console key calls.
#pragma once

#include <cstdint>

struct mouse_rec {
  int x = 320, y = 240;  // in the current mode's pixels
  int held = 0;          // bit 0 left, bit 1 right, bit 2 middle
  int presses[4] = {};   // per button 1..3 since the last gfx_mouse_buttons
  int press_x[4] = {}, press_y[4] = {};
  bool shown = false;
};

extern mouse_rec mouse;

// Hidden, centred, nothing counted (a mode change or gfx_init_mouse).
void reset_mouse();
void record_mouse_press(int button, int x, int y);

// The key queue: like the BIOS buffer it holds a bounded number of keys and
// drops keys typed while it is full.
void push_key(unsigned char ascii, unsigned char extended);
bool pop_key(unsigned char* ascii, unsigned char* extended);
bool key_waiting();
void clear_keys();

// Blocks until a key is in the queue (keeping the window live). Under the
// headless host a wait that no input ever ends stops the program.
void wait_for_key();
// One idle poll: under the headless host the clock moves on by a millisecond.
void idle_poll();
