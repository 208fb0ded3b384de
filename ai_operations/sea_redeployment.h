// The computer player's redeployment by sea and out of the off-map boxes.
#pragma once

void ai_empty_off_map_boxes();
