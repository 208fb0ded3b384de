// How long a player waits for the game to answer: the whole program runs
// under the SDL host (SDL's dummy video and audio drivers unless
// SDL_VIDEODRIVER says otherwise), a 1939 game is started from the set-up
// screen, and at the game screen keys that redraw the map (F2 the relief
// map, H the control of every hex) are sent as window events one at a time.
// The time from each event to the first new frame the window shows after it
// covers taking the event, handling it, composing the screen and presenting
// it. Reports p50, p90 and the worst in milliseconds.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "platform/host_backend.h"
#include "platform/mouse_keys.h"
#include "tests/support/game_dir.h"
#include "tests/support/program_run.h"

namespace {

constexpr unsigned NEW_GAME = 13;
constexpr std::size_t samples = 60;
// The pause after each answer before the next key.
constexpr std::uint64_t pause_us = 150000;
// An event with no new frame after this long counts at this length.
constexpr std::uint64_t give_up_us = 2000000;

// F2 comes as a key press, a letter as the text it types.
void send_f2() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_F2;
  SDL_PushEvent(&e);
}

void send_letter(char letter) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.text[0] = letter;
  SDL_PushEvent(&e);
}

// Called on every pump once the game has started. A frame counts as the
// answer when it was shown after the game took the key: a frame shown
// before (a blink of the map, say) is not the answer to it.
struct latency_probe {
  std::vector<double> ms;
  int unanswered = 0;
  std::uint64_t sent_at = 0, taken_at = 0, next_at = 0;
  bool waiting = false;

  void on_pump() {
    const std::uint64_t now = host_clock_us();
    if (waiting) {
      if (!taken_at && !key_waiting()) taken_at = now;
      const std::uint64_t shown = host_last_frame_shown_us();
      const bool answered = taken_at && shown >= taken_at;
      if (!answered && now - sent_at < give_up_us) return;
      if (!answered) ++unanswered;
      ms.push_back(static_cast<double>((answered ? shown : now) - sent_at) / 1000.0);
      waiting = false;
      next_at = now + pause_us;
      return;
    }
    if (current_mode == 0 || now < next_at) return;
    if (ms.size() >= samples) dos_exit(0);
    sent_at = host_clock_us();
    taken_at = 0;
    waiting = true;
    if (ms.size() % 4 < 2)
      send_f2();
    else
      send_letter('h');
  }
};

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void input_to_present(benchmark::State& state) {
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
  if (probe.ms.size() < samples) state.SkipWithError("the game screen never took the keys");
  state.counters["samples"] = static_cast<double>(probe.ms.size());
  state.counters["unanswered"] = probe.unanswered;
  state.counters["p50_ms"] = percentile(probe.ms, 0.5);
  state.counters["p90_ms"] = percentile(probe.ms, 0.9);
  state.counters["worst_ms"] = percentile(probe.ms, 1.0);
}
BENCHMARK(input_to_present)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
