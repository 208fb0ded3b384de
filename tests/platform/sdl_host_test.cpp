// The SDL host under SDL's dummy video driver: events as the window would
// deliver them reach the kit's mouse and keyboard calls, and the window shows
// the page and the pointer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/dos.h"
#include "platform/sound_kit.h"
#include "tests/support/kit_fixture.h"

namespace {
class sdl_host : public ::testing::Test {
 protected:
  std::string saved_driver;
  void SetUp() override {
    if (const char* d = std::getenv("SDL_VIDEODRIVER")) saved_driver = d;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("MORVANE_HOST", "sdl", 1);
    host_reset_for_test();
    gfx_set_video_mode(GFX_MODE_GAME);
    ASSERT_EQ(host_start(), host_kind::sdl) << SDL_GetError();
  }
  void TearDown() override {
    setenv("MORVANE_HOST", "headless", 1);
    if (saved_driver.empty())
      unsetenv("SDL_VIDEODRIVER");
    else
      setenv("SDL_VIDEODRIVER", saved_driver.c_str(), 1);
    host_reset_for_test();
  }
};

void push_click(int button, int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = static_cast<Uint8>(button);
  e.button.state = SDL_PRESSED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

void push_key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

void push_text(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
  SDL_PushEvent(&e);
}

TEST_F(sdl_host, a_click_reaches_the_mouse_buttons) {
  push_click(SDL_BUTTON_LEFT, 123, 234);
  push_click(SDL_BUTTON_RIGHT, 5, 6);
  int count, x, y;
  gfx_mouse_buttons(1, &count, &x, &y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 234);
  gfx_mouse_buttons(2, &count, &x, &y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 5);
  int buttons;
  gfx_mouse_state(&x, &y, &buttons);
  EXPECT_EQ(buttons, 0) << "both buttons were released";
}

TEST_F(sdl_host, keys_reach_the_key_poll_as_bios_codes) {
  push_text("q");
  push_key(SDLK_F1);
  push_key(SDLK_F7, KMOD_LSHIFT);
  push_key(SDLK_ESCAPE);
  push_key(SDLK_RETURN);
  push_key(SDLK_PAGEDOWN);
  push_key(SDLK_c, KMOD_LCTRL);
  push_key(SDLK_q, KMOD_LALT);  // Alt with a letter: the letter key's scan code
  push_key(SDLK_a, KMOD_RALT);
  push_key(SDLK_m, KMOD_LALT);
  push_key(SDLK_q);  // a letter alone gives its text, not a second key
  struct expected {
    unsigned char ascii, extended;
  };
  for (expected k : {expected{'q', 0}, expected{0, EXT_F1}, expected{0, EXT_SHIFT_F7},
                     expected{KEY_ESC, 0}, expected{KEY_ENTER, 0}, expected{0, EXT_PAGE_DOWN},
                     expected{3, 0}, expected{0, 16}, expected{0, 30}, expected{0, 50}, expected{0, 0}}) {
    unsigned char a, e;
    gfx_poll_key(&a, &e);
    EXPECT_EQ(a, k.ascii);
    EXPECT_EQ(e, k.extended);
  }
}

TEST_F(sdl_host, samples_play_on_the_audio_device) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  snd_settings settings;
  snd_driver_setup setup;
  int driver = -1;
  EXPECT_NE(snd_driver_init(1, &settings, &setup, &driver), 0) << "the sound system comes first";
  ASSERT_EQ(snd_system_start(nullptr), 0);
  ASSERT_EQ(snd_driver_init(1, &settings, &setup, &driver), 0) << SDL_GetError();
  static const std::uint8_t bytes[2000] = {};
  snd_sample sample;
  sample.data = bytes;
  sample.length = sizeof bytes;
  EXPECT_EQ(snd_sample_start(driver, &sample), 0);
  snd_sample_stop(driver, 0);
  sample.length = 0;
  EXPECT_EQ(snd_sample_start(driver, &sample), -1) << "an empty sample does not start";
  speaker_tone(880);
  delay_ms(20);
  speaker_silence();
  snd_driver_uninit(driver, 1, 1);
  EXPECT_EQ(snd_sample_start(driver, &sample), -1);
  snd_system_stop();
}

// How many audio devices are open and sounding (the host opens at most one).
int open_audio_devices() {
  int open = 0;
  for (SDL_AudioDeviceID id = 1; id < 16; ++id) open += SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED;
  return open;
}

// A silent game lets the audio device rest (closed, so that its thread does
// not wake for every buffer); the next sound opens it again and is played
// whole, as SDL's disk driver writes it to a file.
TEST_F(sdl_host, the_audio_device_rests_while_silent_and_a_sound_wakes_it_whole) {
  // A name of this process's own: test programs of other checkouts may be
  // playing to the disk driver at the same time.
  const std::string file = ::testing::TempDir() + "w37_sound." + std::to_string(getpid()) + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  snd_settings settings;
  snd_driver_setup setup;
  int driver = -1;
  ASSERT_EQ(snd_system_start(nullptr), 0);
  if (snd_driver_init(1, &settings, &setup, &driver) != 0) GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
  delay_ms(1100);
  EXPECT_EQ(open_audio_devices(), 0) << "silent for a second: the device rests";

  static std::uint8_t bytes[1500];
  for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<std::uint8_t>(i % 97 + 1);
  snd_sample sample;
  sample.data = bytes;
  sample.length = sizeof bytes;
  ASSERT_EQ(snd_sample_start(driver, &sample), 0);
  EXPECT_EQ(open_audio_devices(), 1) << "the sample opened it again";
  for (int waited = 0; waited < 1500; waited += 25) delay_ms(25);  // the game pumps many times a second
  EXPECT_EQ(open_audio_devices(), 0) << "played out and silent again";
  std::string written;
  if (FILE* f = std::fopen(file.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) written.append(buffer, n);
    std::fclose(f);
  }
  std::remove(file.c_str());
  const std::string played(reinterpret_cast<const char*>(bytes), sizeof bytes);
  EXPECT_NE(written.find(played), std::string::npos) << "the sample whole among the " << written.size() << " bytes played";

  speaker_tone(440);
  EXPECT_EQ(open_audio_devices(), 1) << "the speaker's tone opens it too";
  speaker_silence();
  snd_driver_uninit(driver, 1, 1);
  snd_system_stop();
  std::remove(file.c_str());
}

int rested_ticks = 0;
void count_rested_tick() { ++rested_ticks; }

// A rest sleeps through the clock's callbacks (they all run when it ends)
// and ends early at a key or a move of the mouse.
TEST_F(sdl_host, a_rest_sleeps_through_the_ticks_and_ends_at_an_input) {
  rested_ticks = 0;
  int handle = -1;
  ASSERT_EQ(snd_event_register(40, count_rested_tick, &handle), 0);
  std::uint64_t start = host_clock_ms();
  rest_for_input(25, 200);
  EXPECT_GE(host_clock_ms() - start, 200u);
  EXPECT_GE(rested_ticks, 7) << "every tick of the rest ran";
  start = host_clock_ms();
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 50;
  e.motion.y = 60;
  SDL_PushEvent(&e);
  rest_for_input(25, 5000);
  EXPECT_LT(host_clock_ms() - start, 1000u) << "the mouse moved";
  push_key(SDLK_F3);
  start = host_clock_ms();
  rest_for_input(25, 5000);
  EXPECT_LT(host_clock_ms() - start, 1000u) << "a key waits";
  snd_event_remove(handle);
}

TEST_F(sdl_host, the_clock_follows_real_time) {
  std::uint64_t start = host_clock_ms();
  gfx_wait_ticks(2);  // about 110 ms
  EXPECT_GE(host_clock_ms() - start, 100u);
}
// The window's colour at a point of it, as 0xRRGGBB.
std::uint32_t window_colour(int x, int y) {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) return 0xDEAD;
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
  Uint8 r, g, b;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return static_cast<std::uint32_t>(r) << 16 | g << 8 | b;
}

// Only what changed is drawn again: a change of the page shows, and where
// the pointer stood the page shows again once it moved, with no trace left.
TEST_F(sdl_host, the_window_shows_the_page_and_the_pointer_leaves_no_trace) {
  const std::uint8_t blue_and_red[] = {0, 0, 63, 63, 0, 0};
  gfx_set_dac(5, 2, blue_and_red);
  gfx_set_colour(5);
  gfx_fill_rect(0, 639, 0, 479);
  gfx_mouse_move(100, 100);
  gfx_show_mouse(1);
  host_present();
  EXPECT_EQ(window_colour(300, 300), 0x0000FFu);
  EXPECT_EQ(window_colour(100, 100), 0x000000u) << "the pointer's outline";
  EXPECT_EQ(window_colour(101, 103), 0xFFFFFFu) << "the pointer's inside";

  gfx_set_colour(6);
  gfx_plot_pixel(200, 200);
  gfx_mouse_move(400, 300);
  host_present();
  EXPECT_EQ(window_colour(200, 200), 0xFF0000u) << "the changed pixel";
  for (int y = 100; y < 117; ++y)
    for (int x = 100; x < 111; ++x) ASSERT_EQ(window_colour(x, y), 0x0000FFu) << "left by the pointer at " << x << "," << y;
  EXPECT_EQ(window_colour(400, 300), 0x000000u) << "the pointer in its new place";
}

// Each frame that differs from the one before counts as shown, but only one
// whose picture changed is an answer to wait for: a frame that only moves
// the pointer leaves the time of the last picture as it was.
TEST_F(sdl_host, a_frame_that_only_moves_the_pointer_shows_no_new_picture) {
  gfx_set_colour(5);
  gfx_fill_rect(0, 639, 0, 479);
  gfx_mouse_move(100, 100);
  gfx_show_mouse(1);
  host_present();
  const std::uint64_t frames = host_frames_shown(), picture = host_last_picture_shown_us();
  EXPECT_GT(picture, 0u);
  host_present();
  EXPECT_EQ(host_frames_shown(), frames) << "nothing changed: no frame";
  SDL_Delay(2);
  gfx_mouse_move(300, 200);
  host_present();
  EXPECT_EQ(host_frames_shown(), frames + 1);
  EXPECT_EQ(host_last_picture_shown_us(), picture) << "the pointer alone moved";
  SDL_Delay(2);
  gfx_set_colour(6);
  gfx_plot_pixel(200, 200);
  host_present();
  EXPECT_EQ(host_frames_shown(), frames + 2);
  EXPECT_GT(host_last_picture_shown_us(), picture);
}

// What the game drew before it rests is in the window while it rests, with
// no input to answer and before the next frame time.
TEST_F(sdl_host, a_rest_shows_what_was_drawn_before_it) {
  const std::uint8_t blue_and_red[] = {0, 0, 63, 63, 0, 0};
  gfx_set_dac(5, 2, blue_and_red);
  gfx_set_colour(5);
  gfx_fill_rect(0, 639, 0, 479);
  host_present();
  delay_ms(150);  // long past any input
  gfx_set_colour(6);
  gfx_fill_rect(300, 310, 300, 310);
  delay_ms(2);
  EXPECT_EQ(window_colour(305, 305), 0xFF0000u);
}
}  // namespace
