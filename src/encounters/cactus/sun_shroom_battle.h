/*
 * Gives callers the one entry point that builds this battle.
 */
#pragma once

void build_sun_shroom_battle();
