// The computer player's strategic redeployment, by the priority of its
// objectives.
#pragma once

void ai_redeploy_by_priority();
