/*
 * Reads the sound settings, opens the digital driver and plays one sample at a time. init_sound
 * sets sound_on and sound_unavailable from whether reading the config and opening the driver
 * succeed, then registers the 40 Hz timer_tick either way. play_sound stops and drops the previous
 * sample before it loads the next whole file into memory and starts it on the driver.
 */
#include "ui/toolkit/sound.h"

#include <string>
#include <vector>

#include "model/state/idle.h"
#include "platform/dos.h"
#include "platform/sound_kit.h"
#include "ui/toolkit/config_file.h"
#include "ui/toolkit/dialogs.h"

int sound_on = 0;
int sound_unavailable = 0;
long digital_device_id = -1;

namespace {

// read_settings fails on a digital device id above this value.
const long no_device_above = 999999999;
const int tick_rate_hz = 40;

snd_settings digital_settings;
long midi_device_id = 0;
long midi_port = 0;
int driver_handle = 0;
bool driver_open = false;

// The sample playing, kept until the next one starts.
std::vector<std::uint8_t> current_sample_bytes;
snd_sample current_sample;
int current_channel = -1;
// Set once a sample was found only in the sound directory: from then on that
// directory is tried first.
bool sounds_from_drive = false;

bool read_number(config_file_rec* config, const char* key, long* out) {
  return config_get_number(config, key, out) == 1;
}

bool read_settings(config_file_rec* config) {
  long port = 0, dma = 0, irq = 0;
  // A missing section or a missing DIGITAL key fails the read.
  if (!config_find_section(config, "DIGITAL")) return false;
  if (!read_number(config, "DeviceID", &digital_device_id)) return false;
  if (!read_number(config, "DevicePort", &port)) return false;
  if (!read_number(config, "DeviceDMA", &dma)) return false;
  if (!read_number(config, "DeviceIRQ", &irq)) return false;
  digital_settings.port = static_cast<int>(port);
  digital_settings.dma = static_cast<int>(dma);
  digital_settings.interrupt = static_cast<int>(irq);
  if (!config_find_section(config, "MIDI")) return false;
  // The return value is ignored, so a missing MIDI DeviceID does not fail the read.
  read_number(config, "DeviceID", &midi_device_id);
  if (!read_number(config, "DevicePort", &midi_port)) return false;
  return digital_device_id <= no_device_above;
}

// A sound is a few seconds of 8-bit samples.
constexpr std::size_t SAMPLE_FILE_MOST_BYTES = 1024 * 1024;

bool load_sample(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!dos_read_file(path.c_str(), &bytes, SAMPLE_FILE_MOST_BYTES)) return false;
  // Only a successful read replaces the kept bytes, which must outlive the playing sample because
  // current_sample.data points into them.
  current_sample_bytes = std::move(bytes);
  current_sample = snd_sample{};
  current_sample.data = current_sample_bytes.data();
  current_sample.length = static_cast<std::uint32_t>(current_sample_bytes.size());
  current_sample.flags = 2;
  return true;
}

std::string in_sound_directory(const char* file_name) { return std::string(SOUND_DIRECTORY) + "/" + file_name; }

void stop_current_sample() {
  if (current_channel >= 0) snd_sample_stop(driver_handle, current_channel);
  current_channel = -1;
  current_sample = snd_sample{};
  current_sample_bytes.clear();
}

}  // namespace

int read_sound_config(const char* file_name) {
  config_file_rec config;
  if (!config_open(&config, file_name)) return 0;
  bool ok = read_settings(&config);
  config_close(&config);
  return ok ? 1 : 0;
}

int open_digital_driver(long device_id) {
  snd_driver_setup setup;
  setup.buffer_size = 4096;
  setup.flags = 1;
  setup.sample_rate = 11025;
  snd_timer_start(0xFF00, 0);
  snd_system_start(nullptr);
  // With device id -1 the timer and sound system start but no driver is opened, and the call still
  // reports success.
  if (device_id != -1) {
    if (snd_driver_init(static_cast<int>(device_id), &digital_settings, &setup, &driver_handle) != 0) {
      snd_system_stop();
      return 1;
    }
    driver_open = true;
  }
  return 0;
}

void close_digital_driver() {
  stop_current_sample();
  snd_timer_stop();
  // Only a driver that snd_driver_init opened is uninitialised.
  if (driver_open) snd_driver_uninit(driver_handle, 1, 1);
  driver_open = false;
  snd_system_stop();
}

void init_sound() {
  sound_on = 1;
  sound_unavailable = 0;
  sounds_from_drive = false;
  if (!read_sound_config("hmiset.cfg")) {
    sound_unavailable = 1;
    sound_on = 0;
  } else if (open_digital_driver(digital_device_id) != 0) {
    sound_unavailable = 1;
    sound_on = 0;
  }
  int handle = 0;
  snd_event_register(tick_rate_hz, timer_tick, &handle);
}

void shutdown_sound() {
  // Nothing is closed when the settings or the driver failed at start-up.
  if (!sound_unavailable) close_digital_driver();
}

int play_sound(const char* file_name) {
  if (!sound_on) return 0;
  stop_current_sample();
  // Once a file has been found only in SOUNDS, the search order flips: "boom.raw" is then tried as
  // SOUNDS/boom.raw first and in the game directory second.
  std::string first = sounds_from_drive ? in_sound_directory(file_name) : std::string(file_name);
  std::string second = sounds_from_drive ? std::string(file_name) : in_sound_directory(file_name);
  if (!load_sample(first)) {
    // When both files are missing nothing plays, and the -1 left by stop_current_sample is
    // returned.
    if (!load_sample(second)) return current_channel;
    if (!sounds_from_drive) sounds_from_drive = true;
  }
  current_channel = snd_sample_start(driver_handle, &current_sample);
  return current_channel;
}

void toggle_sound() {
  if (sound_unavailable) {
    show_message_box("No sound is available; check the sound settings in hmiset.cfg");
    return;
  }
  sound_on = !sound_on;
  show_message_box(sound_on ? "Sound On" : "Sound Off");
}

void beep(int frequency, int duration_ms) {
  speaker_tone(frequency);
  delay_ms(duration_ms);
  speaker_silence();
}

// A 200 Hz tone for 100 ms, blocking for its whole length.
void refusal_beep() { beep(200, 100); }
