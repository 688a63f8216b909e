/*
 * Gives callers the one entry point that builds this battle.
 */
#pragma once

void build_cactus_ge_battle();
