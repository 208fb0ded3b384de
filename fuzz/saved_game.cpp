// Fuzzes the saved-game loader with real saves edited as a person with a
// hex editor would: a value of the globals (found by the save's own table
// of its fields, and often just past the range play gives it), a byte of the nations, hexes
// and units, or libFuzzer's own changes, and the checksum made again, so
// that only the loader's checks stand between an edit and play. A save the
// loader accepts is then loaded again by the game and played on in a child
// process, from a copy of a game screen opened once: a crash, a fatal
// error, a hang or a game too slow there is a finding. The floors are
// wired as the program wires them.
#include <errno.h>
#include <signal.h>
#include <sys/resource.h>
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

// Steps of play: the pumps of the event loop the loaded game is given,
// enough for the end of the saved player turn and the start of the next,
// the computer's plan for it, its declarations and into its movement, which
// between them read the saved values (a whole turn would make each input
// several times as long); the
// processor time one step may take before the game counts as hung, and the
// whole play before it counts as too slow (a busy machine stretches
// neither); and the wall time after which a game on a machine too busy to
// give it that time is left, inside libFuzzer's own limit for an input.
constexpr unsigned PLAY_PUMPS = 300;
constexpr long STEP_CPU_SECONDS = 3;
constexpr rlim_t PLAY_CPU_SECONDS = 6;
constexpr auto PLAY_WALL_LIMIT = std::chrono::seconds(9);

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
  signal(SIGXCPU, SIG_DFL);
  rlimit play{PLAY_CPU_SECONDS, RLIM_INFINITY};
  setrlimit(RLIMIT_CPU, &play);
  time_the_step();
  dos_set_exit_hook([](int status) { _exit(status == 0 ? 0 : 3); });
  host_set_pump_hook(stop_playing);
  allied_computer_level = axis_computer_level = 5;
  start_game_on_open_screen(START_LOAD, loaded_file.c_str(), 0, 3, 5, 5, 0, 0);
  _exit(0);
}

[[noreturn]] void finding(const char* what, int number) {
  std::fprintf(stderr, "a loaded save %s (%d)\n", what, number);
  std::abort();
}

// The play server: a copy of this process made once the game's screen is
// open, which plays each accepted save in a child of its own. The fuzzer's
// process never forks again, so that its memory is not shared copy-on-write
// with a child at every input (each page it then writes would be copied).
// It asks with a byte on one pipe; the server answers the child's wait
// status on the other, or LEFT_ON_A_BUSY_MACHINE.
constexpr int LEFT_ON_A_BUSY_MACHINE = -1;
int ask_pipe = -1, answer_pipe = -1;
// The saves the loader accepted and the server played, told as the run ends.
long saves_played = 0;

// One save played in a child, within the wall limit.
int play_in_a_child() {
  pid_t child = fork();
  if (child < 0) return 0;
  if (child == 0) play_on();
  auto until = std::chrono::steady_clock::now() + PLAY_WALL_LIMIT;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return LEFT_ON_A_BUSY_MACHINE;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return status;
}

// Reads or writes the whole of a small message, through the fuzzer's own
// timer signals; false at the other end's close.
template <class Io, class Buffer>
bool whole(Io io, int fd, Buffer* buffer) {
  ssize_t done;
  while ((done = io(fd, buffer, sizeof *buffer)) < 0 && errno == EINTR) {
  }
  return done == static_cast<ssize_t>(sizeof *buffer);
}

[[noreturn]] void serve_plays(int asks, int answers) {
  signal(SIGINT, SIG_DFL);
  char ask;
  while (whole(read, asks, &ask)) {
    const int status = play_in_a_child();
    if (!whole(write, answers, &status)) break;
  }
  _exit(0);
}

void start_play_server() {
  int asks[2], answers[2];
  if (pipe(asks) != 0 || pipe(answers) != 0) std::abort();
  const pid_t server = fork();
  if (server < 0) std::abort();
  if (server == 0) {
    close(asks[1]);
    close(answers[0]);
    serve_plays(asks[0], answers[1]);
  }
  close(asks[0]);
  close(answers[1]);
  ask_pipe = asks[1];
  answer_pipe = answers[0];
}

void play_accepted(const std::vector<std::uint8_t>& bytes) {
  model_fuzz::write_file(loaded_file.c_str(), bytes);
  int status = 0;
  const char ask = 1;
  if (!whole(write, ask_pipe, &ask) || !whole(read, answer_pipe, &status)) {
    std::fprintf(stderr, "the play server has ended\n");
    std::abort();
  }
  ++saves_played;
  if (status == LEFT_ON_A_BUSY_MACHINE) return;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF) finding("hung the game: seconds of one step", STEP_CPU_SECONDS);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
    finding("made the game too slow: seconds of play", static_cast<int>(PLAY_CPU_SECONDS));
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

// A value for one saved global: most often one at or just past an end of
// the range play gives it, else any edge value.
std::int32_t edited_global(const saved_global_range& field, std::minstd_rand& rng) {
  switch (rng() % 6) {
    case 0: return field.lo - 1;
    case 1: return field.lo;
    case 2: return field.hi;
    case 3: return field.hi + 1;
    default: return edited_value(rng);
  }
}

// One global of the save, found by the save's own table of its fields,
// given a new value over its whole width.
void edit_global(std::uint8_t* data, std::minstd_rand& rng) {
  static const std::vector<saved_global_range> fields = saved_global_ranges();
  const saved_global_range& field = fields[rng() % fields.size()];
  std::int32_t v = edited_global(field, rng);
  const int width = field.is_byte ? 1 : 4;
  for (int i = 0; i < width; ++i) data[field.offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wire_the_floors();
  setenv("MORVANE_HOST", "headless", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::filesystem::current_path(MORVANE_GAME_DIR);
  loaded_file = (std::filesystem::temp_directory_path() / ("morvane-fuzz-" + std::to_string(getpid()) + ".mvg")).string();
  std::atexit([] {
    std::remove(loaded_file.c_str());
    std::fprintf(stderr, "saves accepted and played on: %ld\n", saves_played);
  });
  dos_set_exit_hook(model_fuzz::throw_stop);
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  // What every game starts with, whatever its save holds, is made once
  // here: each child plays on a copy of this screen.
  open_runner_screen(false);
  open_game_screen();
  start_play_server();
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  std::minstd_rand rng(seed);
  const std::size_t globals_end = SAVED_GLOBALS_OFFSET + SAVED_GLOBALS_BYTES;
  switch (rng() % 4) {
    case 0:  // a value of the globals
      if (size >= globals_end) {
        edit_global(data, rng);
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
