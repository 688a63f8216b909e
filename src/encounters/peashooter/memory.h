#pragma once

#include "runtime/kind.h"

/// Between the phases: the screen trembles, the dead rise beside the Peashooter and the view
/// closes in on him. It keeps time with the second track, and ends by starting his attack.
class memory_sequence : public Kind<memory_sequence> {
 public:
  /// Starts the second phase and its track.
  void begin();

 private:
  enum Alarm { next_stage, zoom };
  enum Stage { tremble, sunflower, brothers, imitater };

  void on_alarm(int which) override;
  void on_step() override;
  void play_stage();
  void zoom_in();
  void finish();

  int wait_level = tremble;  // the stage to come
  int cnt = 0;               // steps of the zoom left
};
