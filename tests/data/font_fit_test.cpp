// Texts fit where the screens draw them, measured in the generated fonts:
// button labels inside their buttons, phase captions in the caption strip,
// the victory conditions in their column and rule messages on the message
// line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/data/font_metrics.h"
#include "tests/data/text_files.h"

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

TEST(FontFit, PhaseCaptionsFitTheCaptionStrip) {
  // The strip is x 499..636; captions are centred on 567.
  for (const std::string& caption : read_whole_lines("phasenam.txt"))
    EXPECT_LE(generated_text_width("small11.fgf", caption), 136) << caption;
}

TEST(FontFit, VictoryConditionsFitTheirColumn) {
  // Lines start at x 15; the divider stands at x 235.
  for (const std::string& line : read_whole_lines("vic_cond.txt")) {
    if (!line.empty() && line[0] >= '2' && line[0] <= '8') continue;  // a block's opening line is not shown
    EXPECT_LE(generated_text_width("block05.fgf", line), 219) << line;
  }
}

TEST(FontFit, RuleMessagesAndPromptsFitTheMessageLine) {
  // The message line's text starts at x 20 and the screen ends at 639.
  for (const char* file : {"error.txt", "mess.txt"})
    for (const std::string& line : read_whole_lines(file))
      EXPECT_LE(generated_text_width("clasic12.fgf", line), 619) << file << ": " << line;
}

}  // namespace
