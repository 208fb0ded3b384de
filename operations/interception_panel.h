// The naval interception panel in the hex information window.
#pragma once

void draw_interception_panel();
// True while a naval interception is being designed (the panel is up).
bool interception_being_designed();
