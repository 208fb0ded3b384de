// The settings reader over small files written by the test.
#include "ui/toolkit/config_edit.h"
#include "ui/toolkit/config_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Writes the text byte for byte in binary mode, so \r\n line ends reach the reader unchanged;
// reusing a name truncates the earlier file.
std::string write_settings(const std::string& name, const std::string& text) {
  std::string path = ::testing::TempDir() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return path;
}

// Drains the current key's values until config_next_number returns zero, giving the whole list for
// comparison.
std::vector<long> all_numbers(config_file_rec* config) {
  std::vector<long> out;
  long n = 0;
  while (config_next_number(config, &n)) out.push_back(n);
  return out;
}

// Two sections using the same key names, hexadecimal values with 0x, a decimal IRQ, CRLF line ends
// and padded key columns.
const char* const shipped_settings =
    "[DIGITAL]\r\n"
    "DeviceName = Sound Blaster\r\n"
    "DeviceID   = 0xE016\r\n"
    "DevicePort = 0x220\r\n"
    "DeviceDMA  = 1\r\n"
    "DeviceIRQ  = 220\r\n"
    "[MIDI]\r\n"
    "DeviceID   = 0xA001\r\n"
    "DevicePort = 0x330\r\n";

}  // namespace

// Finding a section scopes later lookups to it: DevicePort reads 0x220 under DIGITAL and 0x330
// once MIDI is found.
TEST(ConfigFile, ReadsTheSoundSettingsAsTheGameDoes) {
  config_file_rec config;
  ASSERT_EQ(config_open(&config, write_settings("hmi_a.cfg", shipped_settings).c_str()), 1);
  long value = 0;
  ASSERT_EQ(config_find_section(&config, "DIGITAL"), 1);
  ASSERT_EQ(config_get_number(&config, "DeviceID", &value), 1);
  EXPECT_EQ(value, 0xE016);
  ASSERT_EQ(config_get_number(&config, "DevicePort", &value), 1);
  EXPECT_EQ(value, 0x220);
  ASSERT_EQ(config_get_number(&config, "DeviceIRQ", &value), 1);
  EXPECT_EQ(value, 220) << "an item without x in second place is decimal";
  ASSERT_EQ(config_find_section(&config, "MIDI"), 1);
  ASSERT_EQ(config_get_number(&config, "DevicePort", &value), 1);
  EXPECT_EQ(value, 0x330);
  EXPECT_EQ(config_close(&config), 1);
}

// Each row is one line under [S]; an empty list means the first config_next_number call already
// fails. A refused item ends the list, so 7, 32 are read before the ten-digit number.
TEST(ConfigFile, ValuesAndListsTable) {
  struct row {
    const char* line;
    std::vector<long> numbers;
  } rows[] = {
      {"K=0x10", {16}},
      {"K=220", {220}},
      {"K = 1 , 2 ,3", {1, 2, 3}},
      {"K=1,2,3", {1, 2, 3}},
      {"K=  ", {}},
      {"K", {}},
      {"K=-5", {-5}},
      {"K=0x", {}},                          // no digits after the prefix
      {"K=0x123456789", {}},                 // more than eight digits
      {"K=0xFFFFFFFF", {0xFFFFFFFFL}},
      {"K=12ab", {}},                        // not a decimal number
      {"K=0xG1", {}},
      {"K=1234567890123456789012345678901234567890", {}},  // longer than any item
      {"K=7, 0x20, 1234567890", {7, 32}},    // ten decimal digits are refused
  };
  for (const row& r : rows) {
    // [T] with K=99 follows, so a reader that ran past the end of [S] would show 99 instead of an
    // empty list.
    std::string text = std::string("[S]\r\n") + r.line + "\r\n[T]\r\nK=99\r\n";
    config_file_rec config;
    ASSERT_EQ(config_open(&config, write_settings("hmi_b.cfg", text).c_str()), 1);
    ASSERT_EQ(config_find_section(&config, "S"), 1);
    ASSERT_EQ(config_find_key(&config, "K"), 1) << r.line;
    EXPECT_EQ(all_numbers(&config), r.numbers) << r.line;
    long n = 0;
    // A call after the first failure still returns zero and does not restart at the key.
    EXPECT_EQ(config_next_number(&config, &n), 0) << "exhausted stays exhausted: " << r.line;
    config_close(&config);
  }
}

TEST(ConfigFile, KeySearchQuirksAndBounds) {
  const char* text =
      "[A]\r\n"
      "PortNumber = 5\r\n"
      "Port = 6\r\n"
      "[B]\r\n"
      "Only = 7\r\n"
      "Flag\r\n";
  config_file_rec config;
  ASSERT_EQ(config_open(&config, write_settings("hmi_c.cfg", text).c_str()), 1);
  long n = 0;
  ASSERT_EQ(config_find_section(&config, "A"), 1);
  ASSERT_EQ(config_get_number(&config, "Port", &n), 1);
  EXPECT_EQ(n, 5) << "a key that is a prefix of an earlier longer key finds that key's line";
  EXPECT_EQ(config_find_key(&config, "Only"), 0) << "the next section's keys are not found";
  EXPECT_EQ(config_find_section(&config, "a"), 0) << "names compare case-sensitively";
  EXPECT_EQ(config_find_section(&config, "C"), 0);
  // The failed searches for a and C do not stop B from being found afterwards.
  ASSERT_EQ(config_find_section(&config, "B"), 1);
  ASSERT_EQ(config_get_number(&config, "Only", &n), 1);
  EXPECT_EQ(n, 7);
  ASSERT_EQ(config_find_key(&config, "Flag"), 1);
  EXPECT_EQ(config_next_number(&config, &n), 0) << "a key without '=' has no value";
  config_close(&config);
}

// Bare \n line ends: the key B, with no value, must not read on into the C=3 line.
TEST(ConfigFile, LineFeedOnlyFilesReadTheSame) {
  config_file_rec config;
  ASSERT_EQ(config_open(&config, write_settings("hmi_d.cfg", "[S]\nA=1\nB\nC=3\n").c_str()), 1);
  long n = 0;
  ASSERT_EQ(config_find_section(&config, "S"), 1);
  ASSERT_EQ(config_find_key(&config, "B"), 1);
  EXPECT_EQ(config_next_number(&config, &n), 0) << "the value search stops at the line's end";
  ASSERT_EQ(config_get_number(&config, "A", &n), 1);
  EXPECT_EQ(n, 1);
  ASSERT_EQ(config_get_number(&config, "C", &n), 1);
  EXPECT_EQ(n, 3);
  config_close(&config);
}

// config_open returns 0 when the file cannot be opened; an empty file opens, but every lookup in
// it fails.
TEST(ConfigFile, MissingFileAndEmptyFile) {
  config_file_rec config;
  EXPECT_EQ(config_open(&config, (::testing::TempDir() + "no_such_settings.cfg").c_str()), 0);
  ASSERT_EQ(config_open(&config, write_settings("hmi_e.cfg", "").c_str()), 1);
  EXPECT_EQ(config_find_section(&config, "DIGITAL"), 0);
  long n = 0;
  EXPECT_EQ(config_get_number(&config, "DeviceID", &n), 0);
  config_close(&config);
}

// hex_digit accepts both letter cases and gives -1 for anything else. parse_hex takes one to eight
// digits, so 0x12345678 fits, while nine digits, an empty string or a bad digit give -1.
TEST(ConfigFile, HexDigitsAndParseHex) {
  EXPECT_EQ(hex_digit('0'), 0);
  EXPECT_EQ(hex_digit('9'), 9);
  EXPECT_EQ(hex_digit('a'), 10);
  EXPECT_EQ(hex_digit('F'), 15);
  EXPECT_EQ(hex_digit('g'), -1);
  EXPECT_EQ(parse_hex("1"), 1);
  EXPECT_EQ(parse_hex("10"), 16);
  EXPECT_EQ(parse_hex("aBc"), 0xabc);
  EXPECT_EQ(parse_hex("12345678"), 0x12345678);
  EXPECT_EQ(parse_hex(""), -1);
  EXPECT_EQ(parse_hex("123456789"), -1);
  EXPECT_EQ(parse_hex("1z"), -1);
}

namespace {

// A missing file gives an empty string, which the room test uses to see that nothing was written.
std::string file_text(const std::string& path) {
  std::string out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  for (int c; f && (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
  if (f) std::fclose(f);
  return out;
}

}  // namespace

// Edits stay in memory until config_close writes them. In the expected text, the new Volume key
// lands right after [DIGITAL], DeviceName becomes Yes, and the DMA line and the MIDI section are
// gone. The added section follows a blank line at the end.
TEST(ConfigFile, EditsAreWrittenBackOnCloseAndReadAgain) {
  std::string path = write_settings("hmi_edit.cfg", shipped_settings);
  config_file_rec config;
  ASSERT_EQ(config_open(&config, path.c_str()), 1);
  ASSERT_EQ(config_find_section(&config, "DIGITAL"), 1);
  ASSERT_EQ(config_find_key(&config, "DevicePort"), 1);
  // config_replace_number keeps the old notation: 0x220 becomes 0x240 here, and decimal 220
  // becomes 7 below.
  EXPECT_EQ(config_replace_number(&config, 0x240), 1);  // stays hexadecimal
  ASSERT_EQ(config_find_key(&config, "DeviceIRQ"), 1);
  EXPECT_EQ(config_replace_number(&config, 7), 1);      // stays decimal
  EXPECT_EQ(config_set_yes_no(&config, "DeviceName", 1), 1);
  // Width 11 pads the key to the column of the existing keys (Volume plus five blanks); base 16
  // writes upper-case 0x7F.
  EXPECT_EQ(config_set_number(&config, "Volume", 0x7f, 11, 16), 1);  // a new key
  EXPECT_EQ(config_delete_key(&config, "DeviceDMA"), 1);
  EXPECT_EQ(config_delete_section(&config, "MIDI"), 1);
  EXPECT_EQ(config_add_section(&config, "MUSIC"), 1);
  EXPECT_EQ(config_add_section(&config, "MUSIC"), 0) << "a section is added once";
  EXPECT_EQ(config_set_string(&config, "Song", 5, "march.mid"), 1);
  // Only an existing key of the current section is changed; Missing is not one, so nothing is
  // added.
  EXPECT_EQ(config_set_yes_no(&config, "Missing", 1), 0);
  ASSERT_EQ(config_close(&config), 1);

  EXPECT_EQ(file_text(path),
            "[DIGITAL]\r\n"
            "Volume     = 0x7F\r\n"
            "DeviceName = Yes\r\n"
            "DeviceID   = 0xE016\r\n"
            "DevicePort = 0x240\r\n"
            "DeviceIRQ  = 7\r\n"
            "\r\n[MUSIC]\r\n"
            "Song = march.mid\r\n");

  // Reading the written file back checks that the edited values parse again.
  ASSERT_EQ(config_open(&config, path.c_str()), 1);
  long n = 0;
  char text[32];
  ASSERT_EQ(config_find_section(&config, "DIGITAL"), 1);
  ASSERT_EQ(config_get_number(&config, "DevicePort", &n), 1);
  EXPECT_EQ(n, 0x240);
  ASSERT_EQ(config_get_number(&config, "Volume", &n), 1);
  EXPECT_EQ(n, 0x7f);
  EXPECT_EQ(config_is_yes(&config, "DeviceName"), 1);
  EXPECT_EQ(config_find_section(&config, "MIDI"), 0);
  ASSERT_EQ(config_find_section(&config, "MUSIC"), 1);
  ASSERT_EQ(config_get_string(&config, "Song", text, sizeof text), 1);
  EXPECT_STREQ(text, "march.mid");
  config_close(&config);
}

// The file opens with limited spare room for growth. The 1100-byte value is refused and the file
// stays unmodified. The 1000-byte value fits, after which even a 100-byte new key no longer does.
TEST(ConfigFile, AnUneditedFileIsNotWrittenAndEditsStayWithinTheSpareRoom) {
  std::string path = write_settings("hmi_room.cfg", "[S]\r\nK=1\r\n");
  config_file_rec config;
  ASSERT_EQ(config_open(&config, path.c_str()), 1);
  ASSERT_EQ(config_find_section(&config, "S"), 1);
  ASSERT_EQ(config_find_key(&config, "K"), 1);
  std::string huge(1100, 'a');
  EXPECT_EQ(config_replace_value(&config, huge.c_str()), 0) << "more than the spare bytes";
  EXPECT_FALSE(config.modified);
  std::string fits(1000, 'b');
  EXPECT_EQ(config_replace_value(&config, fits.c_str()), 1);
  EXPECT_EQ(config_set_string(&config, "L", 1, std::string(100, 'c').c_str()), 0);
  // The 10-byte file loses the one-byte value 1 and gains 1000 bytes: 10 - 1 + 1000 = 1009.
  EXPECT_EQ(config.length, 1009);
  config_close(&config);
  EXPECT_EQ(file_text(path), "[S]\r\nK=" + fits + "\r\n");

  std::remove(path.c_str());
  ASSERT_EQ(write_settings("hmi_room.cfg", "[S]\r\nK=1\r\n"), path);
  ASSERT_EQ(config_open(&config, path.c_str()), 1);
  // The file is deleted while open, so it exists after close only if close writes it; the empty
  // file_text result shows that no write happened.
  std::remove(path.c_str());
  EXPECT_EQ(config_close(&config), 1) << "nothing edited, nothing written";
  EXPECT_EQ(file_text(path), "");
}

// config_next_line returns the section's lines one at a time until an empty line, so the "lost"
// line is never returned.
TEST(ConfigFile, StringsAndRawLines) {
  config_file_rec config;
  ASSERT_EQ(config_open(&config, write_settings("hmi_lines.cfg", "[S]\r\n  Name = Sound Blaster , Pro\r\nUse=yes\r\n\r\nlost\r\n[T]\r\n").c_str()), 1);
  ASSERT_EQ(config_find_section(&config, "S"), 1);
  char text[8];
  ASSERT_EQ(config_next_line(&config, text, sizeof text), 1);
  // An 8-byte buffer holds 7 characters, here "Name = " with its trailing blank.
  EXPECT_STREQ(text, "Name = ") << "leading blanks dropped, cut to the buffer";
  ASSERT_EQ(config_next_line(&config, text, sizeof text), 1);
  EXPECT_STREQ(text, "Use=yes");
  EXPECT_EQ(config_next_line(&config, text, sizeof text), 0) << "an empty line ends the lines";
  ASSERT_EQ(config_get_string(&config, "Name", text, sizeof text), 1);
  // Values split at commas with the blanks around them trimmed; Sound Blaster is cut to 7
  // characters, and config_next_string then gives Pro.
  EXPECT_STREQ(text, "Sound B");
  ASSERT_EQ(config_next_string(&config, text, sizeof text), 1);
  EXPECT_STREQ(text, "Pro");
  EXPECT_EQ(config_next_string(&config, text, sizeof text), 0);
  EXPECT_EQ(config_is_yes(&config, "Use"), 1);
  // Use=yes counts as yes in lower case; the value of Name is not yes.
  EXPECT_EQ(config_is_yes(&config, "Name"), 0);
  config_close(&config);
}
