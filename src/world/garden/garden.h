// The garden, where a new game begins.
#pragma once

void build_gate();
void build_flower_pot_meeting();
