// Button labels fit inside their buttons, measured in the generated button
// font.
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

}  // namespace
