#pragma once

/// The steps of a new game's story: the values of `plot`.
namespace plots {
inline constexpr int new_game = 0;
inline constexpr int rescued = 1;      // Plantern has driven the Flower Pot off
inline constexpr int tips_given = 2;   // he waits by the levers
inline constexpr int square_open = 3;  // the levers' puzzle is solved
}  // namespace plots
