// The broken world, and the false save point at the end of its one path.
#include "art/world.h"
#include "audio/sounds.h"
#include "core/effects.h"
#include "core/typewriter.h"
#include "encounters/zompot/boss_bullets.h"
#include "world/broken_world/broken_world.h"
#include "world/broken_world/monologue.h"
#include "world/world.h"

namespace {

constexpr int ring_seeds = 72;

/// Opens the save box, shoots it to pieces and calls the pot. No file is touched.
class obj_flower_pot_save_point : public Kind<obj_flower_pot_save_point, obj_sign> {
  enum Alarm { sow = addressed + 1, strike, start_shaking, shake, darken, reveal, vanish };

  void on_create() override {
    sprite = spr_flower_pot_save_point;
    frame_speed = 0.2;
  }

  void on_step() override {
    obj_sign::on_step();
    depth = depth_by_walker(y);
  }

  void on_alarm(int which) override {
    switch (which) {
      case addressed:
        mm_play(snd_eat);
        show_save_box();
        alarm[sow] = 30;
        alarm[strike] = 30 + 89;
        return;
      case sow: return sow_seed();
      case strike:
        mm_play(snd_duang);
        show_save_result("???    LV??   ?:?:?\r\n????????", tr("File destroyed.", "存档已摧毁。"),
                         colors::red);
        alarm[start_shaking] = 1;
        return;
      case start_shaking:
        shudder.start(view().x);
        alarm[shake] = Shudder::period;
        alarm[darken] = 20;
        return;
      case shake: return jerk_view();
      case darken:
        mm_play(snd_boom);
        create<black3>(view().center());
        alarm[reveal] = 80;
        return;
      case reveal: return reveal_the_pot();
      case vanish: walker().set_speed(0); return destroy();
    }
  }

  /// Each seed waits a frame less than the one before, so the whole ring closes at once.
  void sow_seed() {
    const double heading = 5 * seeds;
    const Point place = view().center() - polar(150, heading);
    create_seed_omg(place.x, place.y, 20, heading, 82 - seeds);
    if (++seeds < ring_seeds) alarm[sow] = 1;
  }

  void jerk_view() {
    shudder.jerk(view().x);
    if (!shudder.over()) alarm[shake] = Shudder::period;
  }

  void reveal_the_pot() {
    destroy_all<black3, menu_text_static>();
    start_monologue(position());
    hide_box();
    walker().set_vspeed(20);
    visible = false;
    alarm[vanish] = 10;
  }

  int seeds = 0;
  Shudder shudder;
};

}  // namespace

void build_flower_pot_room() {
  create<OverworldRoom>().lay_out(spr_room_flower_pot_room, map_flower_pot_room);
  create<obj_flower_pot_save_point>(320, 140);
  gs().whoseTurn = WhoseTurn::walking;
  if (gs().room_ == Room::language) create<black4>();  // on the pot's own road it is a hard cut
  place_promised_fake_title();
}
