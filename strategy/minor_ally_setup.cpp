#include "strategy/minor_ally_setup.h"

#include "model/ally_order.h"
#include "model/codes.h"
#include "model/mode_machine.h"

// not built yet: no minor ally sets up and every front option stays as it
// is; movement follows at once.
void setup_new_minor_allies() {
  set_mode(MODE_ALLY_ORDER, SUB_ALLY_ORDER);
  start_movement();
}

// not built yet: no front option is chosen; movement follows at once.
void open_front_options() {
  set_mode(MODE_ALLY_ORDER, SUB_ALLY_ORDER);
  start_movement();
}
