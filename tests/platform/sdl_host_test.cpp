// The SDL host under SDL's dummy video driver: events as the window would
// deliver them reach the kit's mouse and keyboard calls.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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
  push_key(SDLK_q);  // a letter alone gives its text, not a second key
  struct expected {
    unsigned char ascii, extended;
  };
  for (expected k : {expected{'q', 0}, expected{0, EXT_F1}, expected{0, EXT_SHIFT_F7},
                     expected{KEY_ESC, 0}, expected{KEY_ENTER, 0}, expected{0, EXT_PAGE_DOWN},
                     expected{3, 0}, expected{0, 0}}) {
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

TEST_F(sdl_host, the_clock_follows_real_time) {
  std::uint64_t start = host_clock_ms();
  gfx_wait_ticks(2);  // about 110 ms
  EXPECT_GE(host_clock_ms() - start, 100u);
}
}  // namespace
