// The game's own calls for sound. The sounds themselves are named by group, in "audio/GROUP.h".
#pragma once

#include "runtime/sound.h"

/// Plays once, over any copy that is still playing.
inline void mm_play(Sound sound) { play_sound(sound); }
inline void mm_stop(Sound sound) { stop_sound(sound); }
inline void mm_stop_all() { stop_all_sounds(); }
inline void mm_set_volume(Sound sound, double gain) { set_sound_gain(sound, gain); }
