/*
 * Slides a box to a stop, then replaces it with a ring of sparks that speed up until they leave
 * the screen or hit. The slide drives the rest: one speed starts the opening and another arms the
 * burst.
 */
#include "encounters/marigold/emitters/jackbox.h"

#include "art/marigold.h"
#include "audio/battle.h"
#include "audio/world.h"
#include "battle/battle.h"
#include "core/core.h"

namespace {

class obj_m_boom_effect : public Kind<obj_m_boom_effect, Bullet> {
  void on_create() override {
    sprite = spr_m_boom_effect;
    blockable = true;
  }

  void on_step() override {
    if (off_screen(position())) return destroy();
    angle = heading();
    add_speed(0.5);
  }

  void on_contact() override {
    hurt();
    destroy();
  }
};

class obj_m_jackbox : public Kind<obj_m_jackbox> {
  static constexpr int sprung = 3;  // the frame

  void on_create() override { sprite = spr_m_jackbox; }

  void on_step() override {
    if (frame >= sprung) frame_speed = 0;
    if (speed() <= 0) return;
    add_speed(-2);
    // The speed falls 24, 22, 20 and so on, so it meets 8 and 0 exactly. An odd starting speed
    // would skip both, and the box would never burst.
    if (speed() == 8) {
      frame_speed = 0.5;
      mm_play(snd_jack_surprise);
    }
    if (speed() == 0) alarm[0] = 15;
  }

  void on_alarm(int) override {
    mm_play(snd_jackbox_boom);
    const double first_spark = random_real(0, 360);
    // 18 sparks set 20 degrees apart fill the circle.
    for (int i = 0; i < 18; ++i) launch<obj_m_boom_effect>(position(), first_spark + 20 * i, 3);
    destroy();
  }
};

}  // namespace

void create_m_jackbox(double x, double y, double heading) {
  launch<obj_m_jackbox>({x, y}, heading, 24).angle = heading - 90;
}
