// The stretches of the game that can be played on their own, as both choosers offer them.
#pragma once

/// In the order of spr_battle_chooser's frames.
enum class Card { bowling, sunflower, fume, zompot, marigold, cactus, peashooter, ending };
inline constexpr int card_count = 8;

/// Gives the player the card's LV, equipment, items and route, sets room_ to where it begins, and
/// saves. The zompot and ending cards have no such preset.
void save_replay_preset(Card card);
