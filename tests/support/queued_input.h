// The synthetic input the computer player queued, as text for comparisons.
#pragma once

#include <string>
#include <vector>

// The queue as text, emptied: "key d", "click 161,411", "hex 3,4", "pick 2".
std::vector<std::string> take_queue();
// The same text, the queue left as it stands.
std::vector<std::string> queued_events();
