/*
 * Gives callers the one entry point that builds this battle.
 */
#pragma once

void build_flower_pot_battle();
