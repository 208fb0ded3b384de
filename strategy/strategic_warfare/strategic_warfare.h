// Strategic warfare, resolved once a year: German submarines against Allied
// ASW and Allied bombers against German interceptors, turned into the BRP
// losses the year's base calculation charges.
#pragma once

constexpr int SUB_LOSS_RATE = 3;
constexpr int SAC_LOSS_RATE = 2;

// German air factors still to be given up to the interceptors.
extern int sw_air_loss_due;

// The factors of Germany's air units on the map.
int german_air_factors_on_map();

void resolve_strategic_warfare();
// A click choosing a German air unit that gives factors up to the interceptors.
void sw_air_loss_click(int x, int y);
