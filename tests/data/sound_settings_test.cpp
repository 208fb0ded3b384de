// "hmiset.cfg": CR LF lines the sound settings reader can take apart, naming
// a digital device, so the game starts with sound when the host has audio.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/text_files.h"
#include "tests/support/game_dir.h"
#include "ui/toolkit/sound.h"

namespace {

TEST(SoundSettings, EveryLineEndsWithCrLf) {
  std::string text = read_game_file("hmiset.cfg");
  ASSERT_FALSE(text.empty());
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
  for (std::size_t i = 0; i < text.size(); i++) {
    if (text[i] == '\n') {
      EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
    }
    if (text[i] == '\r') {
      EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
}

// The section's text: from the line after "[name]" to the next '['.
std::string section(const std::string& text, const std::string& name) {
  std::size_t at = text.find("[" + name + "]");
  if (at == std::string::npos) return "";
  std::size_t body = text.find('\n', at);
  if (body == std::string::npos) return "";
  std::size_t end = text.find('[', body);
  return text.substr(body + 1, end == std::string::npos ? std::string::npos : end - body - 1);
}

struct setting {
  const char* section;
  const char* key;
};

// The keys the sound layer reads, in its order.
const setting settings[] = {
    {"DIGITAL", "DeviceID"}, {"DIGITAL", "DevicePort"}, {"DIGITAL", "DeviceDMA"},
    {"DIGITAL", "DeviceIRQ"}, {"MIDI", "DeviceID"},     {"MIDI", "DevicePort"},
};

TEST(SoundSettings, EachKeyFindsItsOwnLineWithANumber) {
  std::string text = read_game_file("hmiset.cfg");
  for (const setting& s : settings) {
    SCOPED_TRACE(std::string(s.section) + " " + s.key);
    std::string body = section(text, s.section);
    // The reader finds a key anywhere in the section, so the first match
    // must be the key's own line: at a line start, followed by '='.
    std::size_t at = body.find(s.key);
    ASSERT_NE(at, std::string::npos);
    EXPECT_TRUE(at == 0 || body[at - 1] == '\n');
    std::size_t equals = at + std::string(s.key).size();
    ASSERT_LT(equals, body.size());
    EXPECT_EQ(body[equals], '=');
    std::string value = body.substr(equals + 1, body.find('\r', equals) - equals - 1);
    ASSERT_FALSE(value.empty());
    bool hex = value.size() > 2 && value[1] == 'x';
    std::string digits = hex ? value.substr(2) : value;
    EXPECT_EQ(digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789"), std::string::npos) << value;
    EXPECT_LE(digits.size(), 8u) << value;
  }
}

TEST(SoundSettings, TheDigitalDeviceIsOneTheGameOpens) {
  // An id above 999999999 means "no digital device" and -1 loads no
  // driver: either would leave the game silent even with working audio.
  std::string body = section(read_game_file("hmiset.cfg"), "DIGITAL");
  std::size_t at = body.find("DeviceID=");
  ASSERT_NE(at, std::string::npos);
  std::string value = body.substr(at + 9, body.find('\r', at) - at - 9);
  long id = value.size() > 2 && value[1] == 'x' ? std::stol(value.substr(2), nullptr, 16) : std::stol(value);
  EXPECT_GE(id, 0);
  EXPECT_LE(id, 999999999);
}

TEST(SoundSettings, TheSoundLayerAcceptsTheShippedFile) {
  enter_scratch_game_dir();
  EXPECT_EQ(read_sound_config("hmiset.cfg"), 1);
  EXPECT_NE(digital_device_id, -1) << "a device id of -1 never opens an audio device";
}

}  // namespace
