/*
 * Builds the two rooms, her entrance and her battle proper.
 */
#pragma once

void build_marigold_appear();
void build_marigold_pe_battle();
