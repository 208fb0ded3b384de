#include "model/saved_games.h"

#include "ui/messages.h"

// not built yet: games are neither saved nor loaded.
void save_game() {}
void load_game(const char*) { abort_with_message("Saved games cannot be loaded yet."); }
void restore_minor_control() {}
