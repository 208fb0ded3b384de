// The names of the computer player's objectives, from "ainames.txt".
#pragma once

void load_ai_names();
