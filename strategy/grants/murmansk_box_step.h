// The Murmansk box step that opens the phasing side's movement: German
// units leave the box when the Murmansk port is lost, the Allies may take
// ASW factors back from Murmansk in Spring, the Axis may move submarine
// factors and, holding the port, move German units between Norway and the
// box. It ends by starting naval movement (directly or through the Done of
// the Murmansk movement).
#pragma once

void murmansk_box_movement();
