// The air units that flew ground support over a hex going home, and those
// left over a hex nobody attacked.
#pragma once

// Every air unit on ground support in the hex drops its mission and flies
// back to its origin hex, or to the nearest air base when that hex is now
// the enemy's (eliminated when there is none).
void return_ground_support(int x, int y);
void return_all_ground_support();
// The first air unit on ground support over a hex not friendly to it, with
// the notice that it will be eliminated; the hex is brought into view.
bool find_stray_ground_support(int& x, int& y);
// The same search: with make_target 1 the hex becomes the target of the
// combat record (with the notice), with 0 that one unit is eliminated.
bool remove_stray_ground_support(int make_target);
