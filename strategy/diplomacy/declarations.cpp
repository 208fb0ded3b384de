/*
 * Handles a left click on the map during the declaration step. The declarer must already be chosen
 * from the flag bar, and the target is the owner of the clicked hex, redirected to an occupier or
 * to Germany. check_declaration_of_war reports any refusal, and the player then confirms in a
 * yes/no box. make_declaration pays the BRPs, sets relation bits both ways, spreads the war along
 * alliances and aligns a neutral minor with the other side, updating vichy_state for Vichy. The
 * shared work record is cleared afterwards so the next declarer starts from the flag bar.
 */
#include "strategy/diplomacy/declarations.h"

#include <cstdio>

#include "model/rules/rule_predicates.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "model/state/work_buffer.h"
#include "model/rules/nation_presence.h"
#include "strategy/diplomacy/relation_bits.h"
#include "strategy/diplomacy/war_alliances.h"
#include "strategy/turn/russian_winter.h"
#include "ui/map/map_window.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/sound.h"
#include "ui/toolkit/windows.h"

namespace {

bool is_minor(int nation) { return nation > LAST_MAJOR; }

// War on an occupied country is war on its occupier; war on a minor the
// Axis sets up, while German troops stand in it and the USSR may not yet
// strike, is war on Germany.
int redirected_target(int t) {
  const nation_rec& target = nation_table[t];
  if (target.occupied && target.occupier != 0) t = target.occupier;
  if (is_axis_minor(t) && t != NATION_VICHY && !at_war_both_ways(t, NATION_GERMANY) && ussr_may_dow_germany == 0 &&
      has_german_garrison(t))
    t = NATION_GERMANY;
  return t;
}

bool player_confirms(int d, int t) {
  char question[80];
  std::snprintf(question, sizeof question, "%s declares war on %s ?", nation_names[d], nation_names[t]);
  const char* lines[] = {question};
  // Any nonzero answer counts as yes.
  return ask_yes_no(lines, 1) != 0;
}

void pay_for_declaration(int d, int cost) {
  nation_rec& declarer = nation_table[d];
  declarer.brps = static_cast<std::int16_t>(declarer.brps - cost);
  declarer.brps_spent += cost;
}

// A neutral minor attacked joins the other side and sets up next;
// otherwise the war spreads along both sides' alliances.
void align_target(int d, int t) {
  nation_rec& target = nation_table[t];
  // A neutral minor attacked by the Axis joins the Allies as a new minor. One attacked by the
  // Allies joins the Axis, with Vichy taking ORDER_AXIS_MINOR instead of the new-minor order. The
  // early return skips the alliance spreading below.
  if (is_minor(t) && target.setup_order == ORDER_NEUTRAL) {
    if (phasing_side == SIDE_AXIS)
      target.setup_order = ORDER_ALLIED_MINOR_NEW;
    else
      target.setup_order = t == NATION_VICHY ? ORDER_AXIS_MINOR : ORDER_AXIS_MINOR_NEW;
    return;
  }
  // Turns where turn_number % 4 is 3, such as 7 or 11, trigger the announcement when the USSR
  // declares.
  if (d == NATION_USSR && turn_number % 4 == 3) announce_russian_winter();
  apply_war_alliances(t, d);
  apply_war_alliances(d, t);
}

void make_declaration(declaration_work_rec& work) {
  int d = work.declarer, t = work.target;
  pay_for_declaration(d, work.cost);
  add_relation_bits(d, t, REL_AT_WAR);
  if (is_minor(t)) nation_table[d].relation[t] |= REL_DECLARED;
  if (d == NATION_GERMANY && t == NATION_USSR) {
    play_sound("gwar.raw");
    pause_seconds(3);
  }
  set_message_line("Select the flag of a nation that wishes to declare war");
  // Flags a minor allied to a side when the USSR attacks it before the Germany–USSR war.
  if (d == NATION_USSR && nation_table[t].status == STATUS_MINOR_ALLY && !at_war_both_ways(NATION_USSR, NATION_GERMANY))
    nation_table[t].dow_capture_flag = 1;
  apply_war_alliances(d, t);
  // These are the bits release_minor and undo_alliance_wars test if the declaration is later
  // cancelled.
  if (is_minor(t)) nation_table[t].relation[d] |= REL_DECLARED | REL_BY_ALLIANCE;
  align_target(d, t);
  if (t == NATION_VICHY) vichy_state = VICHY_AT_WAR;
}

}  // namespace

// Returns 0 when nothing went ahead (no work record, no declarer, or refused by the rules) and 1
// when the player answered the question, yes or no.
int declare_war(int x, int y) {
  declaration_work_rec* work = declaration_work();
  if (!work) return 0;
  work->target = redirected_target(work->target);
  if (work->declarer == 0) {
    refusal_beep();
    return 0;
  }
  int owner = hex_owner(hex_at(x, y));
  // An owner outside the nation table becomes 0, which general_refusal turns down silently.
  work->target = redirected_target(owner < NATION_COUNT ? owner : 0);
  if (!check_declaration_of_war(1)) return 0;
  if (!player_confirms(work->declarer, work->target)) return 1;
  make_declaration(*work);
  *work = declaration_work_rec{};
  redraw_window(WIN_HEX_INFO);
  return 1;
}

void declare_war_click(int x, int y, int mouse_button) {
  // Any button other than 1 only selects the hex for viewing.
  if (mouse_button != 1) {
    select_hex(x, y);
    return;
  }
  // After the question is answered, the declarer and target are cleared so the step returns to the
  // flag bar.
  if (declare_war(x, y)) {
    declaration_work_rec* work = declaration_work();
    if (work) work->declarer = work->target = 0;
  }
  redraw_window(WIN_HEX_INFO);
}
