// The computer player's deployment of a minor country that enters the war
// as an ally of one side, by the side that sets it up.
#pragma once

// Runs the routine of minor nation n for the side (1 Allied, 2 Axis); nations
// 9 and 13 have one routine for both sides.
void ai_deploy_minor(int nation, int side);
