// How long a player waits for the game to answer: the whole program runs
// under the SDL host (SDL's dummy video and audio drivers unless
// SDL_VIDEODRIVER says otherwise: run it under a virtual X server for a real
// window), a 1939 game is started from the set-up screen, and at the game
// screen inputs are sent as window events one at a time: a right click on a
// map hex, F2 (the other map style), F3 (the whole map, and back), F9 (the
// status list) and D closing that list, and the cursor key that scrolls the
// map. Each input is timed from its event to the frame that shows the whole
// answer: the last frame whose picture changed before the screen stood still
// for a moment (the side banner is held still, so that only answers change
// the picture); a scroll, which moves the map in steps, to its first new
// picture. A frame that only hides or moves the pointer is no answer.
// Goal: p90 under 16 ms (one frame at 60 a second) for every kind.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "benchmarks/page_timing.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/idle.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "platform/host_backend.h"
#include "platform/mouse_keys.h"
#include "tests/support/game_dir.h"
#include "tests/support/program_run.h"

namespace {

constexpr unsigned NEW_GAME = 13;
constexpr std::size_t samples_per_kind = 12;
// The screen counts as still once no new picture was shown for this long
// (longer than a pressed button stays down).
constexpr std::uint64_t still_us = 300000;
// An event with no new picture after this long counts at this length.
constexpr std::uint64_t give_up_us = 2000000;

void send_key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

void send_letter(char letter) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.text[0] = letter;
  SDL_PushEvent(&e);
}

void send_right_click(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.state = SDL_PRESSED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

// One round of inputs; each leaves the screen as the next expects it (F3 and
// F9 come twice: the whole map shown and left, the list opened and closed;
// the right clicks show two different hexes).
struct input_kind {
  const char* name;
  void (*send)();
  bool first_change = false;  // timed to its first new picture
};
const input_kind round_of_inputs[] = {
    {"right_click", [] { send_right_click(300, 180); }},
    {"F2", [] { send_key(SDLK_F2); }},
    {"F3", [] { send_key(SDLK_F3); }},
    {"F3", [] { send_key(SDLK_F3); }},
    {"F9", [] { send_key(SDLK_F9); }},
    {"list_closing", [] { send_letter('d'); }},
    {"scroll", [] { send_key(SDLK_RIGHT); }, true},
    {"scroll", [] { send_key(SDLK_LEFT); }, true},
    {"right_click", [] { send_right_click(420, 250); }},
};
constexpr std::size_t round_length = std::size(round_of_inputs);

bool input_taken() { return !key_waiting() && mouse.presses[2] == 0; }

// Called on every pump once the game has started.
struct latency_probe {
  std::map<std::string, std::vector<double>> ms;
  int unanswered = 0;
  std::size_t sent = 0;
  std::uint64_t sent_at = 0, taken_at = 0, seen_picture = 0, seen_at = 0, first_picture = 0;
  bool waiting = false;

  // Notes when the picture last changed.
  void watch_picture(std::uint64_t now) {
    if (host_last_picture_shown_us() == seen_picture) return;
    seen_picture = host_last_picture_shown_us();
    seen_at = now;
  }

  void on_pump() {
    banner_frame = BANNER_STOPPED;
    const std::uint64_t now = host_clock_us();
    watch_picture(now);
    if (waiting) {
      if (!taken_at && input_taken()) taken_at = now;
      const input_kind& kind = round_of_inputs[(sent - 1) % round_length];
      const bool answered = taken_at && seen_picture >= taken_at;
      if (answered && !first_picture) first_picture = seen_picture;
      if (answered ? now - seen_at < still_us : now - sent_at < give_up_us) return;
      if (!answered) ++unanswered;
      const std::uint64_t answer = !answered ? now : kind.first_change ? first_picture : seen_picture;
      ms[kind.name].push_back(static_cast<double>(answer - sent_at) / 1000.0);
      waiting = false;
      return;
    }
    // Each input waits for the game screen to stand still.
    if (current_mode == 0 || now - seen_at < still_us) return;
    if (sent >= samples_per_kind * round_length) dos_exit(0);
    sent_at = now;
    taken_at = first_picture = 0;
    waiting = true;
    round_of_inputs[sent++ % round_length].send();
  }
};

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void input_to_present(benchmark::State& state) {
  state.SetLabel("input event to the frame showing its whole answer; goal p90 < 16 ms each");
  const std::filesystem::path start = std::filesystem::current_path();
  enter_scratch_game_dir();
  unsetenv("MORVANE_HOST");
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  host_reset_for_test();
  latency_probe probe;
  for (auto _ : state) {
    run_whole_program({}, setup_then({setup_scenario_box(1), setup_button(NEW_GAME)}, [&] { probe.on_pump(); }));
  }
  host_stop();
  std::filesystem::current_path(start);
  if (probe.sent < samples_per_kind * round_length) state.SkipWithError("the game screen never took the inputs");
  const double memcpy_ms = page_memcpy_seconds(1000);  // 1000 copies: seconds * 1000 = ms a copy
  double worst_p90 = 0;
  for (const auto& [kind, times] : probe.ms) {
    const double p90 = percentile(times, 0.9);
    worst_p90 = std::max(worst_p90, p90);
    state.counters[kind + "_p50_ms"] = percentile(times, 0.5);
    state.counters[kind + "_p90_ms"] = p90;
    state.counters[kind + "_max_ms"] = percentile(times, 1.0);
  }
  state.counters["unanswered"] = probe.unanswered;
  state.counters["worst_p90_to_memcpy"] = worst_p90 / memcpy_ms;
}
BENCHMARK(input_to_present)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
