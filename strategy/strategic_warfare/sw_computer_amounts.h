// How many strategic-warfare factors the computer player buys in a year.
#pragma once

// Interceptors for Germany, against a guess at the Allied bombers to come.
int ai_interceptor_amount();
// Germany: interceptors first, submarines with the rest of a tenth of its BRPs.
void ai_axis_sw_amounts(int& subs, int& interceptors);
// Britain and the USA together: ASW against a guess at the German
// submarines, SAC with the rest of a tenth of their BRPs.
void ai_allied_sw_amounts(int& sac, int& asw);
