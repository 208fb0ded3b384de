// The sound layer: settings, the 40 Hz clock, samples and the speaker, as
// the headless host's sound log records them.
#include "ui/toolkit/sound.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "platform/sound_log.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/ui_fixture.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/windows.h"

namespace {

// Binary mode writes the text byte for byte, so the "\r\n" line ends of the settings reach the
// file unchanged.
void write_file(const std::string& name, const std::string& text) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

// A complete digital section; the settings rows below build broken variants by copying it with one
// key missing or changed.
const std::string digital =
    "[DIGITAL]\r\nDeviceID=0xE016\r\nDevicePort=0x220\r\nDeviceDMA=1\r\nDeviceIRQ=7\r\n";
// A complete MIDI section, appended after the digital one to make a full settings file.
const std::string midi = "[MIDI]\r\nDeviceID=0xA001\r\nDevicePort=0x330\r\n";

// Turns text into bytes so it can be compared with the sample bytes the sound log records.
std::vector<std::uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

// Every test starts with a full settings file and the sound log on, so init_sound finds a device
// unless the test changes that.
class sound : public ui_test {
 protected:
  void SetUp() override {
    ui_test::SetUp();
    write_file("hmiset.cfg", digital + midi);
    sound_log_switch(true);
  }
  // Shutting sound down and removing SOUND_DIRECTORY keeps one test's sound files from being found
  // by the next.
  void TearDown() override {
    shutdown_sound();
    std::filesystem::remove_all(SOUND_DIRECTORY);
    ui_test::TearDown();
  }
};

}  // namespace

// Each row expects 39 to 41 ticks in a second: 40 Hz for 1000 ms gives 40, with one tick of slack
// either way, whether or not sound is available.
TEST_F(sound, SettingsDecideWhetherThereIsSoundTheClockRunsAnyway) {
  struct row {
    const char* what;
    std::string settings;  // empty: no file
    int unavailable;
  } rows[] = {
      {"all present", digital + midi, 0},
      {"no file", "", 1},
      {"no DeviceIRQ", "[DIGITAL]\r\nDeviceID=0xE016\r\nDevicePort=0x220\r\nDeviceDMA=1\r\n" + midi, 1},
      {"no MIDI section", digital, 1},
      {"no MIDI port", digital + "[MIDI]\r\nDeviceID=0xA001\r\n", 1},
      {"no digital device", "[DIGITAL]\r\nDeviceID=1000000000\r\nDevicePort=0x220\r\nDeviceDMA=1\r\nDeviceIRQ=7\r\n" + midi,
       1},
      {"the largest device id", "[DIGITAL]\r\nDeviceID=999999999\r\nDevicePort=0x220\r\nDeviceDMA=1\r\nDeviceIRQ=7\r\n" + midi,
       0},
  };
  for (const row& r : rows) {
    reset_kit();
    sound_log_switch(true);
    // The file from SetUp is removed first, so a row with empty settings really has no file.
    std::remove("hmiset.cfg");
    if (!r.settings.empty()) write_file("hmiset.cfg", r.settings);
    init_sound();
    EXPECT_EQ(sound_unavailable, r.unavailable) << r.what;
    // sound_on is the complement of sound_unavailable: 0 unavailable gives 1 on, 1 gives 0.
    EXPECT_EQ(sound_on, 1 - r.unavailable) << r.what;
    // Zeroing here makes the count cover only the one second of delay_ms.
    tick_count = 0;
    delay_ms(1000);
    EXPECT_GE(tick_count, 39) << r.what << ": the 40 Hz clock runs";
    EXPECT_LE(tick_count, 41) << r.what;
    shutdown_sound();
  }
}

// With the log switched off, init_sound finds no device even though SetUp wrote a full settings
// file; play_sound still returns 0 and logs nothing.
TEST_F(sound, WithoutASoundDeviceTheGameGoesOnSilent) {
  sound_log_switch(false);
  init_sound();
  EXPECT_EQ(sound_unavailable, 1);
  write_file("mvbut.raw", "click");
  EXPECT_EQ(play_sound("mvbut.raw"), 0);
  EXPECT_TRUE(sound_log().empty());
}

// Four entries are expected: start click, stop, start tramp, stop; the missing file adds a stop
// but no start.
TEST_F(sound, EachSoundCutsOffTheOneBefore) {
  init_sound();
  write_file("mvbut.raw", "click");
  write_file("move.raw", "tramp tramp");
  EXPECT_EQ(play_sound("mvbut.raw"), 0);
  play_sound("move.raw");
  play_sound("nothing.raw");  // skipped silently
  const std::vector<sound_log_entry>& log = sound_log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].kind, sound_log_entry::SAMPLE_START);
  EXPECT_EQ(log[0].sample, bytes_of("click"));
  EXPECT_EQ(log[1].kind, sound_log_entry::SAMPLE_STOP);
  EXPECT_EQ(log[2].sample, bytes_of("tramp tramp"));
  EXPECT_EQ(log[3].kind, sound_log_entry::SAMPLE_STOP) << "a missing sound still cuts off the one before";
}

// The expected order traces the rule: map.raw plays from here, fanfare.raw only exists in
// SOUND_DIRECTORY, after which map.raw is taken from there, and chart.raw, absent there, still
// comes from here.
TEST_F(sound, SoundsFoundOnlyInTheSoundDirectoryAreLookedForThereFirst) {
  init_sound();
  std::filesystem::create_directory(SOUND_DIRECTORY);
  write_file(std::string(SOUND_DIRECTORY) + "/fanfare.raw", "from the sound directory");
  write_file(std::string(SOUND_DIRECTORY) + "/map.raw", "map there");
  write_file("map.raw", "map here");
  write_file("chart.raw", "chart here");
  play_sound("map.raw");
  play_sound("fanfare.raw");
  play_sound("map.raw");
  play_sound("chart.raw");
  std::vector<std::vector<std::uint8_t>> started;
  for (const sound_log_entry& e : sound_log())
    if (e.kind == sound_log_entry::SAMPLE_START) started.push_back(e.sample);
  EXPECT_EQ(started, (std::vector<std::vector<std::uint8_t>>{bytes_of("map here"), bytes_of("from the sound directory"),
                                                             bytes_of("map there"), bytes_of("chart here")}));
}

TEST_F(sound, KeySSwitchesSoundAndSaysSo) {
  init_sound();
  ASSERT_EQ(sound_on, 1);
  std::vector<int> modes;
  // Records each dialog mode in the order it appears, counting a run of the same mode once.
  host_set_pump_hook([&] {
    if (dialog_mode && (modes.empty() || modes.back() != dialog_mode)) modes.push_back(dialog_mode);
  });
  // With replaying_input set, each queued 'o' answers the message that toggle_sound shows.
  replaying_input = 1;
  queue_key('o', 0);
  toggle_sound();
  EXPECT_EQ(sound_on, 0);
  write_file("mvbut.raw", "click");
  EXPECT_EQ(play_sound("mvbut.raw"), 0);
  queue_key('o', 0);
  toggle_sound();
  EXPECT_EQ(sound_on, 1);
  replaying_input = 0;
  EXPECT_EQ(modes, (std::vector<int>{DIALOG_MESSAGE}));
  // An empty queue shows that both queued keys were used up.
  EXPECT_EQ(input_queue, nullptr);

  shutdown_sound();
  std::remove("hmiset.cfg");
  // Without the settings file, init_sound leaves sound unavailable, so the toggle below only shows
  // its message.
  init_sound();
  replaying_input = 1;
  queue_key('o', 0);
  toggle_sound();
  replaying_input = 0;
  EXPECT_EQ(sound_on, 0) << "without sound, S only says so";
}

// The tone is logged at 200 and followed by a zero-frequency entry exactly 100 ms later, and beep
// itself takes at least that long.
TEST_F(sound, BeepSoundsTheSpeakerForItsTime) {
  std::uint64_t start = host_clock_ms();
  beep(200, 100);
  const std::vector<sound_log_entry>& log = sound_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, sound_log_entry::TONE);
  EXPECT_EQ(log[0].frequency, 200);
  EXPECT_EQ(log[1].frequency, 0);
  EXPECT_EQ(log[1].at_ms - log[0].at_ms, 100u);
  EXPECT_GE(host_clock_ms() - start, 100u);
}
