// Message files, victory conditions, phase captions and sound settings:
// built from the readable sources in data/text, checked against the limits
// of the game's readers, and written into the game directory.
#include <cstddef>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "generator/generator.h"
#include "generator/unit_phrases.h"

namespace {

struct source_line {
  int number;  // line of the source file, for messages
  std::string text;
};

std::vector<source_line> read_source(const generator_context& ctx, const std::string& name) {
  std::string path = ctx.source_dir + "/text/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) generator_fail("cannot read " + path);
  std::vector<source_line> lines;
  std::string line;
  for (int n = 1; std::getline(in, line); n++) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back({n, line});
  }
  return lines;
}

[[noreturn]] void fail_at(const std::string& name, int line, const std::string& why) {
  generator_fail("data/text/" + name + " line " + std::to_string(line) + ": " + why);
}

// What a numbered message file's reader and its callers allow.
struct numbered_file {
  const char* name;
  std::size_t max_length;  // visible characters of one message
  bool formats;            // lines may hold %d and %s
};

// Checks a format line: only %d, %s and %% (the game fills the rest from
// values of the matching kinds; anything else would print wrongly).
void check_conversions(const std::string& name, int line, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); i++) {
    if (text[i] != '%') continue;
    char c = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c != 'd' && c != 's' && c != '%') fail_at(name, line, "only %d, %s and %% may stand in a message");
    i++;
  }
}

// Parses "N text" and "A-B text" lines into the messages 1, 2, ... in order;
// '#' lines and empty lines are notes for the reader of the source.
std::vector<std::string> parse_numbered(const generator_context& ctx, const numbered_file& file,
                                        const std::vector<source_line>& lines) {
  std::vector<std::string> messages;
  for (const source_line& line : lines) {
    if (line.text.empty() || line.text[0] == '#') continue;
    std::istringstream in(line.text);
    int first = 0, last = 0;
    char dash = 0;
    if (!(in >> first)) fail_at(file.name, line.number, "a message starts with its number");
    last = first;
    if (in.peek() == '-' && !(in >> dash >> last)) fail_at(file.name, line.number, "a range is written A-B");
    if (in.get() != ' ') fail_at(file.name, line.number, "one blank follows the number");
    std::string text;
    std::getline(in, text);
    text = fill_unit_phrases(ctx, text);
    if (first != static_cast<int>(messages.size()) + 1 || last < first)
      fail_at(file.name, line.number, "expected message " + std::to_string(messages.size() + 1));
    if (text.empty()) fail_at(file.name, line.number, "a message needs a text");
    if (text.size() > file.max_length)
      fail_at(file.name, line.number, "longer than " + std::to_string(file.max_length) + " characters");
    if (file.formats)
      check_conversions(file.name, line.number, text);
    else if (text.find('%') != std::string::npos)
      fail_at(file.name, line.number, "this file's messages are shown as they stand: no '%'");
    for (int n = first; n <= last; n++) messages.push_back(text);
  }
  return messages;
}

std::string join_lines(const std::vector<std::string>& lines, const char* end) {
  std::string out;
  for (const std::string& line : lines) out += line + end;
  return out;
}

void generate_numbered(const generator_context& ctx, const numbered_file& file) {
  std::vector<std::string> messages = parse_numbered(ctx, file, read_source(ctx, file.name));
  write_game_file(ctx, file.name, join_lines(messages, "\n"));
}

// The victory screen shows the 25 lines after the first line starting with
// the scenario's code; every block is filled to exactly 25 lines so no
// block runs into the next one's marker.
constexpr int victory_block_lines = 25;
constexpr std::size_t victory_line_length = 40;  // the column is about 220 pixels wide

bool is_victory_code(char c) { return c >= '2' && c <= '8'; }

void finish_victory_block(std::vector<std::string>& out, int shown, int line) {
  if (shown > victory_block_lines) fail_at("vic_cond.txt", line, "a block shows at most 25 lines");
  for (; shown < victory_block_lines; shown++) out.push_back("");
}

void generate_victory_conditions(const generator_context& ctx) {
  std::vector<std::string> out;
  std::set<char> codes;
  int shown = -1;  // lines of the current block; -1 before the first marker
  int last_line = 0;
  for (const source_line& line : read_source(ctx, "vic_cond.txt")) {
    last_line = line.number;
    if (!line.text.empty() && line.text[0] == '#') continue;
    if (!line.text.empty() && is_victory_code(line.text[0])) {
      if (shown >= 0) finish_victory_block(out, shown, line.number);
      if (!codes.insert(line.text[0]).second) fail_at("vic_cond.txt", line.number, "a scenario code twice");
      out.push_back(line.text);
      shown = 0;
      continue;
    }
    if (shown < 0) fail_at("vic_cond.txt", line.number, "text before the first scenario code");
    if (!line.text.empty() && line.text[0] >= '0' && line.text[0] <= '9')
      fail_at("vic_cond.txt", line.number, "a shown line may not start with a digit");
    if (line.text.size() > victory_line_length)
      fail_at("vic_cond.txt", line.number, "longer than the conditions column");
    out.push_back(line.text);
    shown++;
  }
  if (shown >= 0) finish_victory_block(out, shown, last_line);
  for (char c = '2'; c <= '8'; c++)
    if (!codes.count(c)) generator_fail(std::string("data/text/vic_cond.txt: no block for code ") + c);
  write_game_file(ctx, "vic_cond.txt", join_lines(out, "\n"));
}

// Phase captions: "mode sub-mode CAPTION" lines become "numphase.txt" (the
// count, then the pairs) and "phasenam.txt" (the captions in the same
// order). The game keeps at most 56 captions of 28 characters, and the
// first caption also stands for every pair not listed.
constexpr int max_phase_names = 56;
constexpr std::size_t max_phase_name_length = 28;

void generate_phase_names(const generator_context& ctx) {
  const char* name = "phases.txt";
  std::vector<std::string> pairs, captions;
  std::set<std::pair<int, int>> seen;
  for (const source_line& line : read_source(ctx, name)) {
    if (line.text.empty() || line.text[0] == '#') continue;
    std::istringstream in(line.text);
    int mode = -1, sub_mode = -1;
    if (!(in >> mode >> sub_mode) || in.get() != ' ') fail_at(name, line.number, "expected: mode sub-mode caption");
    std::string caption;
    std::getline(in, caption);
    if (mode < 0 || mode > 19 || sub_mode < 0 || sub_mode > 24) fail_at(name, line.number, "no such pair");
    if (!seen.insert({mode, sub_mode}).second) fail_at(name, line.number, "pair listed twice");
    if (caption.empty() || caption.size() > max_phase_name_length) fail_at(name, line.number, "caption length");
    pairs.push_back(std::to_string(mode) + " " + std::to_string(sub_mode));
    captions.push_back(caption);
  }
  if (captions.empty() || static_cast<int>(captions.size()) > max_phase_names)
    generator_fail("data/text/phases.txt: between 1 and 56 captions");
  write_game_file(ctx, "numphase.txt", std::to_string(pairs.size()) + "\n" + join_lines(pairs, "\n"));
  write_game_file(ctx, "phasenam.txt", join_lines(captions, "\n"));
}

// The settings reader finds each value's end at a CR, so every line of
// "hmiset.cfg" ends with CR LF whatever the source's line ends are.
void generate_sound_settings(const generator_context& ctx) {
  std::vector<std::string> lines;
  for (const source_line& line : read_source(ctx, "hmiset.cfg")) lines.push_back(line.text);
  write_game_file(ctx, "hmiset.cfg", join_lines(lines, "\r\n"));
}

}  // namespace

void generate_texts(const generator_context& ctx) {
  // Rule refusals and prompts go to the message line, which should stay
  // under 80 characters; fatal errors print on the console.
  generate_numbered(ctx, {"error.txt", 79, false});
  generate_numbered(ctx, {"mess.txt", 79, false});
  generate_numbered(ctx, {"critfail.txt", 78, true});
  generate_numbered(ctx, {"aimess.txt", 79, false});
  generate_victory_conditions(ctx);
  generate_phase_names(ctx);
  generate_sound_settings(ctx);
}
