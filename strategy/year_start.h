// The year start: strategic warfare, the new BRP bases and the purchase
// for the new year; then the game turn starts.
#pragma once

void run_year_start();
void open_sw_purchase();
void resolve_strategic_warfare();
// The strategic-redeployment allowances of the new player turn.
void reset_sr_allowances();
