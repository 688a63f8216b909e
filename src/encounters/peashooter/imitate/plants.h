// The plants that the Peashooter imitates: the Sunflower, his three brothers and himself.
#pragma once

/// He steps aside, and she becomes the second target.
void call_sunflower();
/// She vanishes, and he steps back.
void dismiss_sunflower();

/// They take all three targets, and he and the damage marker are hidden.
void call_brothers();
void dismiss_brothers();
/// Flashes the gatling brother's pipes.
void flash_gatling();

/// Stands a copy of himself above the box at each of two places.
void call_doubles(double left_x, double right_x);
void dismiss_doubles();

/// The view follows the soul up the shaft, past two columns of his copies.
void start_climb();
/// Brings the view home, also when the soul has held back and never reached the top.
void end_climb();
