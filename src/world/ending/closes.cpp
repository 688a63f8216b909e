/*
 * Runs the two closes of the last scene, each as objects that time themselves by alarms or steps
 * and then destroy themselves. The slash only flickers, as its caller sets the end; the rumbling
 * screen hands over to the lunge, which sets the end on the head.
 */
#include "world/ending/closes.h"

#include "art/ending.h"
#include "audio/world.h"
#include "core/core.h"
#include "core/effects.h"
#include "world/ending/raded.h"

namespace {

class obj_raded_kill : public Kind<obj_raded_kill> {
  enum Alarm { flicker };
  static constexpr int shovel_slash = 14;  // the first of its two frames

  void on_create() override {
    sprite = spr_raded_kill;
    set_scale(4);
    tint = colors::red;
    depth = -100000;
    visible = false;
    alarm[flicker] = 4;
  }

  void on_alarm(int) override {
    // Seven showings of four frames each alternate frames 15 and 14; the eighth alarm destroys.
    if (flickers == 0) return destroy();
    visible = true;
    frame = shovel_slash + flickers-- % 2;
    alarm[flicker] = 4;
  }

  int flickers = 7;  // still to come
};

class obj_fearsome_voduza : public Kind<obj_fearsome_voduza> {
  void on_create() override {
    sprite = spr_fearsome_voduza;
    depth = -100;
    set_scale(0);
    mm_play(snd_voduza_kill);
  }

  void on_step() override {
    angle = 25 * std::sin(phase);
    frame = std::abs(4 * std::cos(phase));
    phase += 0.8;
    // Grows by 0.2 up to about 1.8, then by 0.1 until past 2.5, some 17 steps in all.
    set_scale(scale_x + (at_most(scale_x, 1.6) ? 0.2 : 0.1));
    if (at_most(scale_x, 2.5)) return;
    destroy();
    raded().end_in(1);
  }

  double phase = 0;
};

class obj_ge_ending_surf : public Kind<obj_ge_ending_surf, ScreenCapture> {
  enum Alarm { rumble, settle };
  static constexpr int tremor = 2;
  static constexpr int quake = 15;

  void on_create() override { alarm[rumble] = 75; }

  void on_alarm(int which) override {
    if (which == settle) {
      range = tremor;
      alarm[rumble] = 90;
    } else if (rumbles_left-- > 0) {
      mm_play(snd_voduza_move);
      range = quake;
      // Settling sets the next rumble 90 frames on, so rounds start at 75, 195 and 315, and the
      // lunge comes at 435.
      alarm[settle] = 30;
    } else {
      the<obj_raded_battle_legs>().step_aside();
      create<obj_fearsome_voduza>(320, 240);
      destroy();
    }
  }

  void draw_capture(const Surface& screen) override { draw_color_split(screen, range); }

  int range = tremor;
  int rumbles_left = 3;
};

}  // namespace

void create_raded_kill() { create<obj_raded_kill>(320, 240); }

void wake_the_voduza() { create<obj_ge_ending_surf>(); }
