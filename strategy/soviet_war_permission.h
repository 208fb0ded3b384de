// The Eastern-front garrison that lets the USSR declare war on Germany.
#pragma once

void check_soviet_dow_permission(int kind);
