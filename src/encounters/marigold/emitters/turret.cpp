/*
 * Flies a turret to its post, where it cycles through waiting, opening, firing and closing until
 * its firings run out, then lets it back off the screen. Steps move the state as far as firing;
 * two alarms then take over, one repeating the volleys and one ending the firing. The aim is
 * refreshed on each step, so later volleys follow the soul.
 */
#include "encounters/marigold/emitters/turret.h"

#include "art/marigold.h"
#include "audio/attacks.h"
#include "audio/battle.h"
#include "battle/battle.h"

namespace {

class obj_gunbolt : public Kind<obj_gunbolt, Bullet> {
  void on_create() override { sprite = spr_gunbolt; }
  void on_step() override {
    if (off_screen(position(), 20)) destroy();
  }
};

class obj_gun_shot : public Kind<obj_gun_shot> {
 public:
  int gunbolt_cnt = 0;  // volleys in a firing
  int gunbolt_num = 0;  // bolts in a volley
  int time_target = 0;  // frames before each firing
  int cnt = 0;          // firings left

 private:
  enum Alarm { volley, cease_fire };
  enum State { waiting, opening, ready, firing, closing };
  static constexpr int wide_open = 2;  // the frame
  static constexpr int volley_period = 6;

  void on_create() override {
    sprite = spr_gun_shot;
    mm_play(snd_gb);
  }

  void on_step() override {
    angle = toward_hit_box(position());
    if (off_screen(position(), 250)) return destroy();  // out of sight, however the view is turned
    // With no firings left this branch skips work(), so the turret leaves without closing, its
    // speed falling ever further below zero.
    if (speed() > 0 || cnt <= 0) return add_speed(-1);
    // A fractional launch speed ends slightly below zero, which would make the turret drift back.
    set_speed(0);
    work();
  }

  void work() {
    switch (state) {
      case waiting:
        if (time++ == time_target) state = opening;
        break;
      case opening:
        if (++frame == wide_open) state = ready;
        break;
      case ready:
        time = gunbolt_cnt_cur = 0;
        // Three volleys come 1, 7 and 13 frames from here, and the firing ends at 18.
        alarm[volley] = 1;
        alarm[cease_fire] = gunbolt_cnt * volley_period;
        state = firing;
        break;
      case firing: break;
      case closing:
        if (--frame == 0) state = waiting;
        break;
    }
  }

  void on_alarm(int which) override {
    if (which == cease_fire) {
      state = closing;
      --cnt;
      return;
    }
    for (int i = 0; i < gunbolt_num; ++i) {
      // Five bolts leave at -30, -15, 0, 15 and 30 degrees from the aim. A single bolt is handled
      // apart because the division would be by zero.
      const double aim = gunbolt_num == 1 ? angle : angle - 30 + 60.0 * i / (gunbolt_num - 1);
      launch<obj_gunbolt>(position(), aim, 12).angle = aim;
    }
    mm_play(snd_black);
    if (++gunbolt_cnt_cur < gunbolt_cnt) alarm[volley] = volley_period;
  }

  State state = waiting;
  int time = 0;
  int gunbolt_cnt_cur = 0;
};

}  // namespace

void create_gun_shot(double x, double y, int volleys, int bolts, int wait, int firings) {
  constexpr Point rafters{320, 0};
  // Losing 1 a frame, it covers v (v - 1) / 2 pixels.
  const double speed = std::sqrt(2 * distance(rafters, {x, y}) + 0.25) + 0.5;
  // A target 210 pixels away gives a speed of sqrt(420.25) + 0.5 = 21, and 21 * 20 / 2 = 210.
  auto& turret = launch<obj_gun_shot>(rafters, heading_between(rafters, {x, y}), speed);
  turret.gunbolt_cnt = volleys;
  turret.gunbolt_num = bolts;
  turret.time_target = wait;
  turret.cnt = firings;
}
