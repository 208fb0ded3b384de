// Minor allies activated this turn set up, then every nation of the phasing
// side chooses its front options.
#pragma once

void setup_new_minor_allies();
// The front-options dialog of the phasing side's nations, after the set-up
// of its new minor allies.
void open_front_options();
