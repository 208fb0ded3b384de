// Feeds arbitrary bytes to the settings reader as "hmiset.cfg" would be read.
#include "ui/toolkit/config_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// config_open takes a path, so each input is first written to a file named after the process id.
// The fuzzer then asks for fixed sections and keys, skipping any that are not found. It reads at
// most 64 numbers per key, whatever config_next_number returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/fuzz_config_" + std::to_string(getpid()) + ".cfg";
  // The static initializer runs only on the first call, so the removal at exit is registered once
  // per process.
  static const bool cleaned_at_exit = std::atexit([] { std::remove(path.c_str()); }) == 0;
  (void)cleaned_at_exit;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  config_file_rec config;
  if (!config_open(&config, path.c_str())) return 0;
  const char* sections[] = {"DIGITAL", "MIDI", ""};
  const char* keys[] = {"DeviceID", "DevicePort", "DeviceDMA", "DeviceIRQ", "x", "="};
  for (const char* section : sections) {
    if (!config_find_section(&config, section)) continue;
    for (const char* key : keys) {
      long n = 0;
      if (!config_find_key(&config, key)) continue;
      for (int i = 0; i < 64 && config_next_number(&config, &n); i++) {
      }
    }
  }
  config_close(&config);
  return 0;
}
