/*
 * Creates the three prizes and lets each run by itself. The coin and the candy move in their step
 * events, while the rainbow counts its warning in its draw event and fades by alarm. A candy that
 * bursts launches scraps, which only fly off. withdraw_prizes() goes by the state of each prize,
 * so that one already under way still plays out.
 */
#include "encounters/peashooter/imitate/prizes.h"

#include "art/peashooter.h"
#include "attacks/suns.h"
#include "audio/attacks.h"
#include "audio/battle.h"
#include "audio/world.h"
#include "battle/battle.h"
#include "core/effects.h"

namespace {

/// A whole x in the box, at least `margin` from its sides.
double x_in_box(int margin) {
  return random_int(static_cast<int>(gs().left) + margin, static_cast<int>(gs().right) - margin);
}

class obj_i_s_coin : public Kind<obj_i_s_coin, Bullet> {
 public:
  int hit_cnt = 2;  // bounces left

  double power() const override { return 4; }

 private:
  void on_create() override {
    sprite = spr_i_s_coin;
    depth = depths::over_box;
    frame_speed = 0.2;
    move_to({x_in_box(20), gs().top - 15});
    set_vspeed(5);
  }

  void on_step() override { falling ? fall() : hop(); }

  // The speed falls from 5 by 1 a step, so the coin drops in, slows and rises; at -5 it gets its
  // sideways drift. The last line runs in that step too, so the fall starts at 3, not 4.
  void hop() {
    if (nearly(vspeed(), -5)) {
      falling = true;
      const double drift = random_int(3, 6);
      set_velocity({drift * choose({-1, 1}), 4});
    }
    set_vspeed(vspeed() - 1);
  }

  void fall() {
    const double reach = 10 - 8 * std::floor(frame);  // edge on, it gets nearer the sides
    if ((hspeed() < 0 && x < gs().left + reach) || (hspeed() > 0 && x > gs().right - reach)) {
      set_hspeed(-hspeed());
    }
    // Without the test for downward speed, a coin still rising below this line would use up its
    // second bounce at once.
    if (y > gs().bottom - 15 && vspeed() > 0 && hit_cnt > 0) {
      set_vspeed(-16);
      --hit_cnt;
      mm_play(snd_fall);
    }
    if (y > gs().bottom + 15) destroy();
    set_vspeed(vspeed() + 1);
  }

  bool falling = false;
};

class obj_i_s_candy_scrap : public Kind<obj_i_s_candy_scrap, Bullet> {
 public:
  double power() const override { return 6; }

 private:
  void on_create() override {
    sprite = spr_i_s_candy_scrap;
    depth = depths::over_box;
  }

  void on_step() override {
    // A candy that leaves the screen bursts just past the edge, perhaps at x = -10, so without the
    // margin of 100 its scraps would vanish on their first step.
    if (y < 0 || y > screen_height + 100 || x < -100 || x > screen_width + 100) destroy();
  }
};

class obj_i_s_candy : public Kind<obj_i_s_candy, Bullet> {
 public:
  double wiggle = 0;
  bool aiming = true;

  double power() const override { return 4; }
  void on_contact() override {
    hitted = true;
    hurt();
  }

 private:
  void on_create() override {
    sprite = spr_i_s_candy;
    depth = depths::over_box;
    alarm[0] = 15;
  }

  void on_alarm(int) override {
    timer = 40;
    aiming = false;
    mm_play(snd_black);
    set_speed(16);
  }

  void on_step() override {
    if (y > screen_height || x < 0 || x > screen_width) {
      mm_play(snd_jackbox_boom);
      // Three scraps fly back the way it came, at -195, -180 and -165 degrees. Returning here
      // keeps a touched candy from bursting again in burn_fuse().
      return burst(-195, -165, 15);
    }
    if (hitted) burn_fuse();
  }

  /// Once it has touched the soul it brakes, blinks, and goes off.
  void burn_fuse() {
    // From 40 it turns red at 40, 30, 20 and 10 and white one step after each, and goes off at 0,
    // long after the 16 steps that braking takes.
    if (timer == 0) return burst(-180, 180, 30);
    if (timer % 10 == 0) {
      tint = colors::red;
      mm_play(snd_warning);
    }
    if (timer % 10 == 9) tint = colors::white;
    --timer;
    if (speed() > 0) add_speed(-1);
  }

  /// The angles are from its heading.
  void burst(int first, int last, int apart) {
    for (int turn = first; turn <= last; turn += apart) {
      launch<obj_i_s_candy_scrap>(position(), heading() + turn, 18);
    }
    create<obj_shaker>();
    destroy();
  }

  void on_draw() override {
    if (!aiming) return draw_self();
    angle = toward_soul(position()) + wiggle;
    set_heading(angle);
    flash_warning(position(), position() + polar(700, angle), ++timer);
  }

  int timer = 0;  // counts up while it aims, and down its fuse
  bool hitted = false;
};

class obj_i_s_rainbow : public Kind<obj_i_s_rainbow, Bullet> {
 public:
  bool warning() const { return cnt > 0; }

  double power() const override { return 2; }
  // Ten fades take alpha from 1.5 to 0.5, so it hurts until the eleventh.
  bool harmful() const override { return !warning() && at_least(alpha, 0.5); }

 private:
  void on_create() override {
    sprite = spr_i_s_rainbow;
    depth = depths::over_box;
    frame_speed = 0.5;
    alpha = 1.5;
    move_to({x_in_box(36), gs().bottom - 2});
  }

  void on_alarm(int) override {
    fade_by(0.1);
    alarm[0] = 1;
  }

  void on_draw() override {
    --cnt;
    if (warning()) return flash_warning({x, 0}, position(), cnt);
    if (cnt == 0) {
      mm_play(snd_fall);
      alarm[0] = 1;
    }
    draw_self();
  }

  int cnt = 25;
};

}  // namespace

void drop_coin() { create<obj_i_s_coin>(); }
void throw_candy(Point from, double wiggle) { create<obj_i_s_candy>(from).wiggle = wiggle; }
void raise_rainbow() { create<obj_i_s_rainbow>(); }

void withdraw_prizes() {
  // With no bounces left the floor test in fall() fails, and the coin leaves through the bottom.
  for (auto& coin : each<obj_i_s_coin>()) coin.hit_cnt = 0;
  for (auto& candy : each<obj_i_s_candy>()) {
    if (candy.aiming) candy.destroy();
  }
  for (auto& rainbow : each<obj_i_s_rainbow>()) {
    if (rainbow.warning()) rainbow.destroy();
  }
}
