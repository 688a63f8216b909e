#pragma once

#include "battle/enemy_record.h"

/// His sprite is also his portrait on the bridge.
class obj_sun_shroom_battle : public Kind<obj_sun_shroom_battle, enemy_record> {
 public:
  enum Face { friendly, brave, flinching, stricken, worried, frightened, running };

  /// Gone in 20 frames.
  void run_away();

 private:
  enum Act { check_act, intimidate_act };
  enum Alarm { fade = 11 };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_act(int entry) override;
};

inline obj_sun_shroom_battle& sun_shroom() { return the<obj_sun_shroom_battle>(); }
