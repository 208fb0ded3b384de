// The two fortress groups whose landform the scenarios and the turn switch:
// group A (15,15), (16,16), (16,15); group B (17,12), (16,13), (17,14), (17,15).
#pragma once

// A captured Fortress becomes Clear until an aborted move gives it back; a
// captured Island Fort becomes an Island for good. Gibraltar (4,26) and
// Malta (19,32) keep their forts; taking Sevastopol (32,21) ends its fortress.
void level_captured_fortress(int x, int y);

void clear_fortress_group_a();
void fortify_group_b();
void clear_fortress_group_b();
