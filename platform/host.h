// The host the kit runs on: an SDL window with audio, or headless (no window,
// no audio, a virtual clock). Chosen at the first kit call: headless when
// MORVANE_HOST=headless or when no display can be opened (the program then
// refuses to play on unseen: host_window_missing).
//
// One clock serves everything: the sound kit's periodic callbacks, the kit's
// 18.2 Hz ticks, millisecond delays and the BIOS tick count. Under the
// headless host the clock is virtual: a wait moves it on at once, and each
// idle poll of the keyboard moves it on by one millisecond, so the same input
// always gives the same game, at full speed.
//
// The functions below other than host_pump are for tests and tools.
#pragma once

#include <cstdint>
#include <functional>

enum class host_kind { headless, sdl };

// Starts the host if it is not running yet, and tells which it is.
host_kind host_start();
bool host_is_headless();
// True when no window could be opened although MORVANE_HOST did not ask
// for the headless host: a person would see nothing.
bool host_window_missing();
// Closes the window and audio; the next kit call starts the host again.
void host_stop();

// Milliseconds on the platform clock since the host started.
std::uint64_t host_clock_ms();
// Moves the virtual clock on (headless only; SDL follows real time).
void host_advance_clock(std::uint64_t ms);

// Under the headless host with no pump hook no input can ever come: a screen
// that waits only for a player (the set-up screen) rests this long in real
// time, so that it waits rather than spins through virtual time. Nothing in
// any other case.
void host_rest_when_unfed(int ms);
// True while a pump hook is in place: a test, a benchmark or the computer
// game's runner gives the input. Under the headless host nothing else can.
bool host_fed();

// Takes in window events, runs the timer callbacks that are due and shows
// the visible page when it is due (at most about 60 times a second).
void host_pump();
// Shows the visible page now.
void host_present();
// When the window last showed a frame whose picture changed (the page, the
// palette or the mode), not only the pointer, in microseconds on the
// platform clock (0 before the first; never under the headless host).
std::uint64_t host_last_picture_shown_us();
// How many frames that differed from the one before the window has shown.
std::uint64_t host_frames_shown();
// How many times the window took page 0 to show it, changed or not: what was
// drawn before is seen.
std::uint64_t host_pages_taken();

// Closing the window. Until the game asks for close requests, closing ends
// the program at once (status 0); afterwards a close is held until the game
// takes it (the game then asks whether to leave).
void host_hold_close_requests(bool hold);
// The player closed the window (the SDL host calls it; tests may too).
void host_request_close();
// True once for each close held since the last call.
bool host_take_close_request();
// From now on closing the window calls `on_close` instead, held or not (the
// computer-game runner ends its game); nullptr goes back to the above.
void host_set_close_hook(void (*on_close)());

// A fatal message in a box of its own over the window, which needs none of
// the game's files (nothing under the headless host, which keeps the text).
void host_show_error_box(const char* text);
// The text of the last error box (tests).
const char* host_last_error_box();

// Input as a player would give it (both hosts). A press also moves the mouse.
void host_queue_key(unsigned char ascii, unsigned char extended);
void host_queue_mouse_press(int button, int x, int y);
void host_set_mouse(int x, int y, int held_buttons);
// Called on every pump before the window's events are taken, so a test or a
// benchmark can feed input as the game asks for it. An empty function
// removes it. Returns the hook it replaces.
std::function<void()> host_set_pump_hook(std::function<void()> hook);
// Called on every pump before the hook, whatever hook a test sets: a test
// program watches there that no test waits for ever. Kept by
// host_reset_for_test.
void host_set_pump_watch(std::function<void()> watch);

// Resets the whole kit and host state for a test: text mode, empty pages,
// black palette, no fonts, no callbacks, empty queues, clock at 0.
void host_reset_for_test();
