/*
 * Plays the Reset sequence one frame per step() call, through the stages spinning, stuck and over.
 * From pitch 0 the music climbs 0.2 a frame, so it sticks at 30 after about 150 frames, stutters
 * for 40 more and is then cut off.
 */
#include "core/front_end/reset_spin.h"

#include "core/core.h"
#include "core/effects/noise.h"
#include "core/typewriter.h"

namespace {

constexpr double pitch_step = 0.2;
constexpr double top_pitch = 30;
constexpr int stuck_frames = 40;

}  // namespace

bool ResetSpin::step() {
  if (stage_ == Stage::over) return false;
  if (stage_ == Stage::spinning) {
    spin();
  } else if (noise_cnt < stuck_frames) {
    stutter();
  } else {
    cut();
  }
  return stage_ == Stage::over;
}

void ResetSpin::spin() {
  const double pitch = sound_pitch(track_) + pitch_step;
  // The position is read before the track sticks, because stutter() jumps back to it in each
  // frame.
  if (at_least(pitch, top_pitch)) {
    position = sound_position(track_);
    set_sound_pitch(track_, top_pitch);
    stage_ = Stage::stuck;
  } else {
    set_sound_pitch(track_, pitch);
    view().angle += 5 * pitch;
  }
}

void ResetSpin::stutter() {
  // Each of these garbles whatever text was left unfinished.
  create<menu_text>(320, 240);
  set_sound_position(track_, position);
  ++noise_cnt;
}

void ResetSpin::cut() {
  view().angle = 0;
  destroy_all<menu_text>();
  create_noise(static_frames);
  mm_stop(track_);
  stage_ = Stage::over;
}
