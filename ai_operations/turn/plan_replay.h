// The planned declarations and front options, replayed through the flag
// bar and the front-options grid as a person would click them.
#pragma once

void allied_queue_war_declarations();
void axis_queue_war_declarations();
// Front options for nation n, whose grid is up.
void allied_queue_front_options(int nation);
void axis_queue_front_options(int nation);
