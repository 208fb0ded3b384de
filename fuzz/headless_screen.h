// The fuzz targets that draw what they read do so on the headless host's
// screen, opened once in the video mode they draw in.
#pragma once

#include <cstdlib>

#include "platform/gfx.h"

inline void open_headless_screen_once(int video_mode) {
  static const bool opened = [video_mode] {
    setenv("MORVANE_HOST", "headless", 1);
    gfx_set_video_mode(video_mode);
    return true;
  }();
  (void)opened;
}
