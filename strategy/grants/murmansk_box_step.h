// The Murmansk box step that opens the phasing side's movement.
#pragma once

void murmansk_box_movement();
