// Fuzzes the saved-game loader with real saves edited as a person with a
// hex editor would: a value of the globals, a byte of the nations, hexes
// and units, or libFuzzer's own changes, and the checksum made again, so
// that only the loader's checks stand between an edit and play. A save the
// loader accepts is then played on for a few steps in a child process: a
// crash, a fatal error or a hang there is a finding. The floors are wired
// as the program wires them.
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fuzz/model_fuzz_files.h"
#include "game/game_start.h"
#include "model/files/game_data.h"
#include "model/files/saved_game_globals.h"
#include "model/files/saved_games.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "program/computer_game.h"
#include "program/floor_wiring.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

// Steps of play: the pumps of the event loop the loaded game is given; the
// processor time one step may take before the game counts as hung (a busy
// machine does not stretch it); and the wall time after which a slow but
// live game is left, well inside libFuzzer's own limit for an input.
constexpr unsigned PLAY_PUMPS = 2000;
constexpr long STEP_CPU_SECONDS = 3;
constexpr auto PLAY_WALL_LIMIT = std::chrono::seconds(6);

std::string loaded_file;

unsigned pumps = 0;

// A step that runs on without coming back to the event loop ends the child
// with SIGPROF.
void time_the_step() {
  itimerval step{{0, 0}, {STEP_CPU_SECONDS, 0}};
  setitimer(ITIMER_PROF, &step, nullptr);
}

void stop_playing() {
  if (++pumps > PLAY_PUMPS || current_mode == MODE_GAME_OVER) _exit(0);
  time_the_step();
}

// The child: the game loaded from the file as the runner loads it, both
// sides to the computer when the file says so, until the pumps run out.
[[noreturn]] void play_on() {
  signal(SIGPROF, SIG_DFL);
  time_the_step();
  dos_set_exit_hook([](int status) { _exit(status == 0 ? 0 : 3); });
  host_set_pump_hook(stop_playing);
  open_runner_screen(false);
  allied_computer_level = axis_computer_level = 5;
  start_game(START_LOAD, loaded_file.c_str(), 0, 3, 5, 5, 0, 0);
  _exit(0);
}

[[noreturn]] void finding(const char* what, int number) {
  std::fprintf(stderr, "a loaded save %s (%d)\n", what, number);
  std::abort();
}

void play_accepted(const std::vector<std::uint8_t>& bytes) {
  model_fuzz::write_file(loaded_file.c_str(), bytes);
  pid_t child = fork();
  if (child < 0) return;
  if (child == 0) play_on();
  auto until = std::chrono::steady_clock::now() + PLAY_WALL_LIMIT;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF) finding("hung the game: seconds of one step", STEP_CPU_SECONDS);
  if (WIFSIGNALED(status)) finding("broke the game: signal", WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) finding("ended the game in a fatal error: status", WEXITSTATUS(status));
}

// Values at the edges of the game's ranges: sides, modes, nations (1..42),
// map columns and rows (0..50, 0..39), the US Box (254), bytes and words.
const std::int32_t edge_values[] = {-1, 0, 1, 2, 3, 4, 7, 12, 21, 22, 39, 40, 42, 43, 50, 51,
                                    99, 100, 127, 128, 254, 255, 256, 65535, INT32_MAX, INT32_MIN};

std::int32_t edited_value(std::minstd_rand& rng) {
  if (rng() % 4 == 0) return static_cast<std::int32_t>(rng());
  return edge_values[rng() % std::size(edge_values)];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wire_the_floors();
  setenv("MORVANE_HOST", "headless", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::filesystem::current_path(MORVANE_GAME_DIR);
  loaded_file = (std::filesystem::temp_directory_path() / ("morvane-fuzz-" + std::to_string(getpid()) + ".mvg")).string();
  std::atexit([] { std::remove(loaded_file.c_str()); });
  dos_set_exit_hook(model_fuzz::throw_stop);
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  std::minstd_rand rng(seed);
  const std::size_t globals_end = SAVED_GLOBALS_OFFSET + SAVED_GLOBALS_BYTES;
  switch (rng() % 4) {
    case 0:  // a value of the globals, most of them whole numbers of 4 bytes
      if (size >= globals_end) {
        std::size_t at = SAVED_GLOBALS_OFFSET + 4 * (rng() % (SAVED_GLOBALS_BYTES / 4));
        std::int32_t v = edited_value(rng);
        for (int i = 0; i < 4; ++i) data[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
        break;
      }
      [[fallthrough]];
    case 1:  // a byte of the nations, hexes and units
      if (size > globals_end) {
        data[globals_end + rng() % (size - globals_end)] = static_cast<std::uint8_t>(edited_value(rng));
        break;
      }
      [[fallthrough]];
    default: size = LLVMFuzzerMutate(data, size, max_size);
  }
  std::vector<std::uint8_t> bytes(data, data + size);
  seal_saved_game(bytes);
  std::copy(bytes.begin(), bytes.end(), data);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  bool accepted = false;
  model_fuzz::run([&] {
    load_hex_map();
    load_counter_catalogue();
    std::string error;
    accepted = read_saved_game(bytes, error);
  });
  if (accepted) play_accepted(bytes);
  return 0;
}
