// Services of the operating system as the game uses them: files in the
// current directory, the console keyboard, the BIOS clock, delays, free disk
// space and the one way out of the program.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// --- Files (names as the game spells them; case is ignored) ---
// The name of the entry in the current directory that matches `name` without
// regard to case (an exact match first), or `name` itself when none does.
std::string dos_resolve_name(const char* name);
// fopen on the resolved name. Modes that create ("w", "a") create the file
// under the resolved name (the existing spelling when there is one).
std::FILE* dos_fopen(const char* name, const char* mode);
// Reads a whole regular file of at most `most` bytes, the longest its kind
// of file can be, opening it without waiting (a pipe with no writer, a
// device or a folder is refused, never read). A longer file is not read:
// nothing of it is kept.
enum class file_read { read, missing, not_a_file, unreadable, too_long };
file_read dos_read_whole_file(const char* name, std::vector<std::uint8_t>* out, std::size_t most);
// The same, true when the file was read; a file that is too long or not a
// file is also named on the standard error (once a file).
bool dos_read_file(const char* name, std::vector<std::uint8_t>* out, std::size_t most);
// Reads at most `most` bytes from the start of a regular file, as above,
// whatever its length.
file_read dos_read_file_start(const char* name, std::vector<std::uint8_t>* out, std::size_t most);
// True when anything stands at the name (a file, a folder, a pipe, a link,
// even to nothing), looked at without opening it.
bool dos_name_taken(const char* name);
// Names of the regular files in the current directory matching a DOS pattern
// ('*' any run, '?' one character; case ignored), sorted, at most `max_count`.
std::vector<std::string> dos_find_files(const char* pattern, std::size_t max_count);
// Free bytes on the disk holding the current directory (0 when unknown).
std::uint64_t dos_free_disk_space();
// Writes a file all at once: the bytes go to a temporary file of this
// process beside it, every write is checked, and only then is it renamed
// over the old file, whose mode the new one keeps. A link is written
// through to the file it names, or, with write_links::refused, refused.
// Something other than a file at the name (a folder, a pipe, a device, a
// link to nothing), a file this user may not write, or an empty name is
// refused, and what stands there is left as it stands.
// false when anything failed; the old file is then untouched, and
// `failure` (when given) says why.
struct write_failure {
  bool refused = false;        // what stands at the name was left as it stands
  bool old_file_kept = false;  // a file stood at the name and stays as it was
  std::string reason;          // what was refused, or the system's reason
};
enum class write_links { followed, refused };
bool write_file_atomically(const char* name, const void* data, std::size_t size, write_failure* failure = nullptr,
                           write_links links = write_links::followed);
// Why write_file_atomically would refuse the name as it stands now, before
// writing anything ("" when it would write: whether the write then succeeds
// is known only once written).
std::string write_refused(const char* name, write_links links = write_links::followed);

// --- Console keyboard: the same key queue as gfx_poll_key ---
// 1 when a key waits (it stays unread).
int dos_key_waiting();
// Takes one key without echo, waiting for it; an extended key gives 0 and its
// code on the next call.
int dos_read_key();

// --- Clock ---
// The BIOS tick count (18.2 a second since midnight). Under the headless host
// it starts at a fixed value, or at MORVANE_SEED when that is set.
std::uint32_t dos_bios_ticks();
// Waits `ms` milliseconds, keeping the window live.
void delay_ms(int ms);
// Waits up to `ms` for a key or a mouse press, returning as soon as one
// waits, or once a timer callback ran.
void wait_for_input_ms(int ms);
// The wait of a screen that draws nothing on the clock until then: until a
// key or a mouse press waits or the mouse moved. Under the SDL host it
// sleeps at most `longest_ms`, through the timer callbacks that fall due
// meanwhile (they run late, all at its end). Under the headless host, where
// input comes only at a pump, it moves the clock on by `step_ms`, as
// wait_for_input_ms(step_ms) does.
void rest_for_input(int step_ms, int longest_ms);
// Milliseconds until the `calls`-th timer callback from now falls due (0 when
// it is due; -1 when no callback is registered).
int ms_until_timer_calls(int calls);
// Waits until the next timer callback has run, keeping the window live (until
// the next millisecond when none is registered).
void wait_for_timer_call();

// --- Leaving the program ---
// The one way the game ends: closes the window and audio and exits with
// `status`. A test may install a hook that takes over instead (it must not
// return; if it does, the process exits anyway).
[[noreturn]] void dos_exit(int status);
using dos_exit_hook = void (*)(int status);
// Installs a hook (null removes it); returns the previous one.
dos_exit_hook dos_set_exit_hook(dos_exit_hook hook);
