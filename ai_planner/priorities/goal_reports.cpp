/*
 * Builds debug message boxes from a side's priority table. objectives_by_precedence fills
 * positions 1..count with objectives, top first. show_priority_report splits those positions into
 * up to four boxes and calls a caller-supplied line function for each filled line; the long-term
 * goal reports use a Conquer or Defend line. The immediate-goal report shows one box per priority
 * whose posture is 1..4, then a box of entry 0's factors as stray units.
 */
#include "ai_planner/priorities/goal_reports.h"

#include <cstdio>

#include "ai_planner/assignment/candidate_list.h"
#include "ai_planner/plans/planner_calls.h"
#include "ai_planner/priorities/priorities.h"
#include "model/rules/objective_names.h"
#include "model/state/codes.h"

void show_priority_report(int side, const char* const headings[4], priority_report_line line, const void* data) {
  const priority_rec* t = priority_table(side);
  int positions[43];
  const int count = objectives_by_precedence(side, positions);
  const char* side_name = side == SIDE_ALLIES ? "Allied" : "Axis";
  // Box 0 always shows; box b shows only when the count exceeds 10 × b. A count of 23 gives boxes
  // 0, 1 and 2 (23 > 20) but not box 3 (23 ≤ 30). Box 3 holds the 12 positions 31..42.
  for (int box = 0; box < 4 && (box == 0 || count > 10 * box); ++box) {
    const int lines = box == 3 ? 12 : 10;
    // Zero-filled, so any line the callback does not write shows as an empty string.
    char text[13][200] = {};
    const char* shown[13];
    // The heading is itself the format, with the side's name at its %s.
    std::snprintf(text[0], sizeof text[0], headings[box], side_name);
    for (int i = 0; i < lines; ++i) {
      const int p = 10 * box + i + 1;
      // Positions past the count map to 0 and get no line written.
      const int k = p <= count ? positions[p] : 0;
      if (k > 0) line(k, t[k].kind, text[i + 1], sizeof text[i + 1], data);
    }
    // Each box carries the heading plus all its lines, so lines + 1 entries are passed.
    for (int i = 0; i <= lines; ++i) shown[i] = text[i];
    planner_calls.show_short_message_box(shown, lines + 1);
  }
}

namespace {

void goal_line(int k, int kind, char* out, std::size_t size, const void*) {
  // Any kind other than PRIORITY_CONQUER shows as Defend.
  std::snprintf(out, size, "%s %s", kind == PRIORITY_CONQUER ? "Conquer" : "Defend", ai_names[k]);
}

const char* const goal_headings[4] = {"The top ten %s priorities are:", "The second ten %s priorities are:",
                                      "The third ten %s priorities are:", "The remaining %s priorities are:"};

}  // namespace

void show_allied_long_term_goals() { show_priority_report(SIDE_ALLIES, goal_headings, goal_line, nullptr); }
void show_axis_long_term_goals() { show_priority_report(SIDE_AXIS, goal_headings, goal_line, nullptr); }

namespace {

void factor_lines(const priority_rec& p, char text[][48]) {
  std::snprintf(text[0], 48, "%i Infantry factors", p.infantry_factors);
  std::snprintf(text[1], 48, "%i Armor factors", p.armor_factors);
  std::snprintf(text[2], 48, "%i Air factors", p.air_factors);
  std::snprintf(text[3], 48, "%i Naval factors", p.naval_factors);
  std::snprintf(text[4], 48, "%i Airborne factors", p.airborne_factors);
  std::snprintf(text[5], 48, "%i Replacement factors", p.replacement_factors);
}

void show_immediate_goals(int side) {
  static const char* const postures[5] = {
      "", "Your are conducting a MINIMUM DEFENSE with the following forces:",
      "Your are conducting a NORMAL DEFENSE with the following forces:",
      "Your are conducting a NORMAL ATTACK with the following forces:",
      "Your are conducting a BEST ATTACK with the following forces:"};
  const priority_rec* t = priority_table(side);
  int positions[43];
  const int count = objectives_by_precedence(side, positions);
  int shown_goals = 0;
  for (int p = 1; p <= count; ++p) {
    const int k = positions[p];
    // Only postures 1..4 are reported, which also keeps the postures index in range.
    if (k == 0 || t[k].posture < 1 || t[k].posture > 4) continue;
    char heading[48], goal[48], factors[6][48];
    // Goals are numbered by how many were shown, not by their position.
    std::snprintf(heading, sizeof heading, "Your number %i immediate goal is:", ++shown_goals);
    goal_line(k, t[k].kind, goal, sizeof goal, nullptr);
    factor_lines(t[k], factors);
    const char* lines[9] = {heading, goal, postures[t[k].posture], factors[0], factors[1],
                            factors[2], factors[3], factors[4], factors[5]};
    planner_calls.show_short_message_box(lines, 9);
  }
  char factors[6][48];
  // The stray-unit box is always shown, even when no goal had a posture.
  factor_lines(t[0], factors);
  const char* lines[7] = {"The following are stray units:", factors[0], factors[1], factors[2],
                          factors[3], factors[4], factors[5]};
  planner_calls.show_short_message_box(lines, 7);
}

}  // namespace

void show_allied_immediate_goals() { show_immediate_goals(SIDE_ALLIES); }
void show_axis_immediate_goals() { show_immediate_goals(SIDE_AXIS); }
