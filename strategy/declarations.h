// Declarations of war.
#pragma once

// A click on a country to declare war on.
void declare_war_click(int x, int y, int mouse_button);
