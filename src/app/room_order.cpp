/*
 * Turns the TUSKMERE_ROOMS list into the table of room plans, one for each name in it.
 */
#include "app/room_order.h"

#include "core/controllers/controllers.h"
#include "core/death.h"
#include "core/front_end/front_end.h"
#include "core/rooms.h"
#include "encounters/cactus/cactus_battle.h"
#include "encounters/cactus/sun_shroom_battle.h"
#include "encounters/flower_pot/flower_pot_battle.h"
#include "encounters/flower_pot/training_battle.h"
#include "encounters/fume/fume_battle.h"
#include "encounters/marigold/marigold_battle.h"
#include "encounters/peashooter/peashooter_battle.h"
#include "encounters/sunflower/sunflower_battle.h"
#include "encounters/test_battle/test_battle.h"
#include "encounters/zompot/zompot_battle.h"
#include "world/broken_world/broken_world.h"
#include "world/ending/ending.h"
#include "world/fog_bridge/fog_bridge.h"
#include "world/garden/garden.h"
#include "world/roof/roof.h"
#include "world/unsodded/unsodded.h"
#include "world/walking_test.h"

std::vector<RoomPlan> room_order() {
// An entry `cellar` would become {"cellar", build_cellar}, so a name added to the list does not
// compile until its build function is declared in one of the headers above.
#define ROOM_PLAN(name) {#name, build_##name},
  return {TUSKMERE_ROOMS(ROOM_PLAN)};
#undef ROOM_PLAN
}
