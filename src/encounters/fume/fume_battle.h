/*
 * Gives other code the one call that builds this battle.
 */
#pragma once

void build_fume_ne_battle();
