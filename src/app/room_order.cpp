#include "app/room_order.h"

#include "core/controllers/controllers.h"
#include "core/death.h"
#include "core/front_end/front_end.h"
#include "encounters/cactus/cactus_battle.h"
#include "encounters/cactus/sun_shroom_battle.h"
#include "encounters/flower_pot/flower_pot_battle.h"
#include "encounters/flower_pot/training_battle.h"
#include "encounters/fume/fume_battle.h"
#include "encounters/marigold/marigold_battle.h"
#include "encounters/sunflower/sunflower_battle.h"
#include "encounters/test_battle/test_battle.h"
#include "encounters/zompot/zompot_battle.h"
#include "world/broken_world/broken_world.h"
#include "world/ending/ending.h"
#include "world/fog_bridge/fog_bridge.h"
#include "world/garden/garden.h"
#include "world/unsodded/unsodded.h"
#include "world/walking_test.h"

std::vector<RoomPlan> room_order() {
  return {
      {"language", build_language},
      {"tale", build_tale},
      {"menu", build_menu},
      {"gate", build_gate},
      {"flower_pot_meeting", build_flower_pot_meeting},
      {"unsodded_city_gate", build_unsodded_city_gate},
      {"unsodded_room_1", build_unsodded_room_1},
      {"unsodded_room_2", build_unsodded_room_2},
      {"unsodded_slot_machine", build_unsodded_slot_machine},
      {"unsodded_wall_nut_bowling", build_unsodded_wall_nut_bowling},
      {"fog_bridge", build_fog_bridge},
      {"roof"},
      {"flower_pot_battle", build_flower_pot_battle},
      {"training_jalapeno_battle", build_training_jalapeno_battle},
      {"sunflower_ne_battle", build_sunflower_ne_battle},
      {"fume_ne_battle", build_fume_ne_battle},
      {"flower_pot_tale", build_flower_pot_tale},
      {"save", build_save_or_fake_title},
      {"flower_pot_room", build_flower_pot_room},
      {"omg_flower_pot_tip", build_omg_flower_pot_tip},
      {"omg_flower_pot_battle", build_omg_flower_pot_battle},
      {"marigold_appear", build_marigold_appear},
      {"marigold_pe_battle", build_marigold_pe_battle},
      {"sun_shroom_battle", build_sun_shroom_battle},
      {"cactus_ge_battle", build_cactus_ge_battle},
      {"peashooter_ge_battle"},
      {"ge_ending", build_ge_ending},
      {"error_room", build_error_room},
      {"soul_break_animate", build_soul_break_animate},
      {"game_over", build_game_over},
      {"black_room", build_black_room},
      {"room25", build_room25},
      {"walking_test", build_walking_test},
      {"battle_test", build_battle_test},
  };
}
