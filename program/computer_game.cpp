#include "program/computer_game.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include "ai_operations/air/air_merging.h"
#include "ai_operations/combat/attack_planning.h"
#include "ai_operations/naval/fleet_invasions.h"
#include "ai_operations/naval/naval_interception.h"
#include "ai_operations/turn/ai_dispatch.h"
#include "game/game_start.h"
#include "game/save_dialog.h"
#include "model/files/game_files.h"
#include "model/files/saved_game_heading.h"
#include "model/files/saved_games.h"
#include "model/files/scenario.h"
#include "model/map/hex_geometry.h"
#include "model/rules/victory.h"
#include "model/state/codes.h"
#include "model/state/combat_record.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/units.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "program/display_needed.h"
#include "program/fixed_line.h"
#include "program/leak_check.h"
#include "program/program_files.h"
#include "program/spin_watch.h"
#include "program/strength_report.h"
#include "program/turn_saves.h"
#include "ui/map/map_blocks.h"
#include "ui/screens/pool_picks.h"
#include "ui/toolkit/error_line_count.h"
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/picture_or_fail.h"
#include "ui/toolkit/screen_buffers.h"
#include "ui/toolkit/sound.h"

#ifdef MORVANE_COVERAGE
extern "C" void __gcov_dump();
#endif

namespace {

// What the command line asks for; the values of the options it leaves out
// come from the table of options below.
struct options {
  int scenario = 0;
  const char* scenario_name = "";
  int allies = 0, axis = 0;
  std::uint32_t seed = 0;
  std::optional<std::string> load, save, keep_saves;
  int max_turn = 0;
  bool timings = false;
  bool battles = false;
  bool report = false;
  bool window = false;
};

options chosen;
std::string outcome;
std::optional<std::uint64_t> final_digest;
int final_turn = 0;

// Watchdog: the dispatcher passes, the pumps and the clock at the last
// change of step, turn or map; the dispatcher passes of the player turn;
// and the game thread's processor time since its last pump.
constexpr std::uint64_t STALL_PASSES = 400;
constexpr std::uint64_t STALL_PUMPS = 1u << 20;
constexpr std::uint64_t STALL_MS = 10 * 60 * 1000;
constexpr std::uint64_t STALL_TURN_PASSES = 20000;
constexpr double SPIN_CPU_MS = 5000;
std::uint64_t progress_fingerprint = 0;
std::uint64_t passes_at_progress = 0;
std::uint64_t pumps_at_progress = 0;
std::uint64_t ms_at_progress = 0;
std::uint64_t pump_count = 0;
std::uint64_t passes_at_turn_start = 0;
int watched_turn = -1, watched_side = -1;

constexpr std::uint64_t FNV_OFFSET = 1469598103934665603ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

// Units a digest walks at most, far more than a game ever holds: only a
// list made into a ring (by a fault, or caught halfway through a change by
// the spin signal) runs past it, and the walk stops there rather than go
// round for ever.
constexpr std::uint64_t DIGEST_UNIT_LIMIT = 1u << 20;

struct digest {
  std::uint64_t h = FNV_OFFSET;
  std::uint64_t units_left = DIGEST_UNIT_LIMIT;
  bool cut = false;  // a list was not walked to its end
  void add(std::int64_t v) {
    for (int i = 0; i < 8; i++) {
      h ^= static_cast<std::uint8_t>(v >> (8 * i));
      h *= FNV_PRIME;
    }
  }
};

void add_unit(digest& d, const stack_rec* u) {
  d.add(u->kind);
  d.add(u->slot);
  d.add(u->nationality);
  d.add(u->controller);
  d.add(u->type ? u->type->factors + 256 * u->type->naval_factors : -1);
  d.add(u->supply);
}

void add_units(digest& d, const stack_rec* head) {
  for (const stack_rec* u = head; u; u = u->next) {
    if (d.units_left == 0) {
      d.cut = true;
      return;
    }
    --d.units_left;
    add_unit(d, u);
  }
}

void add_map(digest& d) {
  if (!hex_map) return;
  for (int x = 0; x < MAP_COLUMNS; x++)
    for (int y = 0; y < MAP_ROWS; y++) {
      const hex_rec& h = hex_at(x, y);
      d.add(h.owner_word);
      add_units(d, h.units);
    }
}

const char* const scenario_names[] = {"1939", "1942", "1944", "campaign"};

int scenario_of(const char* name) {
  for (int i = 0; i < 4; i++)
    if (std::strcmp(name, scenario_names[i]) == 0) return i + 1;
  return 0;
}

// What was wrong with the command line, said before the usage.
std::string problem;

bool refuse(const std::string& what) {
  problem = what;
  return false;
}

// A whole number in lo..hi, all of the text in decimal digits: no sign, no
// blank, nothing that would wrap past the type, no empty text.
bool parse_number(const char* key, const char* text, unsigned long long lo, unsigned long long hi,
                  unsigned long long& value) {
  errno = 0;
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  bool digits = *text && std::strspn(text, "0123456789") == std::strlen(text);
  if (digits && errno == 0 && value >= lo && value <= hi) return true;
  return refuse(std::string(key) + " must be a whole number from " + std::to_string(lo) + " to " +
                std::to_string(hi) + ", not '" + text + "'");
}

// A level of the computer, 1 to 8.
bool parse_level(const char* key, const char* text, int& level) {
  unsigned long long number = 0;
  if (!parse_number(key, text, 1, 8, number)) return false;
  level = static_cast<int>(number);
  return true;
}

// One option of the runner: its key, its value as the usage shows it (none
// for a switch, which takes no value), the value played when the option is
// not given (none: nothing is played instead), and how it is taken.
struct runner_option {
  const char* key;
  const char* shown;
  const char* otherwise;
  bool (*take)(const char* key, const char* value, options& o);
};

// The one list of the runner's options: the command line is read, and the
// usage written, from it alone.
const runner_option runner_options[] = {
    {"--allies", "<1-8>", "5", [](const char* key, const char* value, options& o) {
       return parse_level(key, value, o.allies);
     }},
    {"--axis", "<1-8>", "5", [](const char* key, const char* value, options& o) {
       return parse_level(key, value, o.axis);
     }},
    // The seed starts the game's 32-bit clock.
    {"--seed", "<0-4294967295>", "1", [](const char* key, const char* value, options& o) {
       unsigned long long number = 0;
       if (!parse_number(key, value, 0, UINT32_MAX, number)) return false;
       o.seed = static_cast<std::uint32_t>(number);
       return true;
     }},
    {"--load", "<file>", nullptr, [](const char*, const char* value, options& o) {
       o.load = value;
       return true;
     }},
    {"--save", "<file>", nullptr, [](const char*, const char* value, options& o) {
       o.save = value;
       return true;
     }},
    {"--keep-saves", "<folder>", nullptr, [](const char*, const char* value, options& o) {
       o.keep_saves = value;
       return true;
     }},
    {"--max-turn", "<1-2147483647>", nullptr, [](const char* key, const char* value, options& o) {
       unsigned long long number = 0;
       if (!parse_number(key, value, 1, INT32_MAX, number)) return false;
       o.max_turn = static_cast<int>(number);
       return true;
     }},
    {"--timings", nullptr, nullptr, [](const char*, const char*, options& o) { return o.timings = true; }},
    {"--battles", nullptr, nullptr, [](const char*, const char*, options& o) { return o.battles = true; }},
    {"--report", nullptr, nullptr, [](const char*, const char*, options& o) { return o.report = true; }},
    {"--window", nullptr, nullptr, [](const char*, const char*, options& o) { return o.window = true; }},
};

const runner_option* option_named(const char* key) {
  for (const runner_option& option : runner_options)
    if (std::strcmp(key, option.key) == 0) return &option;
  return nullptr;
}

bool parse(int argc, char** argv, options& o) {
  if (argc < 3) return refuse("--computer-game needs a scenario: 1939, 1942, 1944 or campaign");
  o.scenario_name = argv[2];
  o.scenario = scenario_of(argv[2]);
  if (!o.scenario)
    return refuse(std::string("the scenario must be 1939, 1942, 1944 or campaign, not '") + argv[2] + "'");
  for (const runner_option& option : runner_options)
    if (option.otherwise) option.take(option.key, option.otherwise, o);
  for (int i = 3; i < argc; ++i) {
    const char* key = argv[i];
    const runner_option* option = option_named(key);
    if (!option) return refuse(std::string("'") + key + "' is not an option of --computer-game");
    const char* value = nullptr;
    if (option->shown) {
      if (i + 1 >= argc) return refuse(std::string(key) + " needs a value");
      value = argv[++i];
    }
    if (!option->take(key, value, o)) return false;
  }
  return true;
}

// A relative name on the command line names a file of the folder the game
// was started from, as anywhere else on the command line, not one of the
// game directory it plays in.
void from_start_folder(std::optional<std::string>& name, const std::string& start_folder) {
  if (name && !name->empty() && name->front() != '/') *name = start_folder + "/" + *name;
}

// The turn a saved game stands at; 0 when its start cannot be read (the
// load's own check has refused such a file before).
int turn_of_saved_game(const char* file) {
  std::vector<std::uint8_t> bytes;
  saved_game_heading heading;
  if (dos_read_file_start(file, &bytes, SAVED_GAME_LABEL_BYTES) != file_read::read) return 0;
  read_saved_game_heading(bytes, heading);
  return heading.turn;
}

// The time each player turn takes (the game runs on a virtual clock), from
// the first pump of the turn to the first pump of the next: the real time,
// and the processor time of the game's own thread, which a busy machine
// does not stretch.
using steady = std::chrono::steady_clock;

// The game's own clock besides: headless it is the sum of the waits the
// window would make (each move shown, each notice read, each refusal's
// two seconds), which with the processing is what a person watching the
// window waits for the turn.
struct turn_clock {
  steady::time_point real;
  double cpu_ms = 0;
  std::uint64_t game_us = 0;
};

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

turn_clock clock_now() { return {steady::now(), thread_cpu_ms(), host_clock_ms() * 1000}; }

std::vector<double> turn_ms, turn_cpu_ms, turn_shown_ms;
std::size_t player_turns_begun = 0;
int turn_redeployment_refusals = 0;
turn_clock game_started, turn_started;
int timed_turn = -1, timed_side = -1;

double ms_between(steady::time_point a, steady::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// In a window the game's clock is the real one.
double shown_ms_between(const turn_clock& a, const turn_clock& b) {
  double waits = static_cast<double>(b.game_us - a.game_us) / 1000.0;
  return host_is_headless() ? waits + (b.cpu_ms - a.cpu_ms) : waits;
}

// Called on every pump: the clocks are read only as a turn changes hands,
// since reading them each time would weigh on the turns they time.
void time_player_turns() {
  if (turn_number == timed_turn && phasing_side == timed_side) return;
  ++player_turns_begun;
  turn_redeployment_refusals = 0;
  turn_clock now = clock_now();
  if (timed_turn < 0) {
    game_started = now;
  } else {
    turn_ms.push_back(ms_between(turn_started.real, now.real));
    turn_cpu_ms.push_back(now.cpu_ms - turn_started.cpu_ms);
    turn_shown_ms.push_back(shown_ms_between(turn_started, now));
  }
  timed_turn = turn_number;
  timed_side = phasing_side;
  turn_started = now;
}

double percentile(std::vector<double> sorted, double p) {
  if (sorted.empty()) return 0;
  std::sort(sorted.begin(), sorted.end());
  std::size_t i = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[i];
}

void print_timings() {
  if (!chosen.timings || timed_turn < 0) return;
  turn_clock end = clock_now();
  std::printf("timings player_turns=%zu p50_ms=%.2f p99_ms=%.2f max_ms=%.2f game_ms=%.1f cpu_p50_ms=%.2f "
              "cpu_p99_ms=%.2f cpu_max_ms=%.2f cpu_game_ms=%.1f\n",
              turn_ms.size(), percentile(turn_ms, 0.5), percentile(turn_ms, 0.99), percentile(turn_ms, 1.0),
              ms_between(game_started.real, end.real), percentile(turn_cpu_ms, 0.5), percentile(turn_cpu_ms, 0.99),
              percentile(turn_cpu_ms, 1.0), end.cpu_ms - game_started.cpu_ms);
  std::printf("shown player_turns=%zu p50_s=%.1f p90_s=%.1f max_s=%.1f game_min=%.1f\n", turn_shown_ms.size(),
              percentile(turn_shown_ms, 0.5) / 1000.0, percentile(turn_shown_ms, 0.9) / 1000.0,
              percentile(turn_shown_ms, 1.0) / 1000.0, shown_ms_between(game_started, end) / 60000.0);
  // In a window: pieces of the map view drawn against frames shown, and the
  // parts of the view drawn again before a frame showed their drawing.
  const std::uint64_t blocks = map_blocks_shown(), frames = host_frames_shown();
  std::printf("drawing map_blocks=%" PRIu64 " frames=%" PRIu64 " blocks_per_frame=%.2f drawn_unseen=%" PRIu64 "\n",
              blocks, frames, frames ? static_cast<double>(blocks) / static_cast<double>(frames) : 0.0,
              map_parts_drawn_unseen());
}

// The ground attacks of each player turn, for --battles: one is counted
// when its target is marked in an attack step, with the nation holding the
// hex then.
struct turn_attacks {
  int turn = 0, side = 0, count = 0;
  std::vector<int> defenders;  // nations, in the order first attacked
};
std::vector<turn_attacks> attacks;
bool target_was_marked = false;

bool attack_step() {
  return current_mode == MODE_COMBAT &&
         (current_sub_mode == SUB_COMBAT_ATTACK || current_sub_mode == SUB_COMBAT_EXPLOIT_ATTACK);
}

void count_attacks() {
  const combat_rec* c = attack_step() ? combat_record() : nullptr;
  const bool marked = c && c->target_x != NO_HEX && hex_on_map(c->target_x, c->target_y);
  if (marked && !target_was_marked) {
    if (attacks.empty() || attacks.back().turn != turn_number || attacks.back().side != phasing_side)
      attacks.push_back({turn_number, phasing_side, 0, {}});
    turn_attacks& t = attacks.back();
    ++t.count;
    const int defender = hex_controller(hex_at(c->target_x, c->target_y));
    if (std::find(t.defenders.begin(), t.defenders.end(), defender) == t.defenders.end()) t.defenders.push_back(defender);
  }
  target_was_marked = marked;
}

void print_battles() {
  if (!chosen.battles) return;
  for (const turn_attacks& t : attacks) {
    std::printf("attacks turn=%d side=%d count=%d defenders=", t.turn, t.side, t.count);
    for (std::size_t i = 0; i < t.defenders.size(); ++i) std::printf(i ? ",%d" : "%d", t.defenders[i]);
    std::printf("\n");
  }
}

// For --report: the strength figures sampled as each player turn begins,
// and the attacks and player turns of each side.
int sampled_turn = -1, sampled_side = -1;
int player_turns[3] = {};

void sample_player_turns() {
  if (turn_number == sampled_turn && phasing_side == sampled_side) return;
  sampled_turn = turn_number;
  sampled_side = phasing_side;
  if (phasing_side == SIDE_ALLIES || phasing_side == SIDE_AXIS) ++player_turns[phasing_side];
  sample_strength();
}

void print_report() {
  if (!chosen.report) return;
  note_falls();
  sample_strength();
  print_strength_report();
  for (int side : {SIDE_ALLIES, SIDE_AXIS}) {
    int count = 0;
    for (const turn_attacks& t : attacks)
      if (t.side == side) count += t.count;
    std::printf("report attacks side=%d count=%d player_turns=%d\n", side, count, player_turns[side]);
  }
}

// The refusals the computer meets: every error line shown, and those shown
// in strategic redeployment, each of which holds the game for two seconds
// in the window.
struct refusal_count {
  int all = 0, redeployment = 0;
};
refusal_count refusals;
std::int32_t error_lines_seen = 0;
int most_redeployment_refusals = 0;

void count_refusals() {
  if (error_lines_shown == error_lines_seen) return;
  int n = error_lines_shown - error_lines_seen;
  error_lines_seen = error_lines_shown;
  refusals.all += n;
  if (current_mode != MODE_SR) return;
  refusals.redeployment += n;
  turn_redeployment_refusals += n;
  most_redeployment_refusals = std::max(most_redeployment_refusals, turn_redeployment_refusals);
}

void print_refusals() {
  double turns = static_cast<double>(std::max<std::size_t>(player_turns_begun, 1));
  std::printf("refusals all=%d redeployment=%d all_per_player_turn=%.2f redeployment_per_player_turn=%.2f "
              "most_redeployment_in_a_turn=%d\n",
              refusals.all, refusals.redeployment, refusals.all / turns, refusals.redeployment / turns,
              most_redeployment_refusals);
}

// 0 before the nations are read: a stall may come while the data loads.
int nation_in_hand() {
  if (!nation_table) return 0;
  int n = handled_nation();
  return n ? n : side_banner_nation(phasing_side);
}

void note_result(const std::string& how) {
  if (!outcome.empty()) return;
  outcome = how;
  if (chosen.report) note_objectives_held();
  final_digest = game_state_digest();
  final_turn = turn_number;
}

// A result nobody can read (the output full, or gone) is no result: the
// game fails, and says so where it still can.
bool result_written() {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  std::fprintf(stderr, "morvane: the result could not be written to the standard output: %s.\n",
               errno ? std::strerror(errno) : "an earlier write failed");
  return false;
}

// The result line: the game played, how it ended, at which turn, and the
// digest of the state it ended in. Made with neither the allocator nor the
// standard output's lock, so that the spin report can make it too.
void add_result(fixed_line& line, const char* how, int turn, std::optional<std::uint64_t> state_digest) {
  // A loaded game plays the scenario of its save, whatever the command
  // line named.
  line.add("result scenario=");
  line.add(scenario >= 1 && scenario <= 4 ? scenario_names[scenario - 1] : chosen.scenario_name);
  line.add(" seed=");
  line.add_number(chosen.seed);
  line.add(" allies=");
  line.add_number(chosen.allies);
  line.add(" axis=");
  line.add_number(chosen.axis);
  line.add(" turn=");
  line.add_number(turn);
  line.add(" outcome=");
  line.add(how);
  line.add(" digest=");
  if (state_digest)
    line.add_hex16(*state_digest);
  else
    line.add("unknown");
  line.add("\n");
}

[[noreturn]] void print_result_and_exit(int status) {
  print_timings();
  print_battles();
  print_report();
  print_turn_saves();
  print_refusals();
  std::printf("naval invasions=%d interceptions=%d\n", ai_invasions_sailed, ai_interceptions_made);
  std::printf("air air_merges=%d airborne_drops=%d\n", air_merges_made, airborne_drops_made);
  fixed_line result;
  add_result(result, outcome.c_str(), final_turn, final_digest);
  std::fputs(result.text, stdout);
  if (!result_written() && status == 0) status = 1;
  // _Exit skips the sanitizer's own check at the end of the process.
  check_leaks_before_exit();
#ifdef MORVANE_COVERAGE
  // _Exit skips the exit handler that writes what the counted build ran:
  // written last, it counts all the runner did.
  __gcov_dump();
#endif
  std::_Exit(status);
}

// The status of each end: 0 a game played to its end or to --max-turn,
// 1 a fatal error, 2 a stall, 3 the window closed.
int status_of_outcome() {
  if (outcome == "fatal error") return 1;
  if (outcome.rfind("stalled", 0) == 0) return 2;
  return outcome == "closed" ? 3 : 0;
}

void on_exit(int status) {
  if (outcome.empty()) note_result(status == 0 ? "left" : "fatal error");
  print_result_and_exit(status_of_outcome());
}

// The person watching ends the game: he closed the window (no question is
// asked, as a player's own game asks before it is lost) or said yes to the
// question Esc asks. Nothing of the person's is lost here: the computer
// plays both sides, and --save already holds the end of the last player
// turn. A game already over keeps its result.
void end_as_closed() {
  note_result("closed");
  dos_exit(3);
}

// The step the game stood in.
void add_stall(fixed_line& line) {
  line.add("stalled at mode ");
  line.add_number(current_mode);
  line.add(" sub-mode ");
  line.add_number(current_sub_mode);
  line.add(" side ");
  line.add_number(phasing_side);
  line.add(" nation ");
  line.add_number(nation_in_hand());
}

// A stall replaces the result a game over noted: a game that stands still
// in the game-over step has not ended.
void note_stall() {
  fixed_line text;
  add_stall(text);
  outcome.clear();
  note_result(text.text);
}

void report_stall() {
  note_stall();
  dos_exit(2);
}

// Called in the spin signal's handler, on the game thread, which may stand
// anywhere: inside the allocator, or inside a write to the standard output
// holding its lock. So the report is the result line alone, made on the
// stack from the game's state and written straight to the standard output
// (whatever the game printed before and had not yet written is lost), and
// the program ends at once, without the leak check, which would wait on the
// allocator's locks.
void report_spin() {
  fixed_line stall, line;
  add_stall(stall);
  add_result(line, stall.text, turn_number, game_state_digest());
  line.write_to(STDOUT_FILENO);
#ifdef MORVANE_COVERAGE
  // Not safe in a handler, so only in the counted build, which no one plays.
  __gcov_dump();
#endif
  _exit(2);
}

// Both sides to the computer, as the keys Q and W hand them over, once a
// loaded game is under way. Each key toggles its side, so a key is queued
// only once until it has been taken: a second Q queued before the first
// was read would hand the side back (and on for ever).
constexpr unsigned HAND_OVER_RETRY_PUMPS = 256;
int sides_asked = 0;
unsigned pumps_since_asked = 0;

void hand_over_both_sides() {
  sides_asked &= ~computer_control;
  if (computer_control == (SIDE_ALLIES | SIDE_AXIS) || !hex_map || current_mode == 0) return;
  if (sides_asked && ++pumps_since_asked < HAND_OVER_RETRY_PUMPS) return;
  pumps_since_asked = 0;
  sides_asked = 0;
  if (!(computer_control & SIDE_ALLIES)) host_queue_key('Q', 0), sides_asked |= SIDE_ALLIES;
  if (!(computer_control & SIDE_AXIS)) host_queue_key('W', 0), sides_asked |= SIDE_AXIS;
}

// --save: the game written where a player would save it, at the end of each
// player turn (the question's default then declines); the last one stays, so
// that with --max-turn the file holds the end of that turn.
int saved_turn = -1, saved_side = -1;

void save_at_turn_end() {
  if (!turn_end_save_offered()) return;
  if (turn_number == saved_turn && phasing_side == saved_side) return;
  saved_turn = turn_number;
  saved_side = phasing_side;
  std::vector<std::uint8_t> bytes = saved_game_bytes("computer game");
  write_failure failure;
  if (!write_saved_game(chosen.save->c_str(), bytes, &failure)) {
    const char* after = failure.refused         ? "; it is left as it stands"
                        : failure.old_file_kept ? "; the one before it stays"
                                                : "";
    std::fprintf(stderr, "Could not write the saved game '%s': %s%s.\n", chosen.save->c_str(), failure.reason.c_str(),
                 after);
    note_result("fatal error");
    dos_exit(1);
  }
}

std::uint64_t step_fingerprint() {
  digest d;
  d.add(current_mode);
  d.add(current_sub_mode);
  d.add(turn_number);
  d.add(phasing_side);
  d.add(nation_in_hand());
  add_map(d);
  return d.h;
}

// Passes of the dispatcher in one player turn, however the state changes
// meanwhile: a step that goes round between two states for ever.
bool turn_goes_round() {
  if (turn_number != watched_turn || phasing_side != watched_side) {
    watched_turn = turn_number;
    watched_side = phasing_side;
    passes_at_turn_start = ai_dispatch_passes;
  }
  return ai_dispatch_passes - passes_at_turn_start > STALL_TURN_PASSES;
}

// The step, turn or map changed, or the game waits for the person: the watch
// starts again from here.
void restart_the_watch(std::uint64_t now_ms) {
  passes_at_progress = ai_dispatch_passes;
  pumps_at_progress = pump_count;
  ms_at_progress = now_ms;
}

void watch_the_game() {
  note_pump();
  // The game over is noted, and watched on: the game ends from there.
  if (current_mode == MODE_GAME_OVER) note_result(victory_level_names[game_over_level]);
  if (!hex_map || current_mode == 0) return;
  time_player_turns();
  count_refusals();
  if (chosen.battles || chosen.report) count_attacks();
  if (chosen.report) note_falls(), sample_player_turns();
  take_turn_save();
  hand_over_both_sides();
  if (chosen.save) save_at_turn_end();
  if (chosen.max_turn && turn_number > chosen.max_turn) {
    char text[40];
    std::snprintf(text, sizeof text, "stopped at turn %d", chosen.max_turn);
    note_result(text);
    dos_exit(0);
  }
  // The exit question waits for the person at the window for as long as he
  // takes to answer: the game is not standing still.
  if (exit_question_up) return restart_the_watch(host_clock_ms());
  // The fingerprint reads the whole map: taken now and then, it keeps the
  // watchdog from weighing on the turns it times.
  if (turn_goes_round()) report_stall();
  if (++pump_count % 1024) return;
  std::uint64_t now = host_clock_ms();
  std::uint64_t f = step_fingerprint();
  if (f != progress_fingerprint) {
    progress_fingerprint = f;
    return restart_the_watch(now);
  }
  if (ai_dispatch_passes - passes_at_progress > STALL_PASSES || pump_count - pumps_at_progress > STALL_PUMPS ||
      now - ms_at_progress > STALL_MS)
    report_stall();
}

// A game that starts past the last turn asked for has nothing to play: a
// save already past it, or a scenario that starts later (1944 starts at
// turn 20). Said before play rather than a stop at a turn the game never
// had.
void refuse_start_past_max_turn() {
  if (!chosen.max_turn) return;
  if (chosen.load) {
    const int saved_turn = turn_of_saved_game(chosen.load->c_str());
    if (saved_turn <= chosen.max_turn) return;
    std::fprintf(stderr, "The saved game '%s' is at turn %d, past --max-turn %d: there is nothing to play.\n",
                 chosen.load->c_str(), saved_turn, chosen.max_turn);
    std::exit(1);
  }
  int first = 0, last = 0;
  if (!scenario_turns(chosen.scenario, first, last) || first <= chosen.max_turn) return;
  std::fprintf(stderr, "The %s scenario starts at turn %d, past --max-turn %d: there is nothing to play.\n",
               chosen.scenario_name, first, chosen.max_turn);
  std::exit(1);
}

// Stops the program before play when a saved game could not be written at
// the name: its folder, what stands at the name, or one of the game's own
// files or of the program's there.
void refuse_save_before_play(const std::string& name) {
  const std::string folder = std::filesystem::path(name).parent_path().string();
  std::string refusal = folder_refused_for_saves(folder.empty() ? "." : folder.c_str());
  if (!refusal.empty()) {
    std::fprintf(stderr, "Cannot save the game in the folder '%s': %s.\n", folder.c_str(), refusal.c_str());
    std::exit(1);
  }
  refusal = saved_game_target_refused(name.c_str());
  if (refusal.empty()) refusal = program_file_refusal(name.c_str());
  if (refusal.empty()) return;
  std::fprintf(stderr, "Cannot save the game to '%s': %s%s.\n", name.c_str(), refusal.c_str(),
               name.empty() ? "" : "; it is left as it stands");
  std::exit(1);
}

}  // namespace

std::optional<std::uint64_t> game_state_digest() {
  digest d;
  d.add(scenario);
  d.add(turn_number);
  d.add(phasing_side);
  d.add(current_mode);
  d.add(current_sub_mode);
  if (nation_table)
    for (int n = 0; n < NATION_COUNT; n++) {
      const nation_rec& r = nation_table[n];
      d.add(r.brps);
      d.add(r.status);
      d.add(r.setup_order);
      for (int m = 0; m < NATION_COUNT; m++) d.add(r.relation[m]);
      for (const stack_rec* head : r.pool) add_units(d, head);
    }
  add_map(d);
  if (d.cut) return std::nullopt;
  return d.h;
}

void open_runner_screen(bool seen) {
  start_video_mode = gfx_get_video_mode();
  gfx_protected_mode_init();
  alloc_work_buffers();
  init_sound();
  gfx_set_video_mode(GFX_MODE_GAME);
  show_pcx_or_fail("palette.pcx", GFX_PCX_AT_POSITION);
  if (!seen) gfx_set_screen_seen(false);
}

const std::string& computer_game_usage() {
  static const std::string usage = [] {
    constexpr std::size_t WIDTH = 100;
    const std::string indent(15, ' ');
    std::string text = "morvane --computer-game <1939|1942|1944|campaign>";
    std::size_t line_start = 0;
    std::string otherwise = indent + "without them:";
    for (const runner_option& option : runner_options) {
      const std::string shown = std::string(" [") + option.key + (option.shown ? std::string(" ") + option.shown : "") + "]";
      if (text.size() - line_start + shown.size() > WIDTH) {
        text += "\n";
        line_start = text.size();
        text += indent.substr(1);
      }
      text += shown;
      if (option.otherwise) otherwise += std::string(" ") + option.key + " " + option.otherwise;
    }
    return text + "\n" + otherwise;
  }();
  return usage;
}

bool is_computer_game_request(int argc, char** argv) {
  return argc >= 2 && std::strcmp(argv[1], "--computer-game") == 0;
}

void run_computer_game(int argc, char** argv, const std::string& start_folder) {
  if (!parse(argc, argv, chosen)) {
    std::fprintf(stderr, "morvane: %s.\n", problem.c_str());
    std::fprintf(stderr, "usage: %s\n", computer_game_usage().c_str());
    std::exit(1);
  }
  from_start_folder(chosen.load, start_folder);
  from_start_folder(chosen.save, start_folder);
  from_start_folder(chosen.keep_saves, start_folder);
  // The result line is the game's answer: with nowhere to write it, the
  // game is not played.
  if (fcntl(STDOUT_FILENO, F_GETFD) < 0) {
    std::fprintf(stderr, "morvane: the standard output is closed: the result could not be written.\n");
    std::exit(1);
  }
  // A save that cannot be loaded is told before anything starts.
  std::string refusal;
  if (chosen.load && !saved_game_file_acceptable(chosen.load->c_str(), refusal)) {
    std::fprintf(stderr, "Cannot load the saved game '%s': %s.\n", chosen.load->c_str(), refusal.c_str());
    std::exit(1);
  }
  refuse_start_past_max_turn();
  if (chosen.keep_saves) refusal = folder_refused_for_saves(chosen.keep_saves->c_str());
  if (!refusal.empty()) {
    std::fprintf(stderr, "Cannot keep the saves in '%s': %s.\n", chosen.keep_saves->c_str(), refusal.c_str());
    std::exit(1);
  }
  // A save that cannot be written is told before play, as the kept saves'
  // folder is, not after a whole player turn.
  if (chosen.save) refuse_save_before_play(*chosen.save);
  // In a window the game runs on the real clock, every wait made.
  if (!chosen.window) setenv("MORVANE_HOST", "headless", 1);
  if (chosen.window) {
    stop_without_display();
    host_set_close_hook(end_as_closed);
  }
  set_exit_confirmed_hook(end_as_closed);
  setenv("MORVANE_SEED", std::to_string(chosen.seed).c_str(), 1);
  dos_set_exit_hook(on_exit);
  host_set_pump_hook(watch_the_game);
  if (chosen.keep_saves) keep_turn_saves(chosen.keep_saves->c_str());
  start_spin_watch(SPIN_CPU_MS, report_spin);
  open_runner_screen(chosen.window);
  allied_computer_level = chosen.allies;
  axis_computer_level = chosen.axis;
  if (chosen.load)
    start_game(START_LOAD, chosen.load->c_str(), chosen.scenario, 3, chosen.axis, chosen.allies, 0, 0);
  start_game(START_NEW, nullptr, chosen.scenario, 3, chosen.axis, chosen.allies, 0, 0);
}
