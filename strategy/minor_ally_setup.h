// Minor allies activated this turn set up, then every nation of the phasing
// side chooses its front options.
#pragma once

void setup_new_minor_allies();
