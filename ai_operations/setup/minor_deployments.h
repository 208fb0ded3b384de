// The computer player's deployment of a minor country that enters the war
// as an ally of one side, by the side that sets it up.
#pragma once

// Runs the routine of minor nation n for the side (1 Allied, 2 Axis); nations
// 9 and 13 have one routine for both sides.
void ai_deploy_minor(int nation, int side);
// The name part of the deployment list nation 17 takes when the side sets
// it up: Gibraltar's holder and the enemy in Portugal or France decide.
const char* minor_17_list(int side);
