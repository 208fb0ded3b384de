// The two fortress groups whose landform the scenarios and the turn switch:
// group A (15,15), (16,16), (16,15); group B (17,12), (16,13), (17,14), (17,15).
#pragma once

void clear_fortress_group_a();
void fortify_group_b();
void clear_fortress_group_b();
