// Saving what the kit shows as a PNG picture, for people and tests.
#pragma once

// Writes the visible part of a page (0, the shown page, by default) in the
// palette's colours. false when the file cannot be written.
bool save_screenshot_png(const char* path, int page = 0);
