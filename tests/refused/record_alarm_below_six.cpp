// refused: alarms_0_to_5_of_an_enemy_record_are_its_act_entries
// A record's own timer may not take the number of an ACT entry.
#include "battle/enemy_record.h"

class obj_fidget : public Kind<obj_fidget, enemy_record> {
#ifdef ACCEPTED
  enum Alarm{twitch = first_own_alarm};
#else
  enum Alarm { twitch };
#endif

  void on_create() override { own_alarm(twitch) = 10; }
};
