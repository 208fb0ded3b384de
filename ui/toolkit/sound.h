// Sound effects and the game's 40 Hz clock.
//
// At start-up the sound settings are read from "hmiset.cfg" and the digital
// driver is opened at 11025 samples a second; the 40 Hz tick is registered
// whether or not sound works. play_sound plays a headerless sample file by
// name, cutting off the one before; key S switches sound off and on.
#pragma once

#include <cstdint>

extern int sound_on;           // switched by key S
extern int sound_unavailable;  // 1 when the settings or the driver failed
extern long digital_device_id;

// Where samples are looked for once one was not found in the game directory.
constexpr const char* SOUND_DIRECTORY = "SOUNDS";

void init_sound();
void shutdown_sound();
// 1 when the file, both sections, the DIGITAL keys and MIDI "DevicePort"
// were read and the device id is not above 999999999; else 0.
int read_sound_config(const char* file_name);
// 0 on success, 1 when the driver cannot be opened.
int open_digital_driver(long device_id);
void close_digital_driver();
// Plays the sample file; the kit's channel, or 0 when sound is off.
int play_sound(const char* file_name);
// Key S: switches sound off or on and says so.
void toggle_sound();
// A PC-speaker tone of the frequency (Hz) for the duration (ms).
void beep(int frequency, int duration_ms);
// The low tone of a click or key the rules turn down.
void refusal_beep();
