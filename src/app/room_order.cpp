#include "app/room_order.h"

#include "encounters/sunflower/sunflower_battle.h"
#include "encounters/test_battle/test_battle.h"

std::vector<RoomPlan> room_order() {
  return {
      {"language"},
      {"tale"},
      {"menu"},
      {"gate"},
      {"flower_pot_meeting"},
      {"unsodded_city_gate"},
      {"unsodded_room_1"},
      {"unsodded_room_2"},
      {"unsodded_slot_machine"},
      {"unsodded_wall_nut_bowling"},
      {"fog_bridge"},
      {"roof"},
      {"flower_pot_battle"},
      {"training_jalapeno_battle"},
      {"sunflower_ne_battle", build_sunflower_ne_battle},
      {"fume_ne_battle"},
      {"flower_pot_tale"},
      {"save"},
      {"flower_pot_room"},
      {"omg_flower_pot_tip"},
      {"omg_flower_pot_battle"},
      {"marigold_appear"},
      {"marigold_pe_battle"},
      {"sun_shroom_battle"},
      {"cactus_ge_battle"},
      {"peashooter_ge_battle"},
      {"ge_ending"},
      {"error_room"},
      {"soul_break_animate"},
      {"game_over"},
      {"black_room"},
      {"room25"},
      {"walking_test"},
      {"battle_test", build_battle_test},
  };
}
