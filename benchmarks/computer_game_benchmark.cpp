// A whole computer game as it is run from the command line: the game program
// plays the campaign at levels 5/5 with seed 3, headless, pinned to two of
// the cores this benchmark may use, and prints the game thread's processor
// time of the game and of each player turn (--timings). Beside it, in the
// same run, copies of one 640x480 page, so that the figures also read as
// ratios whatever the machine. And the first three player turns of 1939
// played in a window (SDL's dummy video driver, the real clock, every wait
// made): the pieces of the map drawn against the frames shown.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchmarks/page_timing.h"
#include "tests/support/game_dir.h"

namespace {

struct game_timings {
  bool read = false;
  double cpu_game_ms = 0, cpu_p99_ms = 0;
  double map_blocks = 0, frames = 0, drawn_unseen = 0;
  std::string digest;
};

// The first two cores of the benchmark's own set, or its whole set when it
// has fewer.
cpu_set_t two_cores() {
  cpu_set_t mine, two;
  CPU_ZERO(&two);
  if (sched_getaffinity(0, sizeof mine, &mine) != 0) return two;
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
    if (CPU_ISSET(cpu, &mine)) CPU_SET(cpu, &two), ++taken;
  return two;
}

// Plays the game in a child process and reads its timings and result lines:
// the campaign headless, or 1939 to the end of turn 2 in a window.
game_timings play_game(bool window) {
  int out[2];
  game_timings t;
  if (pipe(out) != 0) return t;
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    const cpu_set_t cores = two_cores();
    sched_setaffinity(0, sizeof cores, &cores);
    if (window)
      unsetenv("MORVANE_HOST");
    else
      setenv("MORVANE_HOST", "headless", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (chdir(generated_game_dir().c_str()) != 0) _exit(127);
    if (window)
      execl(MORVANE_BINARY, MORVANE_BINARY, "--computer-game", "1939", "--allies", "5", "--axis", "5", "--seed", "3",
            "--max-turn", "2", "--window", "--timings", static_cast<char*>(nullptr));
    else
      execl(MORVANE_BINARY, MORVANE_BINARY, "--computer-game", "campaign", "--allies", "5", "--axis", "5", "--seed",
            "3", "--timings", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string printed = "\n";  // each line, the first too, follows a newline
  char chunk[4096];
  for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) printed.append(chunk, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const std::size_t timings = printed.find("\ntimings ");
  const std::size_t result = printed.rfind("result ");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || timings == std::string::npos || result == std::string::npos)
    return t;
  auto figure = [&](const char* name) {
    const std::size_t at = printed.find(name, timings);
    return at == std::string::npos ? -1.0 : std::atof(printed.c_str() + at + std::string(name).size());
  };
  t.cpu_game_ms = figure(" cpu_game_ms=");
  t.cpu_p99_ms = figure(" cpu_p99_ms=");
  t.map_blocks = figure(" map_blocks=");
  t.frames = figure(" frames=");
  t.drawn_unseen = figure(" drawn_unseen=");
  const std::size_t digest = printed.find("digest=", result);
  if (digest != std::string::npos) t.digest = printed.substr(digest, printed.find('\n', digest) - digest);
  t.read = t.cpu_game_ms >= 0 && t.cpu_p99_ms >= 0;
  return t;
}

// Each iteration plays one game; the time shown is the figure named, the
// counters give it in milliseconds, the page copy's time in the same run and
// their ratio; the label names the limit and the game's digest.
template <typename Figure>
void time_campaign(benchmark::State& state, const char* name, int limit_ms, Figure figure) {
  constexpr int copies = 2000;
  double figure_s = 0, copy_s = 0;
  for (auto _ : state) {
    const game_timings t = play_game(false);
    if (!t.read) {
      state.SkipWithError("the campaign game did not run to its end with its timings");
      return;
    }
    const double s = figure(t) / 1e3;
    state.SetIterationTime(s);
    figure_s += s;
    copy_s += page_memcpy_seconds(copies) / copies;
    state.SetLabel("limit " + std::to_string(limit_ms) + " ms, " + t.digest);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters[name] = figure_s * 1e3 / n;
  state.counters["page_copy_us"] = copy_s * 1e6 / n;
  state.counters["in_page_copies"] = figure_s / copy_s;
}

// One game a repetition, five of them, with their least and greatest
// figures beside the median.
double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double most(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
void one_game_a_repetition(benchmark::internal::Benchmark* b) {
  b->UseManualTime()
      ->Iterations(1)
      ->Repetitions(5)
      ->ComputeStatistics("min", least)
      ->ComputeStatistics("max", most)
      ->Unit(benchmark::kMillisecond);
}

// Times a whole campaign computer game, the game thread's processor time
// (limit 1 s on two cores).
void BM_CampaignComputerGame(benchmark::State& state) {
  time_campaign(state, "game_cpu_ms", 1000, [](const game_timings& t) { return t.cpu_game_ms; });
}
BENCHMARK(BM_CampaignComputerGame)->Apply(one_game_a_repetition);

// Reports the 99th percentile of a computer player turn's processor time over
// the campaign game (limit 50 ms).
void BM_CampaignComputerTurnP99(benchmark::State& state) {
  time_campaign(state, "turn_p99_cpu_ms", 50, [](const game_timings& t) { return t.cpu_p99_ms; });
}
BENCHMARK(BM_CampaignComputerTurnP99)->Apply(one_game_a_repetition);

// The map drawn in a window while the computer plays the first three player
// turns of 1939 (SDL's dummy video driver): the parts of the view (a column
// of a band) drawn again before any frame showed their drawing (limit 0:
// each part drawn at most once a frame shown), beside the pieces of the map
// drawn and the frames shown; the time shown is the game's processor time.
void BM_WindowedComputerTurnsMapBlocksPerFrame(benchmark::State& state) {
  constexpr int copies = 2000;
  double blocks = 0, frames = 0, unseen = 0, cpu_s = 0, copy_s = 0;
  for (auto _ : state) {
    const game_timings t = play_game(true);
    if (!t.read || t.frames <= 0) {
      state.SkipWithError("the game in a window did not run to turn 2's end with its timings");
      return;
    }
    state.SetIterationTime(t.cpu_game_ms / 1e3);
    blocks += t.map_blocks;
    frames += t.frames;
    unseen += t.drawn_unseen;
    cpu_s += t.cpu_game_ms / 1e3;
    copy_s += page_memcpy_seconds(copies) / copies;
    state.SetLabel("limit 0 parts drawn unseen: each part of the map at most once a frame shown");
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["map_blocks"] = blocks / n;
  state.counters["frames_shown"] = frames / n;
  state.counters["blocks_per_frame"] = blocks / frames;
  state.counters["parts_drawn_unseen"] = unseen / n;
  state.counters["page_copy_us"] = copy_s * 1e6 / n;
  state.counters["cpu_in_page_copies"] = cpu_s / copy_s;
}
BENCHMARK(BM_WindowedComputerTurnsMapBlocksPerFrame)->Apply(one_game_a_repetition)->Repetitions(3);

}  // namespace
