/*
 * Loads the turn indicator of a nation: 199 stands for the phasing side and resolves to that
 * side's banner nation. Majors from France to Italy use the six named files in table order, any
 * other nation below NATION_COUNT uses neut followed by its number, and any other value loads
 * nothing.
 */
#include "ui/screens/nation_banner.h"

#include <cstdio>

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/nations.h"
#include "ui/screens/calendar_window.h"

void show_nation_banner(int nation) {
  if (nation == SIDE_BANNER) nation = side_banner_nation(phasing_side);
  // Each major flies its own banner; every other nation its flag.
  static const char* const major_banners[] = {"allies3.tur", "allies1.tur", "allies2.tur",
                                              "allies4.tur", "axis.tur",    "axis2.tur"};
  char name[24];
  if (nation >= NATION_FRANCE && nation <= NATION_ITALY)
    std::snprintf(name, sizeof name, "%s", major_banners[nation - NATION_FRANCE]);
  else if (nation > NATION_ITALY && nation < NATION_COUNT)
    std::snprintf(name, sizeof name, "neut%d.tur", nation);
  else
    return;
  load_turn_indicator(name);
}
