#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/platform.h"

/// The machine's sound card, or null when it has none that opens. Only one card at a time.
std::unique_ptr<SoundCard> open_sound_card();

/// A sound card that mixes into memory, and on which time passes only as it does so.
class Recorder : public SoundCard {
 public:
  static constexpr int rate = 44100;
  static constexpr int channels = 2;

  static std::unique_ptr<Recorder> open();

  /// Adds the next `count` samples of each channel to `recording`, interleaved.
  virtual void record(int count, std::vector<std::int16_t>& recording) = 0;
};
