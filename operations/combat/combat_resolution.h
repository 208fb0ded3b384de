// The resolution of a ground attack on the combat record's target: the
// strengths of both sides, the roll on the combat results table, the
// exchange and the counter-attacks that follow some results.
#pragma once

// Resolves the attack set up in the combat record; 1 when the defender was
// eliminated and the hex may be taken, else 0 (also when an exchange leaves
// factors to remove: the record then says who owes how many).
int resolve_ground_combat();
// One counter-attack roll by the roller (1 the attacker, 2 the defender)
// for result code 4..7, with its consequences; the result code read from
// the roller's side. capture becomes 1 when the defender is gone.
int resolve_counterattack(int roller, int code, int& capture);

// The airborne units dropped on the hex join the attack.
void add_dropped_airborne_to_attack(int x, int y);
// An attack confirms the declarations of war made this turn between the
// attackers' nations and those of the units they attack.
void clear_dow_pending_around(int x, int y);
void clear_dow_pending_between(int x1, int y1, int x2, int y2);

// One of the four explosions, picked at random (the pick is drawn whether
// or not sound is on).
void play_explosion_sound();
