// The computer side's front options and declarations of war, queued as the
// clicks a person would make in the flag bar and the front-options grid.
#pragma once

void allied_queue_war_declarations();
void axis_queue_war_declarations();
// Front options for nation n, whose grid is up.
void allied_queue_front_options(int nation);
void axis_queue_front_options(int nation);
