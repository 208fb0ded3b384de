/*
 * Holds one ranking text per preset and turns it into a side's priority table. Each entry in a
 * text is a kind letter, an objective number and an optional "*", and its place in the text fixes
 * its precedence. A text can be read back as it stands or applied. Applying writes precedence for
 * each listed objective, sets Conquer and the first-sweep flag only where the entry asks for them,
 * and sets the side's priority count. Objectives not listed are not touched, so the table is
 * expected to be cleared before a preset is applied.
 */
#include "ai_planner/priorities/priority_presets.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ai_planner/priorities/priorities.h"
#include "model/state/codes.h"

namespace {

// Presets index this array directly, so the texts must stay in the enum's order.
const char* const preset_texts[PRIORITY_PRESET_COUNT] = {
    "D1* D2* C39* C16* C10* D36* C30* D41* D42* D3* D4* D25* D34 D31 D32 D28 D37 D38 D33 D23",
    "D4* D41* D42* D3* D1* D2* D25* C30* C39* C10* C16* D36* D34 D31 D32 D28 D37 D38 D33 D23",
    "D15* C39* C16* C10* C12* C8* C5* D1* D4* D41* D42* D3* D2* D25* C30* D36* C6* D19* D17* D34 D26 C40 D38 D37 "
    "D28 D31 D32 D18 D20 D11 D9 D7 D13 D21 D22 D23 D33 C35 D24 D27",
    "C30* D17* D19* C6* D36* D1* C39* D15* D4* C16* C12* C8* D20* D41* C10* C5* D11* D42* C3* D2* D25* C40 D18 D7 "
    "D9 D13 D26 D21 D22 D24 D34 D38 D37 D28 D31 D32 D33 D23 C35 D27",
    "D1* C6* C39* D15* C5* D17* D19* D11* C16* D20* C10* C12* C8* D4* D41* D2* D25* C30* D36* C40 D18 D7 D9 D13 "
    "D26 D21 D22 D24 D34 D38 D37 D28 D31 D32 D33 D23 C35 D27",
    "C15* C9* C21* C7* C13* C1* D10* D16* D5* D6* C30* D35",
    "C20* C15* C9* C21* C7* C13* C1* D10* D16* D5* D6* C30* D35",
    "D1* C39* C4* C30* C31 C32 C34 C26 D5* D6* D10* D16* D12* D8* D40* C23 D33 D28 D37 D38 D15 D7 D13 D9 D35 D21",
    "C2* C30* C31 C32 C34 C23 D33 D28 D37 D38 D5* D6* D1 D10* D16* D40* D15 D7 D13 D9 D35 D21",
    "D6* D1* C4* D39* D15* D5* D16* D40* D12* D10* D20* C30* D7 D11 D8* D9 D13 D35 D21 D28 D37 D38",
    "C15* C39* C3* C41* C42* C4* D5* D6* C1* C30* C36* D16* D12 C7 C20 C34 C11 D40* C25* D10* D8 D13 D9 C26 C31 "
    "C32 D33 D28 D37 D38 D21 D35 C23",
    "D39* D15* D5* D1* D6* D41* D42* D40* C30* D36* D16* D25* D10* D12* D8* D2* D20* D11 D7 D4 D13 D9 D34 D21 D35 "
    "D31 D32 D33 D28 D37 D38 D26 D23",
    "C20* C39* C4* C30* D1* C31 C32 C34 C26 C23 D33 D6* D16* D5* D10* D40* D28 D37 D38 D15 D12 D8 D9 D7 D13 D21 "
    "D35",
};

}  // namespace

// There is no range check, so preset must be below PRIORITY_PRESET_COUNT.
const char* priority_preset_text(priority_preset preset) { return preset_texts[preset]; }

void apply_priority_preset(int side, priority_preset preset) {
  std::vector<std::string> entries;
  // Adjacent literals are joined with no separator, so each split text relies on the trailing
  // space before its closing quote to keep two entries apart.
  std::istringstream in(preset_texts[preset]);
  for (std::string word; in >> word;) entries.push_back(word);
  priority_rec* table = side == SIDE_ALLIES ? allied_priorities : axis_priorities;
  const int count = static_cast<int>(entries.size());
  for (int i = 0; i < count; ++i) {
    const std::string& e = entries[i];
    // atoi starts after the letter and stops at a "*", so "D41*" lands on entry 41. Nothing checks
    // the number against the table's size.
    priority_rec& r = table[std::atoi(e.c_str() + 1)];
    // Precedence counts down from the entry count: in a 20-entry text the first entry gets 20 and
    // the last gets 1, so a larger precedence ranks higher.
    r.precedence = count - i;
    // A "D" entry sets no kind and a plain entry sets no flag, so both keep whatever the table
    // already holds.
    if (e[0] == 'C') r.kind = PRIORITY_CONQUER;
    if (e.back() == '*') r.first_sweep = 1;
  }
  (side == SIDE_ALLIES ? allied_priority_count : axis_priority_count) = count;
}
