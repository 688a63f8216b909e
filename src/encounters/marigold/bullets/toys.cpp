/*
 * Moves three toys, each by its own on_step. The pole works by speed alone, the football by two
 * alarms that change its speed, and the pogo by hop. Each destroys itself once it is far enough
 * out.
 */
#include "encounters/marigold/bullets/toys.h"

#include "art/marigold.h"
#include "attacks/hop.h"
#include "audio/core.h"
#include "core/core.h"
#include "encounters/marigold/bullets/juggled.h"

namespace {

class obj_m_pole : public Kind<obj_m_pole, Juggled> {
  void on_create() override { sprite = spr_m_pole; }

  void on_step() override {
    Juggled::on_step();
    add_speed(dashing ? 1 : -0.5);
    // From 20, losing 0.5 a step, the pole stands still after 40 steps and then slides backward.
    // At step 51 it reaches -5.5, and the dash begins.
    if (speed() < -5) {
      set_speed(20);
      dashing = true;
    }
    // Tested only in the dash, since a pole starts 410 px back and may begin well outside this
    // margin.
    if (dashing && off_screen(position(), 100)) destroy();
  }

  bool dashing = false;
};

class obj_m_football : public Kind<obj_m_football, Juggled> {
  enum Alarm { creep, dash };
  static constexpr double creeping_speed = 2;

  // Fading in by 0.1 a step, the ball cannot hurt for about its first ten steps.
  bool harmful() const override { return at_least(alpha, 1); }

  void on_create() override {
    sprite = spr_m_football;
    alpha = 0;
    alarm[creep] = 5;
    alarm[dash] = 20;
  }

  void on_alarm(int which) override {
    set_speed(which == creep ? creeping_speed : 35);
    if (which == dash) mm_play(snd_sword);
  }

  void on_step() override {
    Juggled::on_step();
    alpha = approach(alpha, 1, 0.1);
    // A creeping ball is spared, however far out it is; one that is dashing goes once it is 200 px
    // off.
    if (speed() != creeping_speed && off_screen(position(), 200)) destroy();
  }
};

class obj_m_pogo : public Kind<obj_m_pogo, Bullet> {
  void on_create() override { sprite = spr_m_pogo; }

  void on_step() override {
    hop(*this, 25);
    if (past_the_sides(position(), 100)) destroy();
  }
};

}  // namespace

void create_m_pole(double x, double y, double heading, double angle, double spin) {
  juggle<obj_m_pole>(Point{x, y} - polar(410, heading), heading, 20, spin).angle = angle;
}

void create_m_football(double x, double y, double heading, double angle, double spin) {
  juggle<obj_m_football>({x, y}, heading, 10, spin).angle = angle;
}

void create_m_pogo(double x, double y, double speed, double heading) {
  launch<obj_m_pogo>({x, y}, heading, speed);
}
