#pragma once

/// Zompot saves the whole game now, and loads it again in `frames`. The music, HP, heat, cold and
/// the held arrows go on across the jump.
void create_save_attack(int frames);
