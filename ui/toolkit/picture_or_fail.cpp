/*
 * Shows a PCX picture or stops the game: a gfx_show_pcx result of 1 is fatal error 10, and any
 * other nonzero result aborts with a message.
 */
#include "ui/toolkit/picture_or_fail.h"

#include <string>

#include "model/files/fatal_errors.h"
#include "platform/gfx.h"

void show_pcx_or_fail(const char* file_name, int flags) {
  const int shown = gfx_show_pcx(file_name, flags);
  if (shown == 0) return;
  if (shown == 1) fatal_error3(10, file_name, "", "");
  abort_with_message((std::string("The file ") + file_name + " is damaged or too short.").c_str());
}
