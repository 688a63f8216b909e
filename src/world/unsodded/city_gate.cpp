/*
 * Builds the town's gate room, and early in the story adds a Plantern who walks in ahead of the
 * walker and vanishes at the end of his path.
 */
#include "art/world.h"
#include "world/plantern.h"
#include "world/story.h"
#include "world/unsodded/unsodded.h"
#include "world/world.h"

namespace {

/// Over the bridge and in at the gate.
constexpr Point path0[] = {{320, 660}, {320, 160}};

/// Waits for the walker to arrive, and goes on ahead.
class LeadingPlantern : public Kind<LeadingPlantern, obj_plantern_overworld> {
  enum Alarm { lead };

  void on_create() override {
    obj_plantern_overworld::on_create();
    alarm[lead] = 20;
  }
  void on_alarm(int) override {
    move_direction = Facing::up;
    follow_path(path0, pace);
  }
  void on_step() override {
    obj_plantern_overworld::on_step();
    if (at_most(y, 160)) destroy();
  }
};

}  // namespace

void build_unsodded_city_gate() {
  create<TownRoom>().lay_out(
      spr_room_unsodded_city_gate, map_unsodded_city_gate,
      {{Room::unsodded_room_1, {140, 435}}, {Room::flower_pot_meeting, {140, 45}}});
  place_save_point({140, 420});
  place_sign({440, 260},
             tr("Welcome to Unsodded - ||\nplants' warm and sweet home!",
                "欢迎来到荒土镇——||\n植物们温暖又甜蜜的家！"),
             2.05);

  const Walker* imp = first<Walker>();
  // Tells the entrance by the walker's height: 700 counts as the garden side, 400 doesn't. Without
  // a walker nobody leads.
  const bool came_from_garden = imp && imp->y >= path0[0].y;
  // Holds for a plot of 0 or 1; from tips_given on he waits elsewhere.
  if (came_from_garden && gs().plot <= plots::rescued) create<LeadingPlantern>(path0[0]);
  open_room();
}
