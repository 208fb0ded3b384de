#include "strategy/grants/murmansk_convoy.h"

#include <cstdio>

#include "model/map/stacking.h"
#include "model/rules/elimination.h"
#include "model/rules/factor_sums.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/grants_work.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/random.h"
#include "model/state/units.h"
#include "operations/naval/naval_air_combat.h"
#include "strategy/production/year_factor.h"
#include "ui/map/map_view.h"
#include "ui/toolkit/answer_keys.h"
#include "ui/toolkit/dialogs.h"

namespace {

struct convoy_forces {
  stack_rec* air = nullptr;     // German aircraft of the Murmansk box
  stack_rec* naval = nullptr;   // German fleets of the Murmansk box
  stack_rec* convoy = nullptr;  // the escorts
};

// The boxes stand empty while the convoy sails; every unit is in one of
// these lists until it comes back or is eliminated from its list.
convoy_forces take_forces_out() {
  convoy_forces f;
  stack_rec*& box = hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units;
  while (stack_rec* u = pop_unit(box)) push_unit(u->kind == KIND_AIR ? f.air : f.naval, u);
  f.convoy = hex_at(CONVOY_BOX_X, CONVOY_BOX_Y).units;
  hex_at(CONVOY_BOX_X, CONVOY_BOX_Y).units = nullptr;
  return f;
}

void append(stack_rec*& list, stack_rec* tail) {
  stack_rec** end = &list;
  while (*end) end = &(*end)->next;
  *end = tail;
}

void put_forces_back(convoy_forces& f) {
  hex_at(CONVOY_BOX_X, CONVOY_BOX_Y).units = f.convoy;
  stack_rec*& box = hex_at(MURMANSK_BOX_X, MURMANSK_BOX_Y).units;
  append(f.air, f.naval);
  append(f.air, box);
  box = f.air;
  f = convoy_forces{};
  redraw_hex(CONVOY_BOX_X, CONVOY_BOX_Y);
  redraw_hex(MURMANSK_BOX_X, MURMANSK_BOX_Y);
}

// The die at or below which the German fleets sortie, by band.
constexpr int sortie_die[] = {0, 1, 2, 3, 4};

// BRPs a sortie sinks, by band.
int sortie_loss(int band, int brps) {
  switch (band) {
    case 2: return brps / 10;
    case 3: return brps / 5;
    case 4: return static_cast<int>(brps * 0.3);
    default: return 0;
  }
}

bool side_asked_says_yes(int side, const char* question) {
  // A computer-run side takes the fight.
  if (side_is_computer(side)) queue_yes_no_key(1);
  return ask_yes_no(&question, 1) != 0;
}

void offer_naval_combat(convoy_forces& f) {
  int a = roll_die(), b = roll_die();
  bool engage = a >= b ? side_asked_says_yes(SIDE_AXIS, "Axis Fleets Sortie, Does the Axis wish to engage in Naval Combat?")
                       : side_asked_says_yes(SIDE_ALLIES, "Axis Fleets Sortie, Do the Allies wish to engage in Naval Combat?");
  if (engage) resolve_naval_combat(f.naval, f.convoy, 0, 0);
}

// Each German air factor rolls twice: the first die sinks what it beats
// the escorts' surplus by (never less than nothing), the second shoots the
// factor down when the surplus brings it to 6.
int air_attacks(convoy_forces& f, int s, int surplus) {
  int loss = 0, shot_down = 0;
  for (int k = stack_factors(f.air); k > 0; --k) {
    int d1 = roll_die(), d2 = roll_die();
    if (d1 + s - surplus > 0) loss += d1 + s - surplus;
    if (d2 + surplus >= 6) shot_down++;
  }
  if (shot_down) take_air_losses(f.air, shot_down);
  return loss;
}

// The submarines of the box against the Allied ASW there, counted by year.
int submarine_attacks(int s) {
  int asw = times_year_factor(murmansk_asw);
  if (murmansk_subs > asw) {
    murmansk_subs -= asw;
    murmansk_asw = 0;
    return (s + 3) * murmansk_subs;
  }
  murmansk_asw = divided_by_year_factor(asw - murmansk_subs);
  murmansk_subs = 0;
  return 0;
}

void report_arrival(int brps) {
  if (brps > 0) {
    char text[60];
    std::snprintf(text, sizeof text, "%d BRPs arrived in the U.S.S.R.", brps);
    show_message_box(text);
    add_brps(NATION_USSR, brps);
  } else {
    show_message_box("No BRPs made it to Russia");
  }
}

}  // namespace

int band_of_ratio(double ratio) {
  if (ratio < 1.0 / 3.0) return 0;
  if (ratio < 0.5) return 1;
  if (ratio < 1.0) return 2;
  if (ratio < 1.5) return 3;
  return 4;
}

void murmansk_convoy_resolve() {
  grants_work_rec* work = grants_work();
  if (!work) return;
  int brps = work->convoy_brps;
  convoy_forces f = take_forces_out();
  int german = stack_factors(f.naval), escorts = stack_factors(f.convoy);
  int surplus = escorts - (brps - 1) / 20 + 1;
  int band = band_of_ratio(escorts == 0 ? 999999.0 : static_cast<double>(german) / escorts);
  int s = 0;
  if (roll_die() <= sortie_die[band]) {
    brps -= sortie_loss(band, brps);
    if (band >= 2) offer_naval_combat(f);
    surplus = 0;
    s = 1;
  }
  brps -= air_attacks(f, s, surplus);
  brps -= submarine_attacks(s);
  report_arrival(brps);
  work->convoy_brps = 0;
  put_forces_back(f);
}
