#pragma once

#include "runtime/kind.h"

/// Imp's tombstone, which splits as Imp digs out.
class obj_tomb : public Kind<obj_tomb> {
 public:
  void crack_after(int frames) { alarm[crack] = frames; }
  /// Fades in, and then bursts open with a flash and a shake.
  void appear_and_burst();

 private:
  enum Alarm { crack, burst };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
};
