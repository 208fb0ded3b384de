// The headless host: its virtual clock, the timer callbacks, the key queue
// and the mouse presses as the game reads them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/sound_kit.h"
#include "tests/support/exit_catcher.h"
#include "tests/support/kit_fixture.h"

namespace {
using headless = kit_test;

// Counts calls of count_tick, the timer callback the clock tests register.
int ticks = 0;
void count_tick() { ++ticks; }

// A callback at rate 40 runs 80 times over 2000 virtual milliseconds, while real time stays under
// 50 ms. After its removal, a further second adds none.
TEST_F(headless, two_second_wait_costs_no_real_time_and_runs_the_ticks) {
  ASSERT_TRUE(host_is_headless());
  ticks = 0;
  int handle = -1;
  ASSERT_EQ(snd_event_register(40, count_tick, &handle), 0);
  auto start = std::chrono::steady_clock::now();
  std::uint64_t clock_start = host_clock_ms();
  delay_ms(2000);
  auto real = std::chrono::steady_clock::now() - start;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(real).count(), 50);
  EXPECT_EQ(host_clock_ms() - clock_start, 2000u);
  EXPECT_EQ(ticks, 80);
  snd_event_remove(handle);
  delay_ms(1000);
  EXPECT_EQ(ticks, 80);
}

// Waiting for the next tick moves the virtual clock as far as waiting a
// millisecond at a time until the tick came (the game's pauses count ticks
// so, and the same input must give the same game), and a rest moves it on
// by its step, whatever its longest rest in a window.
TEST_F(headless, waits_for_the_tick_and_rests_move_the_clock_as_millisecond_polls_did) {
  ticks = 0;
  int handle = -1;
  ASSERT_EQ(snd_event_register(40, count_tick, &handle), 0);
  // With ticks every 25 ms, 7 ms in the next call is 18 ms away and the third is 68 ms away (7 +
  // 68 = 75).
  delay_ms(7);  // between ticks
  EXPECT_EQ(ms_until_timer_calls(1), 18);
  EXPECT_EQ(ms_until_timer_calls(3), 68);
  const std::uint64_t start = host_clock_ms();
  // Each wait moves the clock exactly to the next tick: to 18 ms, then to 43 ms.
  wait_for_timer_call();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(host_clock_ms() - start, 18u);
  wait_for_timer_call();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(host_clock_ms() - start, 43u);
  // The rest of 25 ms moves the clock from 43 to 68 and runs the third tick.
  rest_for_input(25, 1000);
  EXPECT_EQ(host_clock_ms() - start, 68u);
  EXPECT_EQ(ticks, 3);
  snd_event_remove(handle);
  EXPECT_EQ(ms_until_timer_calls(1), -1) << "no clock runs";
  wait_for_timer_call();
  EXPECT_EQ(host_clock_ms() - start, 69u) << "with no callback, a millisecond";
}

TEST_F(headless, kit_ticks_are_eighteen_point_two_a_second) {
  std::uint64_t start = host_clock_ms();
  // At 18.2 ticks a second, 182 ticks take exactly 10000 ms.
  gfx_wait_ticks(182);
  EXPECT_EQ(host_clock_ms() - start, 10000u);
  start = host_clock_ms();
  gfx_wait_ticks(1);
  EXPECT_EQ(host_clock_ms() - start, 55u);  // 1000 / 18.2, rounded up to the millisecond
}

// Without the seed variable, every reset starts the BIOS count at the same value, and 10 s adds
// 182 ticks. With the variable set, its number becomes the start.
TEST_F(headless, bios_ticks_start_at_a_fixed_count_that_the_seed_can_set) {
  unsetenv("MORVANE_SEED");
  reset_kit();
  std::uint32_t first = dos_bios_ticks();
  reset_kit();
  EXPECT_EQ(dos_bios_ticks(), first) << "the same start in every headless run";
  delay_ms(10000);
  EXPECT_EQ(dos_bios_ticks(), first + 182);
  setenv("MORVANE_SEED", "4242", 1);
  reset_kit();
  EXPECT_EQ(dos_bios_ticks(), 4242u);
  unsetenv("MORVANE_SEED");
}

// Five polls of an empty queue cost five virtual milliseconds.
TEST_F(headless, idle_key_polls_move_the_clock_on_a_millisecond) {
  std::uint64_t start = host_clock_ms();
  unsigned char a, e;
  for (int i = 0; i < 5; ++i) gfx_poll_key(&a, &e);
  EXPECT_EQ(host_clock_ms() - start, 5u);
}

// A rate of 0 or a null callback is refused with -1.
TEST_F(headless, timer_callbacks_are_refused_without_a_rate) {
  int handle;
  EXPECT_EQ(snd_event_register(0, count_tick, &handle), -1);
  EXPECT_EQ(snd_event_register(40, nullptr, &handle), -1);
}

// gfx and dos reads share one queue. dos_read_key gives an extended key as 0 and then its code, as
// with F2 here. An empty queue polls as 0, 0.
TEST_F(headless, keys_come_out_in_order_and_console_reads_share_the_queue) {
  host_queue_key('a', 0);
  host_queue_key(0, EXT_F2);
  host_queue_key(KEY_ESC, 0);
  host_queue_key(0, EXT_UP);
  unsigned char a, e;
  gfx_poll_key(&a, &e);
  EXPECT_EQ(a, 'a');
  EXPECT_EQ(e, 0);
  EXPECT_EQ(dos_key_waiting(), 1);
  EXPECT_EQ(dos_key_waiting(), 1) << "the test leaves the key unread";
  EXPECT_EQ(dos_read_key(), 0);
  EXPECT_EQ(dos_read_key(), EXT_F2);
  EXPECT_EQ(dos_read_key(), KEY_ESC);
  gfx_wait_key(&a, &e);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(e, EXT_UP);
  gfx_poll_key(&a, &e);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(dos_key_waiting(), 0);
}

// The flush drops x and y, then pumps until the hook queues z on the third pump and takes it,
// leaving the queue empty.
TEST_F(headless, flush_empties_the_queue_then_waits_for_a_new_key) {
  host_queue_key('x', 0);
  host_queue_key('y', 0);
  int pumps = 0;
  host_set_pump_hook([&] {
    if (++pumps == 3) host_queue_key('z', 0);
  });
  gfx_flush_wait_key();
  EXPECT_GE(pumps, 3);
  unsigned char a, e;
  gfx_poll_key(&a, &e);
  EXPECT_EQ(a, 0) << "the waited-for key is taken by the flush";
}

// With nothing queued and no hook to queue a key, the wait ends the program with status -1, which
// run_catching_exit catches.
TEST_F(headless, a_wait_for_a_key_that_never_comes_ends_the_program) {
  auto status = run_catching_exit([] {
    unsigned char a, e;
    gfx_wait_key(&a, &e);
  });
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, -1);
}

// Presses are counted per button and reported at the last press since the previous read.
// gfx_mouse_move clamps to x 0..639 and y 0, and a video mode change drops unread presses.
TEST_F(headless, mouse_presses_are_counted_per_button_since_the_last_read) {
  EXPECT_EQ(gfx_init_mouse(), 3);
  host_queue_mouse_press(1, 10, 20);
  host_queue_mouse_press(1, 30, 40);
  host_queue_mouse_press(2, 50, 60);
  int count, x, y;
  gfx_mouse_buttons(1, &count, &x, &y);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  gfx_mouse_buttons(1, &count, &x, &y);
  EXPECT_EQ(count, 0);
  gfx_mouse_buttons(2, &count, &x, &y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 50);
  host_set_mouse(100, 200, 1);
  int buttons;
  gfx_mouse_state(&x, &y, &buttons);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
  EXPECT_EQ(buttons, 1);
  gfx_mouse_move(700, -5);
  gfx_mouse_state(&x, &y, &buttons);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 0);
  // A mode change forgets presses not yet read.
  host_queue_mouse_press(1, 1, 1);
  gfx_set_video_mode(GFX_MODE_GAME);
  gfx_mouse_buttons(1, &count, &x, &y);
  EXPECT_EQ(count, 0);
}

// Headless, the sound system starts but no driver does, a sample on the returned handle is refused
// with -1, and speaker calls do nothing.
TEST_F(headless, there_is_no_sound_device_and_samples_do_not_start) {
  int handle = 0;
  snd_settings settings;
  snd_driver_setup setup;
  EXPECT_EQ(snd_system_start(nullptr), 0);
  EXPECT_NE(snd_driver_init(1, &settings, &setup, &handle), 0);
  const std::uint8_t bytes[4] = {128, 130, 126, 128};
  snd_sample sample;
  sample.data = bytes;
  sample.length = 4;
  EXPECT_EQ(snd_sample_start(handle, &sample), -1);
  speaker_tone(440);  // silent, and harmless
  speaker_silence();
  snd_system_stop();
}
}  // namespace
