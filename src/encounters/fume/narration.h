#pragma once

#include "runtime/kind.h"

/// The words that open the battle. They move on by themselves, and Fume speaks 700 frames after
/// the first whether or not the last has gone.
class obj_fume_shroom_tip : public Kind<obj_fume_shroom_tip> {
  enum Alarm { tell, clear };

  void on_create() override;
  void on_alarm(int which) override;
  void tell_next();

  std::size_t sentence_cnt = 0;
};
