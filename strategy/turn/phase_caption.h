// The caption of the phase-name window set by a step itself.
#pragma once

void show_phase_name(const char* name);
