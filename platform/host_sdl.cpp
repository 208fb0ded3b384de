// The SDL host: a resizable window showing the visible page scaled to keep
// its shape, with a software mouse cursor (window_picture.cpp); keys turned
// into BIOS codes; and an audio device playing one voice and the speaker
// tone.
#include <SDL.h>

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/dos.h"
#include "platform/end_signal.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/host_backend.h"
#include "platform/keys.h"
#include "platform/kit_state.h"
#include "platform/mouse_keys.h"
#include "platform/window_picture.h"

namespace {
SDL_Window* window = nullptr;

// SDL makes its threads (the audio device's, a sound server's) from the
// game thread, and a new thread takes the signals its maker takes. Made
// with the signals sent from outside blocked, they never take one meant for
// the game thread (a request to end, the runner's spin signal): the kernel
// gives those to the game thread. The faults a thread raises itself stay
// open: the audio thread runs the game's own mixing, and a fault there must
// reach its handler (the sanitizer's report), not kill the game unseen.
template <typename Start>
auto with_signals_blocked(Start start) {
  sigset_t sent, before;
  sigfillset(&sent);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&sent, fault);
  pthread_sigmask(SIG_BLOCK, &sent, &before);
  const auto started = start();
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return started;
}
// When the display was last asked for events (milliseconds on the platform clock).
std::uint64_t last_asked_ms = 0;
constexpr std::uint64_t ask_display_every_ms = 4;

// Moves the kit's mouse to a point of the window.
void move_mouse_to(int x, int y) {
  const SDL_Point p = window_to_mode(window, x, y);
  mouse.x = p.x;
  mouse.y = p.y;
}

int button_number(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

int held_buttons(Uint32 state) {
  int held = 0;
  if (state & SDL_BUTTON(SDL_BUTTON_LEFT)) held |= 1;
  if (state & SDL_BUTTON(SDL_BUTTON_RIGHT)) held |= 2;
  if (state & SDL_BUTTON(SDL_BUTTON_MIDDLE)) held |= 4;
  return held;
}

// BIOS scan codes of the letter keys, for Alt with a letter.
unsigned char letter_scan_code(char letter) {
  static const char rows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
  for (int i = 0; i < static_cast<int>(sizeof rows); ++i)
    if (rows[i] == letter) return static_cast<unsigned char>(16 + i);
  return 0;
}

// Keys that give no text: the extended codes, and the control keys with an ASCII code.
void key_down(const SDL_Keysym& key) {
  SDL_Keycode k = key.sym;
  bool shift = key.mod & KMOD_SHIFT, ctrl = key.mod & KMOD_CTRL, alt = key.mod & KMOD_ALT;
  bool numlock = key.mod & KMOD_NUM;
  if (k >= SDLK_F1 && k <= SDLK_F10) {
    int base = alt ? EXT_ALT_F1 : ctrl ? EXT_CTRL_F1 : shift ? EXT_SHIFT_F1 : EXT_F1;
    push_key(0, static_cast<unsigned char>(base + (k - SDLK_F1)));
    return;
  }
  struct named { SDL_Keycode key; unsigned char ascii, extended; bool keypad; };
  static const named table[] = {
      {SDLK_F11, 0, EXT_F11, false},        {SDLK_F12, 0, EXT_F12, false},
      {SDLK_HOME, 0, EXT_HOME, false},      {SDLK_UP, 0, EXT_UP, false},
      {SDLK_PAGEUP, 0, EXT_PAGE_UP, false}, {SDLK_LEFT, 0, EXT_LEFT, false},
      {SDLK_RIGHT, 0, EXT_RIGHT, false},    {SDLK_END, 0, EXT_END, false},
      {SDLK_DOWN, 0, EXT_DOWN, false},      {SDLK_PAGEDOWN, 0, EXT_PAGE_DOWN, false},
      {SDLK_INSERT, 0, EXT_INSERT, false},  {SDLK_DELETE, 0, EXT_DELETE, false},
      {SDLK_KP_7, 0, EXT_HOME, true},       {SDLK_KP_8, 0, EXT_UP, true},
      {SDLK_KP_9, 0, EXT_PAGE_UP, true},    {SDLK_KP_4, 0, EXT_LEFT, true},
      {SDLK_KP_6, 0, EXT_RIGHT, true},      {SDLK_KP_1, 0, EXT_END, true},
      {SDLK_KP_2, 0, EXT_DOWN, true},       {SDLK_KP_3, 0, EXT_PAGE_DOWN, true},
      {SDLK_RETURN, KEY_ENTER, 0, false},   {SDLK_KP_ENTER, KEY_ENTER, 0, false},
      {SDLK_ESCAPE, KEY_ESC, 0, false},     {SDLK_BACKSPACE, KEY_BACKSPACE, 0, false},
      {SDLK_TAB, KEY_TAB, 0, false},
  };
  for (const auto& n : table) {
    if (n.key != k || (n.keypad && numlock)) continue;
    push_key(n.ascii, n.extended);
    return;
  }
  if (k >= SDLK_a && k <= SDLK_z && (ctrl || alt)) {
    if (ctrl)
      push_key(static_cast<unsigned char>(k - SDLK_a + 1), 0);
    else
      push_key(0, letter_scan_code(static_cast<char>(k)));
  }
}

void text_input(const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    if (*p >= 32 && *p <= 126) push_key(*p, 0);
}

// --- audio ---
// The device is open only while it sounds and for a moment after: SDL's
// audio thread wakes for every buffer even while paused, so a silent game
// closes it, and the next sound opens it again.
SDL_AudioDeviceID audio_device = 0;
int audio_users = 0;
// Silent since (microseconds on the platform clock; 0 while it sounds).
std::uint64_t silent_since_us = 0;
// How long the device stays open once silent: a run of sounds (the beeps of a
// tune) keeps it open, and an idle game has closed it within a second.
constexpr std::uint64_t audio_rest_after_us = 1000000;
const std::uint8_t* voice_data = nullptr;
std::uint32_t voice_length = 0, voice_pos = 0;
int tone_frequency = 0;
std::uint32_t tone_phase = 0;
constexpr int audio_rate = 11025;

// Called with the device locked, or closed.
bool audio_silent() { return (!voice_data || voice_pos >= voice_length) && tone_frequency <= 0; }

void SDLCALL mix_audio(void*, Uint8* stream, int length) {
  for (int i = 0; i < length; ++i) {
    int value = 0;
    if (voice_data && voice_pos < voice_length) value += voice_data[voice_pos++] - 128;
    if (tone_frequency > 0) {
      tone_phase = (tone_phase + static_cast<std::uint32_t>(tone_frequency) * 2) % (2 * audio_rate);
      value += ((tone_phase / audio_rate) & 1) ? 40 : -40;
    }
    stream[i] = static_cast<Uint8>(std::clamp(value, -128, 127) + 128);
  }
}

// The largest whole multiple of 640x480 that leaves room on the desktop.
int window_scale() {
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 1;
  int scale = 1;
  while (GFX_PAGE_WIDTH * (scale + 1) <= desktop.w * 9 / 10 &&
         GFX_PAGE_HEIGHT * (scale + 1) <= desktop.h * 9 / 10)
    ++scale;
  return scale;
}

// With no display SDL falls back on a video driver that draws nowhere: a
// window there is no window at all, unless SDL_VIDEODRIVER asked for it.
bool draws_nowhere() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::getenv("SDL_VIDEODRIVER")) return false;
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Opens the device and starts it: 0 when it cannot be opened.
SDL_AudioDeviceID open_audio_device() {
  SDL_AudioSpec want{}, have{};
  want.freq = audio_rate;
  want.format = AUDIO_U8;
  want.channels = 1;
  want.samples = 512;
  want.callback = mix_audio;
  const SDL_AudioDeviceID device =
      with_signals_blocked([&] { return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0); });
  if (device) SDL_PauseAudioDevice(device, 0);
  return device;
}

// Changes what the mixer plays; a sound that starts opens the resting device.
template <typename Change>
void change_sound(bool starts, Change change) {
  if (!audio_users) return;
  if (!audio_device && starts) audio_device = open_audio_device();
  if (!audio_device) {
    change();
    return;
  }
  SDL_LockAudioDevice(audio_device);
  change();
  silent_since_us = 0;
  SDL_UnlockAudioDevice(audio_device);
}

}  // namespace

bool sdl_window_open() {
  // The window's own surface, not one drawn through the graphics card's
  // interface: only the rectangle that changed goes to the display, which a
  // display without a graphics card (a virtual X server) would otherwise
  // compose whole in software at every frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (with_signals_blocked([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0) return false;
  if (draws_nowhere()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  int scale = window_scale();
  window = SDL_CreateWindow("Morvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            GFX_PAGE_WIDTH * scale, GFX_PAGE_HEIGHT * scale, SDL_WINDOW_RESIZABLE);
  if (!window || !SDL_GetWindowSurface(window)) {
    sdl_window_close();
    return false;
  }
  redraw_whole_window();
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return true;
}

void sdl_window_close() {
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool sdl_window_events() {
  // The game takes input many times in each pass of its loop; asking the
  // display for new events every few milliseconds is enough (each asking
  // costs calls to the system, which a loaded machine makes slow), and what
  // is already queued is taken every time. A waiting game is woken by the
  // display at once.
  const std::uint64_t now_ms = host_clock_us() / 1000;
  if (now_ms - last_asked_ms >= ask_display_every_ms) {
    last_asked_ms = now_ms;
    SDL_PumpEvents();
  }
  SDL_Event e;
  bool input = false;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    if (e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT || e.type == SDL_MOUSEMOTION ||
        e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
      input = true;
    switch (e.type) {
      case SDL_QUIT:
        host_request_close();
        break;
      case SDL_WINDOWEVENT:
        redraw_whole_window();  // uncovered or resized: draw it again
        break;
      case SDL_KEYDOWN:
        key_down(e.key.keysym);
        break;
      case SDL_TEXTINPUT:
        text_input(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        move_mouse_to(e.motion.x, e.motion.y);
        mouse.held = held_buttons(e.motion.state);
        break;
      case SDL_MOUSEBUTTONDOWN: {
        const SDL_Point p = window_to_mode(window, e.button.x, e.button.y);
        record_mouse_press(button_number(e.button.button), p.x, p.y);
        mouse.held = held_buttons(SDL_GetMouseState(nullptr, nullptr)) |
                     (1 << (button_number(e.button.button) - 1));
        break;
      }
      case SDL_MOUSEBUTTONUP: {
        int b = button_number(e.button.button);
        if (b) mouse.held &= ~(1 << (b - 1));
        break;
      }
      default:
        break;
    }
  }
  return input;
}

shown_change sdl_window_present() { return window ? show_window_picture(window) : shown_change::nothing; }

void sdl_wait_for_event(int ms) {
  SDL_WaitEventTimeout(nullptr, ms);
  // The wait took in what the display sent: it need not be asked again
  // in this millisecond.
  last_asked_ms = host_clock_us() / 1000;
}

void sdl_window_warp_mouse(int x, int y) {
  if (!window) return;
  const SDL_Point p = mode_to_window(window, x, y);
  SDL_WarpMouseInWindow(window, p.x, p.y);
}

bool sdl_audio_open() {
  if (audio_users) {
    ++audio_users;
    return true;
  }
  if (with_signals_blocked([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) != 0) return false;
  // Opened once to know that sound is available; it rests until a sound.
  audio_device = open_audio_device();
  if (!audio_device) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  audio_users = 1;
  silent_since_us = host_clock_us();
  return true;
}

void sdl_audio_close() {
  if (!audio_users || --audio_users > 0) return;
  if (audio_device) SDL_CloseAudioDevice(audio_device);
  audio_device = 0;
  voice_data = nullptr;
  tone_frequency = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void sdl_audio_play(const std::uint8_t* data, std::uint32_t length) {
  change_sound(true, [&] {
    voice_data = data;
    voice_length = length;
    voice_pos = 0;
  });
}

void sdl_audio_stop() {
  change_sound(false, [] { voice_data = nullptr; });
}

void sdl_audio_tone(int frequency) {
  change_sound(frequency > 0, [&] { tone_frequency = frequency; });
}

void sdl_audio_rest_when_silent() {
  if (!audio_device) return;
  SDL_LockAudioDevice(audio_device);
  const bool silent = audio_silent();
  SDL_UnlockAudioDevice(audio_device);
  const std::uint64_t now = host_clock_us();
  if (!silent) {
    silent_since_us = 0;
    return;
  }
  if (!silent_since_us) silent_since_us = now;
  if (now - silent_since_us < audio_rest_after_us) return;
  SDL_CloseAudioDevice(audio_device);
  audio_device = 0;
}

void sdl_show_error_box(const char* text) {
  // The game is ending and its loop no longer runs: a request to end while
  // the box stands ends it, box and all, instead of waiting for a click.
  end_at_once_on_request();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Morvane", text, window);
}
