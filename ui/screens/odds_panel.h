// Window 8, the combat odds of the attack being set up.
#pragma once

void create_odds_window();
void draw_odds_panel(int window_id, int x0, int y0);
// The panel's two lines for the strengths (defence 0 reads as the best column).
void draw_odds_lines(int attack, int defence);
