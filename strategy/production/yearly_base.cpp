/*
 * Works out each major's new BRP base and BRPs at the start of a year and shows the figures in a
 * panel, one column per major. yearly_base_calculation first clears every nation's
 * activating_major. It then calls apply_year_base and draw_column for each major in turn.
 * apply_year_base takes off the strategic-warfare loss and applies growth. It adds back any
 * carried debt, then the conquests from collect_conquests and the Soviet-city changes from
 * apply_soviet_cities, and writes the result into nation_table. collect_conquests also stamps each
 * counted nation with the major and may set minor_recapture_state. After a click or key the panel
 * is closed and split_cooperative_conquest runs.
 */
#include "strategy/production/yearly_base.h"

#include <algorithm>
#include <cstdio>

#include "model/files/game_data.h"
#include "model/rules/russia_counts.h"
#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/hex_map.h"
#include "model/state/nations.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "strategy/conquest/scenario_conquests.h"
#include "strategy/conquest/ussr_collapse.h"
#include "strategy/production/year_start.h"
#include "ui/toolkit/bevel_box.h"
#include "ui/toolkit/click_wait.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/screen_buffers.h"

namespace {

// Hex coordinates that apply_soviet_cities tests for control; they are shared by the Soviet loss
// and the Axis gain.
constexpr int LENINGRAD_X = 29, LENINGRAD_Y = 3;
constexpr int MOSCOW_X = 34, MOSCOW_Y = 7;
// Values of minor_recapture_state. State 3 lets the major stored in minor_conqueror count a minor
// it does not occupy. State 1 is written onto a conquered minor that is counted while not in state
// 3.
constexpr int RECAPTURE_BY_CONQUEROR = 3;
constexpr int RECAPTURE_PENDING = 1;

// Clamps to the int16 range before the narrowing cast so the stored value saturates instead of
// wrapping: 40000 becomes 32767 and -40000 becomes -32768.
std::int16_t to_brps(int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }

// Only these three statuses can contribute BRPs; a nation with any other status is never counted.
bool counted_status(int status) {
  return status == STATUS_CONQUERED || status == STATUS_MINOR_ALLY || status == STATUS_INTERVENED;
}

// The BRPs of the nations the major conquered or leads, added to its BRPs.
int collect_conquests(int major, int& brps) {
  // sum is returned for the Conquests line of the column, while the same gains are also added to
  // brps through the reference.
  int sum = 0;
  for (int k = 1; k < NATION_COUNT; k++) {
    if (k == major) continue;
    nation_rec& other = nation_table[k];
    // A conquered nation is skipped when conquest_in_scenario_base holds for it and its occupier,
    // before any status or occupier test.
    if (other.status == STATUS_CONQUERED && conquest_in_scenario_base(k, other.occupier)) continue;
    if (!counted_status(other.status)) continue;
    // A nation counts for its occupier, or for this major when the minor is in state 3 with this
    // major stored as its conqueror.
    bool retaken_for = minor_recapture_state[k] == RECAPTURE_BY_CONQUEROR && minor_conqueror[k] == major;
    if (other.occupier != major && !retaken_for) continue;
    // Minors, with index above LAST_MAJOR, give their whole base; majors give half, rounded down,
    // so a base of 75 gives 37.
    int gain = k > LAST_MAJOR ? other.brp_base : other.brp_base / 2;
    if (k > LAST_MAJOR && other.status == STATUS_CONQUERED && minor_recapture_state[k] != RECAPTURE_BY_CONQUEROR)
      minor_recapture_state[k] = RECAPTURE_PENDING;
    brps += gain;
    sum += gain;
    // Yearly_base_calculation cleared this field, and majors run in order. A nation counted by two
    // majors therefore keeps the later one. sr_paying_major reads this field to find who pays for
    // a minor's SR.
    other.activating_major = static_cast<std::uint8_t>(major);
  }
  return sum;
}

bool held_by_other_than_ussr(int x, int y) { return hex_controller(hex_at(x, y)) != NATION_USSR; }

bool held_without_garrison(int x, int y, int nation) {
  return hex_controller(hex_at(x, y)) == nation && !hex_has_nationless_ground_unit(x, y);
}

// The USSR, while it is an Allied major and not conquered, loses CITY_LOSS_BRPS for each of the
// two cities held by anyone else. Germany and Italy each gain the same for each city they control
// with no nationless ground unit there. f.conquests is changed by the same amount so the column's
// Conquests line shows the net figure.
void apply_soviet_cities(int major, year_base_figures& f, int& brps) {
  const nation_rec& ussr = nation_table[NATION_USSR];
  if (major == NATION_USSR && ussr.setup_order == ORDER_ALLIED_MAJOR && ussr.status != STATUS_CONQUERED) {
    f.leningrad_lost = held_by_other_than_ussr(LENINGRAD_X, LENINGRAD_Y);
    f.moscow_lost = held_by_other_than_ussr(MOSCOW_X, MOSCOW_Y);
    // The bools add as 0 or 1, so losing both cities costs twice CITY_LOSS_BRPS.
    int loss = CITY_LOSS_BRPS * (f.leningrad_lost + f.moscow_lost);
    brps -= loss;
    f.conquests -= loss;
  }
  if (major == NATION_GERMANY || major == NATION_ITALY) {
    int gain = CITY_LOSS_BRPS * (held_without_garrison(LENINGRAD_X, LENINGRAD_Y, major) +
                                 held_without_garrison(MOSCOW_X, MOSCOW_Y, major));
    brps += gain;
    f.conquests += gain;
  }
}

// The column of one major: its flag, then its figures while it stands.
void draw_column(int major, const year_base_figures& f) {
  // Columns are 100 pixels apart: major 1 starts at x 10 and major 6 at x 510.
  const int x = 10 + 100 * (major - 1);
  const int y0 = 115;
  gfx_set_colour(0);
  gfx_fill_rect(x, x + 54, y0, y0 + 39);
  // The flag is drawn only when its image is loaded; the blank rectangle is filled either way.
  if (flag_images[major - 1]) {
    gfx_move_to(x, y0 + 39);
    gfx_put_packed_image(flag_images[major - 1], 28, 40);
  }
  // A conquered major shows only its flag.
  if (nation_table[major].status == STATUS_CONQUERED) return;
  char text[80];
  // Each line prints the shared text buffer, so every snprintf must come right before its line
  // call.
  auto line = [&](int dy, int at_x) {
    gfx_move_to(at_x, y0 + dy);
    draw_text(text);
  };
  std::snprintf(text, sizeof text, "%s", nation_names[major]);
  line(45, x);
  std::snprintf(text, sizeof text, "Previous Base:%d", f.previous_base);
  line(55, x);
  std::snprintf(text, sizeof text, "Current BRPS:%d", f.current_brps);
  line(65, x);
  // The USA before its entry stops after its current BRPs, matching the early return in
  // apply_year_base.
  if (f.before_entry) return;
  std::snprintf(text, sizeof text, "-SW Brp Deficit:%d", f.sw_loss);
  line(75, x);
  // A negative result is the loss the base takes, shown without the growth sum.
  if (f.result >= 0)
    std::snprintf(text, sizeof text, "+%d x %d%% = %d", f.left, f.growth_rate, f.result);
  else
    std::snprintf(text, sizeof text, "%d SW Base losses", f.result);
  line(85, x);
  // Only the USSR's figures can set these flags. The two lines are drawn at x 150, rows 135 and
  // 145, beneath all columns.
  if (f.leningrad_lost) {
    std::snprintf(text, sizeof text, "Due to the Axis control of Leningrad Russia loses 15 BRPS");
    line(135, 150);
  }
  if (f.moscow_lost) {
    std::snprintf(text, sizeof text, "Due to the Axis control of Moscow Russia loses 15 BRPS");
    line(145, 150);
  }
  std::snprintf(text, sizeof text, "+Conquests %d", f.conquests);
  line(95, x);
  std::snprintf(text, sizeof text, "------------------------------");
  line(105, x);
  std::snprintf(text, sizeof text, "Total: %d", f.total);
  line(115, x);
}

}  // namespace

// Worked example with BRPs 100, a loss of 10 and a 30% rate: left is 90 and result is 30*90/100 =
// 27. In early years the BRPs become base+27 and the base is unchanged; later the base grows by 27
// and the BRPs equal the new base. Worked example with BRPs of -20 and a loss of 10: carry is -20
// and left and result are both -10. In later years the base drops by 10 and the BRPs become
// base-10-20, before conquests.
year_base_figures apply_year_base(int major) {
  nation_rec& n = nation_table[major];
  year_base_figures f;
  f.previous_base = n.brp_base;
  f.current_brps = n.brps;
  // The United States grows only from the year after its entry.
  if (major == NATION_USA && turn_number <= 12) {
    // Nothing is written back to nation_table in this case.
    f.before_entry = true;
    f.total = n.brps;
    return f;
  }
  f.sw_loss = sw_brp_losses[major - 1];
  f.growth_rate = n.growth_rate;
  // A treasury in debt is carried past the growth; the year's loss then
  // comes off the base instead.
  int brps = n.brps;
  int carry = 0;
  if (brps < 0) {
    carry = brps;
    f.left = -f.sw_loss;
  } else {
    brps -= f.sw_loss;
    f.left = brps;
  }
  // Growth uses integer division and applies only to a positive remainder; zero or a debt-year
  // loss passes through as the result.
  f.result = f.left > 0 ? f.growth_rate * f.left / 100 : f.left;
  int base = n.brp_base;
  // While turn_number is below 8, growth goes into this year's BRPs only and the stored base is
  // left as it was.
  if (turn_number / 4 < 2) {
    brps = base + f.result;
  } else {
    base += f.result;
    brps = base;
  }
  // The debt is added after growth, so it lowers the new BRPs but never the base.
  brps += carry;
  // collect_conquests must come first: it assigns f.conquests, which apply_soviet_cities then
  // adjusts; the reverse order would overwrite the city change.
  f.conquests = collect_conquests(major, brps);
  apply_soviet_cities(major, f, brps);
  // Only the BRPs are floored at zero; the base can stay negative within the int16 range.
  brps = std::max(brps, 0);
  n.brp_base = to_brps(base);
  n.brps = to_brps(brps);
  // The total is read back after clamping, so it is the value actually stored.
  f.total = n.brps;
  return f;
}

void yearly_base_calculation() {
  gfx_show_mouse(0);
  save_or_restore_screen(0, 0);
  draw_bevel_box(0, 639, 86, 341, 0, 7);
  load_large_font();
  font_select(large_font);
  font_justify(-1, -1);
  gfx_set_colour(0);
  gfx_move_to(135, 105);
  draw_text("Yearly Start Sequence Base Calculations");
  // Clearing every nation's stamp first means each nation names only a major that counted it this
  // year.
  for (int k = 0; k < NATION_COUNT; k++) nation_table[k].activating_major = 0;
  // When the small font is not loaded, the large font stays selected for the columns.
  if (small_font) font_select(small_font);
  font_justify(-1, 1);
  // Majors are applied and drawn one at a time in index order; that order decides which major a
  // shared nation ends up stamped with.
  for (int major = FIRST_MAJOR; major <= LAST_MAJOR; major++) {
    year_base_figures f = apply_year_base(major);
    gfx_set_colour(0);
    draw_column(major, f);
  }
  gfx_show_mouse(1);
  wait_for_click_or_key(true);
  gfx_show_mouse(0);
  save_or_restore_screen(1, 0);
  gfx_show_mouse(1);
  // Runs after the panel is closed, when every major's figures and stamps are in place.
  split_cooperative_conquest();
}
