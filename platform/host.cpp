// Choosing the host, the one clock, pumping and presenting.
#include "platform/host.h"

#include <chrono>
#include <string>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/dos.h"
#include "platform/font.h"
#include "platform/host_backend.h"
#include "platform/kit_state.h"
#include "platform/mouse_keys.h"

namespace {
bool started = false;
host_kind kind = host_kind::headless;
std::uint64_t virtual_us = 0;
std::chrono::steady_clock::time_point real_start;
std::uint64_t last_present_us = 0;
std::uint64_t last_picture_shown_us = 0;
bool pumping = false;
std::function<void()> pump_hook;
std::function<void()> pump_watch;
std::uint64_t frames_shown = 0, pages_taken = 0;
bool hold_close = false;
bool close_requested = false;
void (*close_hook)() = nullptr;
std::string last_error_box;
constexpr std::uint64_t present_interval_us = 16000;  // about 60 a second
// After an input the next changed frame is shown at once, for this long.
constexpr std::uint64_t answer_window_us = 100000;
std::uint64_t input_at_us = 0;
bool answering_input = false;

bool headless_requested() {
  const char* h = std::getenv("MORVANE_HOST");
  return h && std::strcmp(h, "headless") == 0;
}
}  // namespace

host_kind host_start() {
  if (started) return kind;
  started = true;
  kind = (!headless_requested() && sdl_window_open()) ? host_kind::sdl : host_kind::headless;
  real_start = std::chrono::steady_clock::now();
  last_present_us = last_picture_shown_us = 0;
  return kind;
}

bool host_is_headless() { return host_start() == host_kind::headless; }

bool host_window_missing() { return host_is_headless() && !headless_requested(); }

void host_stop() {
  if (!started) return;
  reset_sound_kit();
  if (kind == host_kind::sdl) sdl_window_close();
  started = false;
}

std::uint64_t host_clock_us() {
  if (host_start() == host_kind::headless) return virtual_us;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now() - real_start)
                                        .count());
}

std::uint64_t host_clock_ms() { return host_clock_us() / 1000; }

void host_advance_clock(std::uint64_t ms) {
  if (host_start() != host_kind::headless) return;
  virtual_us += ms * 1000;
  run_due_timer_events();
}

namespace {
shown_change present_at(std::uint64_t now) {
  ++pages_taken;
  const shown_change change = sdl_window_present();
  if (change != shown_change::nothing) ++frames_shown;
  if (change == shown_change::picture) last_picture_shown_us = now;
  return change;
}
}  // namespace

void host_sleep_ms(int ms) {
  if (host_start() != host_kind::sdl || ms <= 0) return;
  // Whatever the game drew before it rests is shown now rather than at the
  // next frame time: the whole answer to an input (a dialog closed after its
  // button went down, the map drawn after the pointer was hidden), and each
  // step of a move the computer shows.
  const std::uint64_t now = host_clock_us();
  if (present_at(now) != shown_change::nothing) last_present_us = now;
  // Woken early by an input, so that it is answered at once.
  sdl_wait_for_event(ms);
}

void host_rest_when_unfed(int ms) {
  if (host_start() == host_kind::headless && !pump_hook && ms > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool host_fed() { return static_cast<bool>(pump_hook); }

void host_pump() {
  if (pumping) return;  // a callback that polls must not pump again
  pumping = true;
  // A test's hook may leave by an exception; the next pump must still run.
  struct pump_end {
    ~pump_end() { pumping = false; }
  } end_of_pump;
  if (pump_watch) pump_watch();
  if (pump_hook) pump_hook();
  bool input = host_start() == host_kind::sdl && sdl_window_events();
  run_due_timer_events();
  if (kind == host_kind::sdl) {
    sdl_audio_rest_when_silent();
    std::uint64_t now = host_clock_us();
    if (input) {
      answering_input = true;
      input_at_us = now;
    }
    if (answering_input && now - input_at_us > answer_window_us) answering_input = false;
    // A frame is shown only when it changed: at once while an input is being
    // answered, else at most about 60 times a second. Keys that hide the
    // pointer first show a frame with only the pointer gone; the answer is
    // the picture drawn after it, so answering goes on until a new picture
    // was shown.
    if (answering_input || now - last_present_us >= present_interval_us) {
      const shown_change change = present_at(now);
      if (change == shown_change::picture) answering_input = false;
      if (change != shown_change::nothing || !answering_input) last_present_us = now;
    }
  }
}

void host_present() {
  if (host_start() == host_kind::sdl) {
    last_present_us = host_clock_us();
    present_at(last_present_us);
  }
}

std::uint64_t host_frames_shown() { return frames_shown; }

std::uint64_t host_pages_taken() { return pages_taken; }

std::uint64_t host_last_picture_shown_us() { return last_picture_shown_us; }

void host_warp_mouse(int x, int y) {
  if (host_start() == host_kind::sdl) sdl_window_warp_mouse(x, y);
}

void host_hold_close_requests(bool hold) {
  hold_close = hold;
  if (!hold) close_requested = false;
}

void host_request_close() {
  if (close_hook) return close_hook();
  if (!hold_close) dos_exit(0);
  close_requested = true;
}

bool host_take_close_request() {
  bool taken = close_requested;
  close_requested = false;
  return taken;
}

void host_set_close_hook(void (*on_close)()) { close_hook = on_close; }

void host_show_error_box(const char* text) {
  last_error_box = text;
  // The box needs no window: it shows even before the game's window opens.
  if (!headless_requested() && !(started && kind == host_kind::headless)) sdl_show_error_box(text);
}

const char* host_last_error_box() { return last_error_box.c_str(); }

void host_queue_key(unsigned char ascii, unsigned char extended) { push_key(ascii, extended); }

void host_queue_mouse_press(int button, int x, int y) { record_mouse_press(button, x, y); }

void host_set_mouse(int x, int y, int held_buttons) {
  mouse.x = x;
  mouse.y = y;
  mouse.held = held_buttons;
}

std::function<void()> host_set_pump_hook(std::function<void()> hook) { return std::exchange(pump_hook, std::move(hook)); }

void host_set_pump_watch(std::function<void()> watch) { pump_watch = std::move(watch); }

void host_reset_for_test() {
  host_stop();
  kit_reset_pages_for_test();
  font_unload(-1);
  reset_timer_events();
  clear_keys();
  mouse = mouse_rec{};
  pump_hook = nullptr;
  frames_shown = pages_taken = 0;
  hold_close = close_requested = false;
  close_hook = nullptr;
  last_error_box.clear();
  virtual_us = 0;
  reset_bios_ticks();
}
