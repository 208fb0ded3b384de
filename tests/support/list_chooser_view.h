// The list chooser as a player sees it: whether it is up, its entries and
// title, and a click on an entry.
#pragma once

#include <string>
#include <vector>

bool list_up();
// The labels of the entries shown, Done left out; empty when no list is up.
std::vector<std::string> list_entries();
// Clicks the entry with that label, as a person would; a test failure when
// the list shows none.
void click_entry(const std::string& label);
// The list's title, read off the screen.
bool list_title_shows(const char* title);
