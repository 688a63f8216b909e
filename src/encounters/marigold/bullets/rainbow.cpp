/*
 * Draws first a warning line and then the pillar, with the countdown kept in on_draw and the fade
 * left to an alarm that re-arms itself.
 */
#include "encounters/marigold/bullets/rainbow.h"

#include "art/marigold.h"
#include "audio/battle.h"
#include "battle/bullet.h"
#include "core/core.h"

namespace {

class obj_rainbow : public Kind<obj_rainbow, Bullet> {
 public:
  int cnt = 100;
  int cnt_target = 0;

  // Harmless while the line shows, and again from the first step of the fade.
  bool harmful() const override { return cnt <= 0 && at_least(alpha, 1); }

 private:
  void on_create() override {
    sprite = spr_rainbow;
    frame_speed = 0.5;
  }

  void on_alarm(int) override {
    alarm[0] = 1;
    fade_by(0.1);
  }

  void on_draw() override {
    --cnt;
    // Tested for equality on the way down, after the decrement, so end_count has to be below count
    // or the fade never starts.
    if (cnt == cnt_target) alarm[0] = 1;
    if (cnt == 0) mm_play(snd_fall);
    if (cnt > 0) {
      draw_line(position(), position() + polar(1000, angle + 90), 2, colors::warning(cnt));
    } else {
      tint = gs().bg_color;
      draw_self();
    }
  }
};

}  // namespace

void create_rainbow(double x, double y, double angle, int count, int end_count) {
  auto& rainbow = create<obj_rainbow>(x, y);
  rainbow.angle = angle;
  rainbow.cnt = count;
  rainbow.cnt_target = end_count;
}
