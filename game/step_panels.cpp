// Window 4 draws the panels of the steps and hands them their clicks from the
// start of the program.
#include "operations/naval/interception_panel.h"
#include "strategy/diplomacy/declaration_panel.h"
#include "strategy/grants/grant_panel.h"
#include "strategy/production/build_panel.h"
#include "strategy/strategic_warfare/sw_purchase_panel.h"
#include "ui/screens/hex_info_window.h"

namespace {

struct show_the_step_panels {
  show_the_step_panels() {
    step_panels = {draw_build_panel,    build_panel_click, draw_dow_flag_bar,       dow_flag_bar_click,
                   draw_grant_flag_bar, grant_map_click,   draw_interception_panel, draw_sw_purchase};
  }
} showing;

}  // namespace
