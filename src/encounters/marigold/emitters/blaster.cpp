/*
 * Flies a blaster in, brakes it to rest, waits, then fires a beam that swells, thins and dies by
 * its own step count. The blaster holds the beam by a Ref and drags it along while recoiling, and
 * the beam's disappearance is the blaster's signal to destroy itself.
 */
#include "encounters/marigold/emitters/blaster.h"

#include "art/marigold.h"
#include "audio/attacks.h"
#include "battle/bullet.h"
#include "core/core.h"
#include "core/effects.h"

namespace {

constexpr int beam_life = 25;

/// Swells for 14 steps and then thins. It hurts from its 12th step through its 19th.
class obj_rainbow_laser : public Kind<obj_rainbow_laser, Bullet> {
 public:
  double xscale = 0;  // how fast it widens

 private:
  bool harmful() const override { return at_least(alpha, 0.6); }

  void on_create() override {
    sprite = spr_rainbow_laser;
    alpha = 0;
  }

  void on_step() override {
    tint = gs().bg_color;
    scale_x += add / 8 * xscale;
    // `add` falls faster and faster, from 1 to below 0 by the 15th step, so alpha climbs slowly at
    // first: 0.55 after 11 steps and 0.715 after 12, which crosses the harm limit.
    alpha += (add >= 0 ? 1 - add : add) / 4;
    add_add += 0.01;
    add -= add_add;
    if (++laser_timer == beam_life) destroy();
  }

  int laser_timer = 0;
  double add = 1;
  double add_add = 0;
};

class obj_gunblaster : public Kind<obj_gunblaster> {
 public:
  int wait_time = 0;

 private:
  static constexpr int full_flare = 5;  // the frame

  void on_create() override {
    sprite = spr_gunblaster;
    mm_play(snd_gb);
  }

  void on_step() override {
    if (speed() > 0) return add_speed(-2);
    // The missing beam is tested before the recoil branch, which dereferences it. Recoil makes the
    // speed negative, so the braking above does not start again.
    if (ab_timer == wait_time) {
      fire();
    } else if (ab_timer > wait_time && !beam) {
      destroy();
    } else if (ab_timer > wait_time && ab_timer < wait_time + beam_life) {
      add_speed(-1);
      beam->set_motion(heading(), speed());
    }
    ++ab_timer;
    if (frame >= full_flare) frame_speed = 0;
  }

  void fire() {
    mm_play(snd_laser);
    beam = create<obj_rainbow_laser>(position());
    beam->scale_x = scale_y;
    beam->xscale = scale_y / 2;
    beam->angle = angle + 90;
    frame_speed = 1;
    create<obj_shaker>();
  }

  int ab_timer = 0;  // frames since it came to rest
  Ref<obj_rainbow_laser> beam;
};

}  // namespace

void create_gun_blaster(double x, double y, double heading, int wait, double width) {
  // Braking by 2 from 50 covers 48 + 46 + ... + 2 = 600 of the 650 pixels.
  auto& blaster = launch<obj_gunblaster>(Point{x, y} - polar(650, heading), heading, 50);
  blaster.angle = heading;
  blaster.wait_time = wait;
  blaster.scale_y = width;
}
