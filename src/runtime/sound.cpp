/*
 * Passes each call on to the engine's mixer and keeps no state here; a Sound carries no more than
 * an index, so it can be copied freely.
 */
#include "runtime/sound.h"

#include "runtime/engine.h"

Sound load_sound(std::string_view file) { return engine().mixer.load(file); }
void play_sound(Sound sound) { engine().mixer.play(sound, false); }
void loop_sound(Sound sound) { engine().mixer.play(sound, true); }
void stop_sound(Sound sound) { engine().mixer.stop(sound); }
void stop_all_sounds() { engine().mixer.stop_all(); }
void pause_sound(Sound sound) { engine().mixer.set_paused(sound, true); }
void resume_sound(Sound sound) { engine().mixer.set_paused(sound, false); }
bool sound_playing(Sound sound) { return engine().mixer.copies(sound) > 0; }
double sound_position(Sound sound) { return engine().mixer.position(sound); }
void set_sound_position(Sound sound, double seconds) { engine().mixer.seek(sound, seconds); }
// The none sound has index -1 and so no track to look up; it answers 1, the gain that sounds start
// with. Pitch does likewise.
double sound_gain(Sound sound) { return sound ? engine().mixer.track(sound).gain : 1; }
void set_sound_gain(Sound sound, double gain) { engine().mixer.set_gain(sound, gain); }
double sound_pitch(Sound sound) { return sound ? engine().mixer.track(sound).pitch : 1; }
void set_sound_pitch(Sound sound, double pitch) { engine().mixer.set_pitch(sound, pitch); }
