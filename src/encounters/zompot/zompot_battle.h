#pragma once

void build_omg_flower_pot_battle();
