/*
 * Shows a side's ranked objectives in up to four message boxes: a heading, then ten lines each
 * (twelve in the last). Each line counts the precedence down from the side's priority count, finds
 * the priority entry holding that precedence and prints "Conquer" or "Defend" with its name. Debug
 * functions for each side call this with their side code and name.
 */
#include "ai_planner/goal_reports.h"

#include <cstdio>

#include "ai_operations/objective_names.h"
#include "ai_planner/priorities.h"
#include "model/codes.h"
#include "ui/dialogs.h"

namespace {

void show_long_term_goals(int side, const char* side_name) {
  const priority_rec* t = side == SIDE_ALLIES ? allied_priorities : axis_priorities;
  const int count = side == SIDE_ALLIES ? allied_priority_count : axis_priority_count;
  static const char* const headings[4] = {"The top ten %s priorities are:", "The second ten %s priorities are:",
                                          "The third ten %s priorities are:", "The remaining %s priorities are:"};
  // Box 0 is always shown and box b only when more than 10*b priorities exist. With count 25,
  // boxes 0, 1 and 2 show and box 3 does not.
  for (int box = 0; box < 4 && (box == 0 || count > 10 * box); ++box) {
    const int lines = box == 3 ? 12 : 10;
    char text[13][48] = {};
    const char* shown[13];
    std::snprintf(text[0], sizeof text[0], headings[box], side_name);
    for (int i = 0; i < lines; ++i) {
      // Lines run from the highest precedence down: count 25 gives 25 on the first line of box 0.
      // Once precedence drops below 1 the line stays blank, because the text array starts zeroed.
      const int precedence = count - (10 * box + i);
      // Entry 0 is never read. If two entries share a precedence, the later k overwrites the line.
      for (int k = 1; precedence >= 1 && k < PRIORITY_ENTRIES; ++k)
        if (t[k].precedence == precedence)
          std::snprintf(text[i + 1], sizeof text[i + 1], "%s %s", t[k].kind == PRIORITY_CONQUER ? "Conquer" : "Defend",
                        ai_names[k]);
    }
    for (int i = 0; i <= lines; ++i) shown[i] = text[i];
    show_short_message_box(shown, lines + 1);
  }
}

}  // namespace

void show_allied_long_term_goals() { show_long_term_goals(SIDE_ALLIES, "Allied"); }
void show_axis_long_term_goals() { show_long_term_goals(SIDE_AXIS, "Axis"); }
