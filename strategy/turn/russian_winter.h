// The Russian Winter of a game turn.
#pragma once

// Russian Winter rules hold this game turn; the notice says so.
void announce_russian_winter();
