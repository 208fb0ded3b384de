// Wars spreading along alliances when a nation declares war.
#pragma once

// After a declares war on b: the nations fighting b become a's allies, and
// a's and b's allies join the war. The USSR declaring on Germany first
// brings Poland in as Britain's minor ally (the USSR's once Britain has
// fallen).
void apply_war_alliances(int a, int b);
// Nation x enters every war its new ally y fights, and y every war of x.
void join_alliance_wars(int x, int y);
