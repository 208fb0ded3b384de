/*
 * Asks whether to leave a game that is not saved. On yes it calls the hook, restores the start-up
 * video mode, frees the data, prints a line and exits. exit_question_up is 1 while the question is
 * up, so the event loop holds queued input and reads the mouse instead.
 */
#include "ui/toolkit/exit_question.h"
#include "ui/toolkit/screen_teardown.h"

#include <cstdio>

#include "model/files/game_data.h"
#include "model/state/game_state.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/screen_buffers.h"

int exit_question_up = 0;

namespace {
void (*exit_confirmed_hook)() = nullptr;
}

void set_exit_confirmed_hook(void (*on_yes)()) { exit_confirmed_hook = on_yes; }

bool confirm_exit_unsaved() {
  const char* question[] = {"If you exit now, the game will not be saved. Do you wish to exit?"};
  if (!ask_yes_no(question, 1)) return false;
  if (exit_confirmed_hook) exit_confirmed_hook();
  gfx_set_video_mode(start_video_mode);
  free_game_and_screen_data();
  free_work_buffers();
  std::fputs("Exiting Morvane...\n", stdout);
  std::fflush(stdout);
  dos_exit(-1);
}

void ask_exit_question() {
  exit_question_up = 1;
  gfx_show_mouse(0);
  confirm_exit_unsaved();
  exit_question_up = 0;
}
