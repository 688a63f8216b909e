#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/platform.h"
#include "runtime/sound.h"

/// Keeps account of what is playing. Music follows the sound card when there is one; without one,
/// and for effects always, time passes by the frame.
class Mixer {
 public:
  struct Track {
    std::string file;
    double seconds = 0;
    bool music = false;
    double gain = 1;
    double pitch = 1;
  };
  /// One playing copy of a sound.
  struct Voice {
    long id;
    Sound sound;
    bool looped = false;
    bool paused = false;
    double position = 0;
  };
  struct Memory {
    std::vector<Track> tracks;
    std::vector<Voice> voices;  // oldest first
  };

  Mixer(std::span<const SoundInfo> catalog, std::string data_folder);

  /// Plays through `card` from now on, or silently when it is null. What is playing goes on.
  void attach(SoundCard* card);
  void begin_frame();
  /// Stops everything and puts every gain and pitch back.
  void reset();

  Sound load(std::string_view file);
  const Track& track(Sound sound) const { return now_.tracks.at(sound.index); }
  void play(Sound sound, bool looped);
  void stop(Sound sound);
  void stop_all();
  int copies(Sound sound) const;
  double position(Sound sound) const;
  void seek(Sound sound, double seconds);
  void set_paused(Sound sound, bool paused);
  void set_gain(Sound sound, double gain);
  void set_pitch(Sound sound, double pitch);

  const Memory& memory() const { return now_; }
  void return_to(const Memory& memory);

 private:
  void add_track(std::string_view file, double seconds);
  void make_audible(const Voice& voice);
  /// False once the voice has ended.
  bool advance(Voice& voice);
  template <class Action>
  void for_playbacks(Sound sound, Action action);

  std::string data_folder_;
  Memory now_;
  SoundCard* card_ = nullptr;
  std::map<long, std::unique_ptr<Playback>> playbacks_;  // by voice
  long last_id_ = 0;
};
