// Labels fit where the screens put them, measured in the generated fonts:
// button labels inside their buttons, the set-up screen's words clear of
// the next word or box on their line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/data/font_metrics.h"

namespace {

struct label_case {
  const char* label;
  int button_width;  // pixels, outline included
};

// Labels are centred; they must stay clear of the outline and the bevel's
// outer line on both sides.
const label_case labels[] = {
    {"Done", 64},     {"Tables", 35},   {"Status", 30},   {"Actions", 35}, {"Exit", 30},   // game screen
    {"Ok", 41},       {"Yes", 41},      {"No", 41},       {"Okay", 36},                    // dialogs
    {"New Game", 72}, {"Load Game", 72}, {"Exit Game", 72},                                // set-up screen
};

TEST(FontFit, ButtonLabelsFitTheirButtons) {
  for (const label_case& c : labels)
    EXPECT_LE(generated_text_width("small11.fgf", c.label), c.button_width - 4) << c.label;
}

struct placed_text {
  const char* text;
  int x;      // where it starts
  int limit;  // the first x it must not reach: the next word, box or edge
};

// The set-up screen (window corner (81, 128)) in its dialog font: the
// scenario picture stands from x 201 and its heading keeps 4 pixels clear
// of it; the level names start at x 331 on a fill that ends at 424.
const placed_text set_up_texts[] = {
    {"Human", 81 + 58, 81 + 124},      {"Computer", 81 + 124, 81 + 224}, {"Manual", 81 + 154, 81 + 204},
    {"File", 81 + 204, 525},           {"Choose Scenario", 81 + 6, 201 - 4},
    {"Campaign", 81 + 48, 201},        {"Computer Level", 81 + 224, 525},
    {"Choose Setup Preference", 81 + 6, 525},
    {"None", 331, 425},     {"Novice", 331, 425},   {"Easy", 331, 425},   {"Normal", 331, 425},
    {"Challenging", 331, 425}, {"Difficult", 331, 425}, {"Expert", 331, 425}, {"Hard", 331, 425},
    {"Master", 331, 425},
};

TEST(FontFit, SetUpScreenWordsStayClearOfTheirNeighbours) {
  for (const placed_text& t : set_up_texts)
    EXPECT_LT(t.x + generated_text_width("message.fgf", t.text), t.limit) << t.text;
}

}  // namespace
