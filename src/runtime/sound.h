// Sound and music. Every operation names a sound, and acts on all its playing copies.
#pragma once

#include <string_view>

/// What the asset build records of a sound.
struct SoundInfo {
  const char* name;
  const char* file;  // within the data folder
  double seconds;
};

/// Names a sound, or none; nothing happens to none.
struct Sound {
  int index = -1;

  explicit operator bool() const { return index >= 0; }
  friend bool operator==(Sound, Sound) = default;
};

/// An OGG file of the data folder, such as "music/theme.ogg", as a sound.
Sound load_sound(std::string_view file);

void play_sound(Sound sound);
void loop_sound(Sound sound);
void stop_sound(Sound sound);
void stop_all_sounds();
void pause_sound(Sound sound);
void resume_sound(Sound sound);

/// True from the frame it is started until it is stopped or ends, and while it is paused.
bool sound_playing(Sound sound);

/// Seconds into the oldest playing copy; 0 when there is none.
double sound_position(Sound sound);
void set_sound_position(Sound sound, double seconds);

/// Gain and pitch belong to the sound: they start at 1 and hold for its later copies too.
double sound_gain(Sound sound);
void set_sound_gain(Sound sound, double gain);

/// A pitch of 0 reads back as 0 and plays at normal speed.
double sound_pitch(Sound sound);
void set_sound_pitch(Sound sound, double pitch);
