// Fuzzes the sound files: an even first byte makes the rest the sound
// settings ("hmiset.cfg") read at start-up, after which a sample is played;
// an odd one makes it a sample (headerless 8-bit sound), played through the
// sound layer with working settings, then cut off by the next.
#include <string>

#include "fuzz/model_fuzz_files.h"
#include "platform/sound_log.h"
#include "ui/toolkit/sound.h"

namespace {

const std::string settings =
    "[DIGITAL]\r\nDeviceID=0xE016\r\nDevicePort=0x220\r\nDeviceDMA=1\r\nDeviceIRQ=7\r\n\r\n"
    "[MIDI]\r\nDeviceID=0xA002\r\nDevicePort=0x330\r\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  model_fuzz::prepare();
  sound_log_switch(true);  // the headless driver opens only with its log on
  model_fuzz::write_file("fire.raw", std::vector<std::uint8_t>(64, 0x80));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  const bool sample = data[0] % 2 == 1;
  model_fuzz::write_file("hmiset.cfg", sample ? std::vector<std::uint8_t>(settings.begin(), settings.end()) : bytes);
  if (sample) model_fuzz::write_file("fuzz.raw", bytes);
  model_fuzz::run([&] {
    init_sound();
    play_sound(sample ? "fuzz.raw" : "fire.raw");
    play_sound("fire.raw");
    shutdown_sound();
  });
  sound_log_clear();
  return 0;
}
