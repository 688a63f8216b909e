// refused: inaccessible within this context
// A record's kind sets its timers by name only.
#include "battle/enemy_record.h"

class obj_fidget : public Kind<obj_fidget, enemy_record> {
  enum Alarm { twitch = first_own_alarm };

#ifdef ACCEPTED
  void on_create() override { own_alarm(twitch) = 10; }
#else
  void on_create() override { alarm[twitch] = 10; }
#endif
};
