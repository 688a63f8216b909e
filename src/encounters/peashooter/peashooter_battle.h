/*
 * Gives callers one argument-free function for building the Peashooter's battle.
 */
#pragma once

void build_peashooter_ge_battle();
