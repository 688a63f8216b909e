/*
 * Declares the one call that builds the Sunflower's battle room.
 */
#pragma once

void build_sunflower_ne_battle();
