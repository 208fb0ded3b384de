// What the host layer offers the rest of the platform beyond host.h: the
// SDL window and audio device, and the timer callbacks.
#pragma once

#include <cstdint>

// What a present showed: nothing (the window shows that frame already),
// only the pointer moved, or a new picture (page, palette or mode).
enum class shown_change { nothing, pointer, picture };

// The SDL window: open (false when no display), close, take in events
// (true when input came), show the visible page, and wait up to `ms` for an
// event without taking it.
bool sdl_window_open();
void sdl_window_close();
bool sdl_window_events();
shown_change sdl_window_present();
void sdl_wait_for_event(int ms);
void sdl_window_warp_mouse(int x, int y);
// A modal error box over the window.
void sdl_show_error_box(const char* text);

// The SDL audio device at 11025 Hz, 8-bit unsigned mono, one voice and the
// speaker tone mixed.
bool sdl_audio_open();
void sdl_audio_close();
void sdl_audio_play(const std::uint8_t* data, std::uint32_t length);
void sdl_audio_stop();
void sdl_audio_tone(int frequency);
// Pauses the device once nothing plays (a play or a tone wakes it).
void sdl_audio_rest_when_silent();

// Moves the pointer (SDL) to a place in the current mode's pixels.
void host_warp_mouse(int x, int y);
// Shows what changed, then sleeps in real time, woken early by an input
// (SDL host only; nothing under headless).
void host_sleep_ms(int ms);
// Microseconds on the platform clock.
std::uint64_t host_clock_us();
// Runs every timer callback that is due.
void run_due_timer_events();
// When the next timer callback is due (UINT64_MAX when none is registered).
std::uint64_t next_timer_due_us();
// When the `calls`-th timer callback from now is due, counting every
// callback's calls (UINT64_MAX when none is registered).
std::uint64_t timer_call_due_us(int calls);
// Forget every registered timer callback (tests).
void reset_timer_events();
// Close the sound driver state (tests, exit).
void reset_sound_kit();
// The BIOS tick count is taken afresh at its next read (tests).
void reset_bios_ticks();
