/*
 * Takes an invisible sword through a wait, a slow draw back, a fast swing and a fading
 * follow-through. The sword itself is no Bullet: the harm comes from a separate slash, created
 * near the end of the swing and dangerous while it is at least half opaque.
 */
#include "encounters/marigold/emitters/sword.h"

#include "art/marigold.h"
#include "audio/core.h"
#include "battle/bullet.h"
#include "core/core.h"

namespace {

class obj_sword_effect : public Kind<obj_sword_effect, Bullet> {
  bool harmful() const override { return at_least(alpha, 0.5); }
  void on_create() override { sprite = spr_sword_effect; }
  void on_step() override { fade_by(0.1); }
};

class obj_sword : public Kind<obj_sword> {
 public:
  double origin_angle = 0;

 private:
  enum State { waiting, drawing_back, swinging, following_through };

  void on_create() override {
    sprite = spr_sword;
    alpha = 0;
  }

  void on_alarm(int) override { state = drawing_back; }

  void on_step() override {
    switch (state) {
      case waiting: return;
      case drawing_back: return draw_back();
      case swinging: return swing();
      case following_through: return follow_through();
    }
  }

  void draw_back() {
    alpha = approach(alpha, 1, 0.1);
    lift_toward(90, 3);
    // Easing by a third of the gap nears 90 without quite reaching it, so the test is for 89.5,
    // passed on the 13th step.
    if (lift <= 89.5) return;
    state = swinging;
    mm_play(snd_sword);
  }

  void swing() {
    lift_toward(-90, 1.1);
    // Each step covers 10/11 of the gap: from about 90 to about -74, then to about -88, so the
    // slash appears on the second step.
    if (lift >= -75) return;
    state = following_through;
    auto& slash = create<obj_sword_effect>(position());
    slash.angle = origin_angle;
    slash.scale_x = scale_x;
  }

  void follow_through() {
    lift_toward(-90, 3);
    fade_by(0.1);
  }

  void lift_toward(double goal, double slowness) {
    lift += (goal - lift) / slowness;
    // A scale_x of -1 reverses the lift as well as the picture.
    angle = origin_angle + lift * scale_x;
  }

  State state = waiting;
  double lift = 0;  // degrees drawn back from the origin angle
};

}  // namespace

void create_sword(double x, double y, double angle, int side, int delay) {
  auto& sword = create<obj_sword>(x, y);
  sword.angle = sword.origin_angle = angle;
  sword.scale_x = side;
  sword.alarm[0] = delay;
}
