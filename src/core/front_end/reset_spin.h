#pragma once

#include "runtime/sound.h"

/// How a title falls apart on Reset: the view spins as the music winds up, the track sticks, and
/// static cuts in.
class ResetSpin {
 public:
  static constexpr int static_frames = 20;

  explicit ResetSpin(Sound track) : track_(track) {}

  /// Runs one frame. True in the one frame in which the static starts.
  bool step();

 private:
  enum class Stage { spinning, stuck, over };

  void spin();
  void stutter();
  void cut();

  Sound track_;
  Stage stage_ = Stage::spinning;
  double position = 0;  // where the track sticks, in seconds
  int noise_cnt = 0;    // frames it has stuck
};
