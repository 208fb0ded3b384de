// The numbered message files: every number the game asks for must find its
// own line, whole, under the reader's limit, saying something that fits the
// situation; fatal-error formats must take exactly the values passed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/files/message_files.h"
#include "model/files/message_format.h"
#include "tests/data/text_files.h"
#include "tests/support/game_dir.h"

namespace {

struct number_range {
  int first, last;
};

struct message_file {
  const char* name;
  std::size_t reader_limit;  // characters a read keeps, line end included
  std::vector<number_range> used;
};

// The numbers the game's code asks for, file by file.
const std::vector<message_file> message_files = {
    {"error.txt",
     89,
     {{1, 30}, {33, 43}, {45, 45}, {47, 95}, {97, 110}, {113, 153}, {155, 157}, {159, 178}, {185, 197}, {199, 216}}},
    {"mess.txt", 99, {{1, 4}, {7, 13}, {15, 28}, {31, 53}, {55, 58}, {60, 64}, {217, 218}}},
    {"critfail.txt", 79, {{1, 6}, {10, 58}, {61, 61}, {73, 73}, {93, 95}, {97, 97}, {99, 100}, {118, 118}}},
    {"aimess.txt", 90, {{1, 42}, {44, 46}, {48, 125}, {127, 152}}},
};

int highest_used(const message_file& file) { return file.used.back().last; }

TEST(MessageTexts, EveryUsedNumberReadsItsOwnWholeLine) {
  for (const message_file& file : message_files) {
    SCOPED_TRACE(file.name);
    std::vector<std::string> read = read_limited_lines(file.name, file.reader_limit);
    std::vector<std::string> whole = read_whole_lines(file.name);
    ASSERT_GE(static_cast<int>(read.size()), highest_used(file));
    // A line over the limit would come back in two reads and move every
    // later message one number down.
    ASSERT_EQ(read.size(), whole.size());
    for (const number_range& range : file.used) {
      for (int n = range.first; n <= range.last; n++) {
        const std::string& line = read[n - 1];
        EXPECT_EQ(line, whole[n - 1] + "\n") << "message " << n;
        EXPECT_GT(whole[n - 1].size(), 10u) << "message " << n << " is too short to say anything";
      }
    }
  }
}

TEST(MessageTexts, MessageLineTextsFitTheYellowStrip) {
  // Rule refusals and prompts are drawn on the message line; from 80
  // characters on they run past the strip (and the debug build complains).
  // They are shown as they stand, so a '%' would appear literally.
  for (const char* name : {"error.txt", "mess.txt", "aimess.txt"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines = read_whole_lines(name);
    for (std::size_t i = 0; i < lines.size(); i++) {
      EXPECT_LT(lines[i].size(), 80u) << "line " << i + 1;
      EXPECT_EQ(lines[i].find('%'), std::string::npos) << "line " << i + 1;
      EXPECT_EQ(lines[i].find('\r'), std::string::npos) << "line " << i + 1;
    }
  }
}

// A few lines whose wording only fits their own place: a line added or
// lost in the middle of a file shows up as a mismatch here.
struct anchor {
  const char* file;
  int number;
  const char* words;
};

const anchor anchors[] = {
    {"error.txt", 1, "supply"},          {"error.txt", 2, "by sea"},
    {"error.txt", 12, "Anglo-French"},   {"error.txt", 18, "British air units may not join a French"},
    {"error.txt", 19, "French air units may not join a British"},
    {"error.txt", 25, "pact line"},      {"error.txt", 34, "North Africa"},
    {"error.txt", 45, "US Box"},         {"error.txt", 52, "grants before 1942"},
    {"error.txt", 54, "USSR cannot make grants"},
    {"error.txt", 56, "Lend-Lease"},     {"error.txt", 63, "owned by Germany"},
    {"error.txt", 68, "Norway"},         {"error.txt", 77, "French fleets"},
    {"error.txt", 86, "beach"},          {"error.txt", 94, "2 naval factors"},
    {"error.txt", 97, "attrition"},      {"error.txt", 108, "Italy"},
    {"error.txt", 110, "Paris"},         {"error.txt", 113, "1-2"},
    {"error.txt", 124, "Infantry may not attack"},
    {"error.txt", 130, "two units"},     {"error.txt", 142, "Air bases"},
    {"error.txt", 143, "Bridgeheads"},   {"error.txt", 146, "Paris"},
    {"error.txt", 149, "Russian winter"},
    {"error.txt", 150, "Fall 1939"},     {"error.txt", 152, "15 BRPs"},
    {"error.txt", 155, "France"},        {"error.txt", 160, "USA"},
    {"error.txt", 164, "French North Africa"},
    {"error.txt", 165, "Syria"},         {"error.txt", 166, "Malta"},
    {"error.txt", 167, "Gibraltar"},     {"error.txt", 168, "Palestine"},
    {"error.txt", 169, "Egypt"},         {"error.txt", 170, "Egypt"},
    {"error.txt", 171, "Leningrad"},     {"error.txt", 172, "Moscow"},
    {"error.txt", 173, "Kharkov"},       {"error.txt", 174, "Albania"},
    {"error.txt", 175, "Libya"},         {"error.txt", 176, "Poland"},
    {"error.txt", 178, "Finland"},       {"error.txt", 186, "Axis air"},
    {"error.txt", 187, "Allied air"},    {"error.txt", 195, "range"},
    {"error.txt", 202, "Leningrad and Moscow"},
    {"error.txt", 203, "Libya"},         {"error.txt", 204, "built this turn"},
    {"error.txt", 206, "US Box"},        {"error.txt", 216, "strait"},
    {"mess.txt", 1, "supply"},           {"mess.txt", 3, "Africa"},
    {"mess.txt", 9, "invade"},           {"mess.txt", 13, "Italian fleet"},
    {"mess.txt", 18, "attack"},          {"mess.txt", 21, "breakthrough"},
    {"mess.txt", 27, "Axis fleet"},      {"mess.txt", 28, "Allied fleet"},
    {"mess.txt", 31, "grant"},           {"mess.txt", 36, "two 9-factor"},
    {"mess.txt", 40, "Murmansk"},        {"mess.txt", 44, "offensive missions"},
    {"mess.txt", 49, "advance"},         {"mess.txt", 53, "port"},
    {"mess.txt", 64, "final destination"},
    {"mess.txt", 217, "enemy air"},      {"mess.txt", 218, "sea areas"},
    {"critfail.txt", 10, "open"},        {"critfail.txt", 15, "binmap.bin"},
    {"critfail.txt", 23, "stack.img"},   {"critfail.txt", 25, "iw_buf.img"},
    {"critfail.txt", 28, "scenario"},    {"critfail.txt", 32, "smallmap.img"},
    {"critfail.txt", 33, "relief.img"},  {"critfail.txt", 47, "new game"},
    {"critfail.txt", 48, "info.bin"},    {"critfail.txt", 58, "saved game"},
    {"critfail.txt", 118, "held by"},
    {"aimess.txt", 1, "France"},         {"aimess.txt", 2, "USA"},
    {"aimess.txt", 9, "Poland"},         {"aimess.txt", 19, "Vichy"},
    {"aimess.txt", 33, "Allied declarations"},
    {"aimess.txt", 34, "Axis declarations"},
    {"aimess.txt", 81, "France"},        {"aimess.txt", 86, "Italy"},
    {"aimess.txt", 87, "plan 1"},        {"aimess.txt", 89, "plan 4"},
    {"aimess.txt", 90, "plan 3"},        {"aimess.txt", 94, "plan 2"},
    {"aimess.txt", 117, "France"},       {"aimess.txt", 131, "Italy"},
    {"aimess.txt", 133, "1942"},         {"aimess.txt", 134, "1944"},
    {"aimess.txt", 152, "Italian fleet"},
};

TEST(MessageTexts, LinesStandAtTheirNumbers) {
  for (const anchor& a : anchors) {
    std::vector<std::string> lines = read_whole_lines(a.file);
    ASSERT_GE(static_cast<int>(lines.size()), a.number) << a.file;
    EXPECT_NE(lines[a.number - 1].find(a.words), std::string::npos)
        << a.file << " line " << a.number << ": \"" << lines[a.number - 1] << "\" should mention \"" << a.words << "\"";
  }
}

TEST(MessageTexts, SetUpRestrictionsNameTheCounterTypesOfTheCatalogue) {
  // The restrictions name the counter types they ask for from the catalogue
  // the game loads, so the text always matches the counters on the map.
  std::vector<std::string> lines = read_whole_lines("error.txt");
  bool catalogue = !read_game_file("counter.bin").empty();
  for (std::size_t i = 0; i < lines.size(); i++) {
    EXPECT_EQ(lines[i].find_first_of("{}"), std::string::npos) << "line " << i + 1 << ": " << lines[i];
    if (catalogue) {
      EXPECT_EQ(lines[i].find("required unit"), std::string::npos) << "line " << i + 1 << ": " << lines[i];
    }
  }
}

// The conversions of a format line, in order: 'd' or 's' for each value.
std::string conversions(const std::string& line) {
  std::string kinds;
  for (std::size_t i = 0; i < line.size(); i++) {
    if (line[i] != '%') continue;
    char c = i + 1 < line.size() ? line[i + 1] : '\0';
    if (c != '%') kinds += c;
    i++;
  }
  return kinds;
}

// The values each fatal error passes, as 'd' for a number and 's' for a
// text: the file's name; a scenario value's label, nation text and file; the
// value out of range with label, nation text and bounds; the mode change
// refused while a dialog waits; a nation held by two occupiers.
const std::pair<int, const char*> fatal_arguments[] = {
    {6, "s"}, {10, "s"}, {28, "sss"}, {29, "dssdd"}, {61, "dddd"}, {118, "ddd"},
};

template <typename... Values>
std::string format(const std::string& line, Values... values) {
  char out[512];
  std::snprintf(out, sizeof out, line.c_str(), values...);
  return out;
}

TEST(MessageTexts, FatalErrorFormatsTakeExactlyTheValuesPassed) {
  std::vector<std::string> lines = read_whole_lines("critfail.txt");
  for (std::size_t n = 1; n <= lines.size(); n++) {
    std::string expected;
    for (const auto& [number, kinds] : fatal_arguments)
      if (static_cast<std::size_t>(number) == n) expected = kinds;
    EXPECT_EQ(conversions(lines[n - 1]), expected) << "critfail.txt line " << n << ": " << lines[n - 1];
  }
}

TEST(MessageTexts, FilledFatalErrorsStayWithinTheFormattedLimit) {
  // The game formats into 99 characters; with the longest values the
  // callers pass, the whole sentence must still be there.
  struct filled {
    int number;
    std::string (*fill)(const std::string& format);
  };
  static const filled cases[] = {
      {6, [](const std::string& f) { return format(f, "checkse2.img"); }},
      {10, [](const std::string& f) { return format(f, "mvsave99.mvg"); }},
      {28, [](const std::string& f) { return format(f, "scen last_turn", "nation 40", "campscen.bin"); }},
      {29, [](const std::string& f) { return format(f, -32768, "inf_num", "nation 40", 1, 1000); }},
      {61, [](const std::string& f) { return format(f, 12345, 24, 12345, 24); }},
      {118, [](const std::string& f) { return format(f, 41, 42, 41); }},
  };
  std::vector<std::string> lines = read_whole_lines("critfail.txt");
  for (const filled& c : cases) {
    ASSERT_GE(lines.size(), static_cast<std::size_t>(c.number));
    const std::string& line = lines[c.number - 1];
    std::string expected;
    for (const auto& [number, kinds] : fatal_arguments)
      if (number == c.number) expected = kinds;
    // Only a line whose conversions match the values is handed to the formatter.
    ASSERT_EQ(conversions(line), expected) << "critfail.txt line " << c.number;
    std::string text = c.fill(line);
    EXPECT_LE(text.size(), 99u) << text;
  }
}

TEST(MessageTexts, TheGamesReaderGivesEveryUsedNumberItsSentence) {
  enter_scratch_game_dir();
  for (const message_file& file : message_files) {
    std::vector<std::string> whole = read_whole_lines(file.name);
    for (const number_range& range : file.used) {
      for (int n = range.first; n <= range.last; n++) {
        char out[128];
        int limit = static_cast<int>(file.reader_limit);
        ASSERT_EQ(read_message_line(file.name, n, limit, out, sizeof out), MESSAGE_FOUND) << file.name << " " << n;
        EXPECT_EQ(std::string(out), whole[n - 1] + "\n") << file.name << " " << n;
      }
    }
  }
}

TEST(MessageTexts, TheGamesFormatterFillsFatalErrorsWithTheCallersValues) {
  // The values as the loaders pass them; extra values of a shorter line
  // (the file opener passes three) are left over.
  struct filled {
    int number;
    std::vector<message_arg> values;
    const char* expected;
  };
  const filled cases[] = {
      {10, {"binmap.bin", "", ""}, "Cannot open the file 'binmap.bin'."},
      {28, {"scen last_turn", "-", "39scen.bin"}, "The scenario file ended early reading scen last_turn (-) in 39scen.bin."},
      {29, {40, "inf_num", "nation 5", 1, 8}, "The value 40 for inf_num (nation 5) is out of range: it must be 1 to 8."},
      {61, {7, 10, 6, 4}, "Cannot enter step 7,10 while step 6,4 waits on a dialog."},
      {118, {28, 1, 5}, "Nation 28 is held by both nation 1 and nation 5."},
  };
  std::vector<std::string> lines = read_whole_lines("critfail.txt");
  for (const filled& c : cases) {
    ASSERT_GE(lines.size(), static_cast<std::size_t>(c.number));
    char out[100];
    format_message(out, sizeof out, lines[c.number - 1].c_str(), c.values.data(), static_cast<int>(c.values.size()));
    EXPECT_STREQ(out, c.expected);
  }
}

}  // namespace
