// The kit's mouse and keyboard calls over the host's input.
#include "platform/mouse_keys.h"

#include <cstdio>
#include <deque>
#include <utility>

#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/kit_state.h"
#include "platform/host_backend.h"

// Filled by the host (position and held buttons) and by record_mouse_press (press counts);
// gfx_mouse_buttons zeroes a button's count once it has reported it.
mouse_rec mouse;

namespace {
constexpr std::size_t key_queue_capacity = 64;
// Each entry is an ASCII code and an extended code; push_key drops a key once 64 are queued.
std::deque<std::pair<unsigned char, unsigned char>> keys;
// The code of an extended key whose 0 dos_read_key has already given.
int pending_extended = -1;
// A headless wait for a key gives up after this much virtual time without one.
constexpr std::uint64_t headless_key_wait_limit_ms = 10 * 60 * 1000;
}  // namespace

// Centres on the current mode's size (640x480 gives 320,240) after every other field returns to
// its default: hidden, no presses counted.
void reset_mouse() {
  mouse = mouse_rec{};
  mouse.x = kit.width / 2;
  mouse.y = kit.height / 2;
}

// The position moves even for a button outside 1..3 (the host passes 0 for any other button), but
// only buttons 1..3 are counted, so index 0 of the arrays stays unused.
void record_mouse_press(int button, int x, int y) {
  mouse.x = x;
  mouse.y = y;
  if (button < 1 || button > 3) return;
  ++mouse.presses[button];
  mouse.press_x[button] = x;
  mouse.press_y[button] = y;
}

void push_key(unsigned char ascii, unsigned char extended) {
  if (keys.size() < key_queue_capacity) keys.emplace_back(ascii, extended);
}

bool pop_key(unsigned char* ascii, unsigned char* extended) {
  if (keys.empty()) return false;
  *ascii = keys.front().first;
  *extended = keys.front().second;
  keys.pop_front();
  return true;
}

bool key_waiting() { return !keys.empty(); }
void clear_keys() {
  keys.clear();
  pending_extended = -1;
}

void idle_poll() {
  if (host_is_headless()) host_advance_clock(1);
}

void wait_for_key() {
  std::uint64_t start = host_clock_ms();
  host_pump();
  while (!key_waiting()) {
    if (host_is_headless()) {
      // The headless clock moves 1 ms per pass, so this limit is reached after 600000 passes
      // without a key.
      if (host_clock_ms() - start > headless_key_wait_limit_ms) {
        std::fprintf(stderr, "The game waited for a key that no input gave.\n");
        dos_exit(-1);
      }
      host_advance_clock(1);
    } else {
      host_sleep_ms(16);  // woken at once by a key
    }
    host_pump();
  }
}

int gfx_init_mouse() {
  host_start();
  reset_mouse();
  return 3;
}

void gfx_show_mouse(int show) {
  mouse.shown = show != 0;
  host_pump();
}

void gfx_mouse_buttons(int button, int* count, int* x, int* y) {
  host_pump();
  // A button outside 1..3 reports no presses and the current position.
  if (button < 1 || button > 3) {
    *count = 0;
    *x = mouse.x;
    *y = mouse.y;
    return;
  }
  *count = mouse.presses[button];
  *x = mouse.press_x[button];
  *y = mouse.press_y[button];
  mouse.presses[button] = 0;
}

void gfx_mouse_state(int* x, int* y, int* buttons) {
  host_pump();
  *x = mouse.x;
  *y = mouse.y;
  *buttons = mouse.held;
}

void gfx_mouse_move(int x, int y) {
  // Clamped to the mode before the host cursor is moved: x 700 in a 640-wide mode gives 639.
  mouse.x = x < 0 ? 0 : (x >= kit.width ? kit.width - 1 : x);
  mouse.y = y < 0 ? 0 : (y >= kit.height ? kit.height - 1 : y);
  host_warp_mouse(mouse.x, mouse.y);
}

void gfx_poll_key(unsigned char* ascii, unsigned char* extended) {
  host_pump();
  if (!pop_key(ascii, extended)) {
    *ascii = *extended = 0;
    // Only an empty poll moves the headless clock, so a loop that polls for keys still sees time
    // pass.
    idle_poll();
  }
}

void gfx_wait_key(unsigned char* ascii, unsigned char* extended) {
  wait_for_key();
  // wait_for_key returns only with a key queued, so this pop always finds one.
  pop_key(ascii, extended);
}

void gfx_flush_wait_key() {
  // Pumped first so keys the display has already sent are dropped with the rest, and only a key
  // typed afterwards ends the wait.
  host_pump();
  clear_keys();
  unsigned char a, e;
  gfx_wait_key(&a, &e);
}

int dos_key_waiting() {
  host_pump();
  if (key_waiting()) return 1;
  idle_poll();
  return 0;
}

// An extended key is given in two calls: Up (0, 72) returns 0, and the next call returns 72
// without reading the queue; clear_keys drops such a pending code.
int dos_read_key() {
  if (pending_extended >= 0) {
    int code = pending_extended;
    pending_extended = -1;
    return code;
  }
  unsigned char a, e;
  gfx_wait_key(&a, &e);
  if (a == 0) pending_extended = e;
  return a;
}
