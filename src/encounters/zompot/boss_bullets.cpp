/*
 * Defines the bullets of the boss's own turns and the spawners that aim them. A spawner creates
 * the body, whose on_create sets its sprite and defaults, and then fills in what differs, such as
 * speed, temperature or delay. From there each body steers itself in on_step and destroys itself
 * once it is far enough outside the screen or its act is over. Two of them make further bullets: a
 * hummer bursts into chunks and a phono emits a note.
 */
#include "encounters/zompot/boss_bullets.h"

#include "art/zompot.h"
#include "audio/battle.h"
#include "audio/zompot.h"
#include "core/core.h"

namespace {

class obj_seed_omg : public Kind<obj_seed_omg, BossBullet> {
 public:
  double speed_ = 0;  // once it is launched

 private:
  void on_create() override {
    sprite = spr_seed_omg;
    mm_play(snd_seed);
  }
  // The heading was set at launch, so giving the seed its speed is enough to send it off.
  void on_alarm(int) override { set_speed(speed_); }
  void on_step() override {
    angle += 10;
    if (off_screen(position(), 100)) destroy();
  }
};

class obj_robot_ball : public Kind<obj_robot_ball, BossBullet> {
  void on_create() override {
    sprite = spr_robot_ball;
    temperature = Temperature::cold;
  }
  void on_step() override { angle += 20; }
};

class obj_vase_chunk : public Kind<obj_vase_chunk, BossBullet> {
  void on_create() override {
    sprite = spr_vase_chunk;
    frame = random_int(0, 7);
    gravity = 3;
    // Headings from 60 to 120 point upwards, so the chunks fly up from the floor and are dropped
    // above the top edge.
    gravity_heading = random_real(60, 120);
  }
  void on_step() override {
    if (y < -100) destroy();
  }
};

class obj_hummer : public Kind<obj_hummer, BossBullet> {
  void on_create() override {
    sprite = spr_hummer;
    mm_play(snd_hummer);
  }
  void on_step() override {
    // The speed grows by 1 a frame from rest, so the fall of 480 pixels takes about 31 frames.
    set_vspeed(vspeed() + 1);
    angle += 45;
    if (y < screen_height) return;
    for (int chunk = 0; chunk < 3; ++chunk) create<obj_vase_chunk>(position());
    mm_play(snd_vase_breaking);
    destroy();
  }
};

class obj_poolcleaner : public Kind<obj_poolcleaner, BossBullet> {
  void on_create() override {
    sprite = spr_poolcleaner;
    set_hspeed(3);
  }
  void on_step() override {
    set_hspeed(hspeed() + 1);
    if (past_the_sides(position(), 100)) destroy();
  }
};

/// A phonograph's note.
class obj_sb : public Kind<obj_sb, BossBullet> {
  void on_create() override {
    sprite = spr_sb;
    set_hspeed(-1);
    // A random phase keeps notes made together from waving in step.
    timer = random_real(-100, 100);
    y_ = y;
    mm_play(snd_sb);
  }
  void on_step() override {
    set_hspeed(hspeed() - 1);
    // The height is worked out from y_ rather than added to, so the wave cannot drift. One wave
    // lasts about 19 frames.
    y = y_ + 50 * std::sin(++timer / 3);
    if (past_the_sides(position(), 100)) destroy();
  }

  double timer = 0;
  double y_ = 0;  // the middle of its wave
};

class obj_phono : public Kind<obj_phono, BossBullet> {
  bool harmful() const override { return false; }

  void on_create() override {
    sprite = spr_phono;
    depth = layers::thrower;
    set_hspeed(-8);
  }
  void on_step() override {
    // Whole steps from -8 reach exactly 0, which the test for the note relies on. The note sounds
    // once, because the speed jumps to 8 in the same frame; it then falls to 1, and the phono
    // goes.
    if (hspeed() < 0) {
      set_hspeed(hspeed() + 1);
    } else if (hspeed() == 0) {
      create<obj_sb>(position());
      set_hspeed(8);
    } else if (hspeed() > 1) {
      set_hspeed(hspeed() - 1);
    } else {
      destroy();
    }
  }
};

class obj_money : public Kind<obj_money, BossBullet> {
  void on_create() override { sprite = spr_money; }
  void on_step() override {
    angle += 25;
    if (y > 580) destroy();
  }
};

class obj_rake : public Kind<obj_rake, BossBullet> {
  void on_create() override {
    sprite = spr_rake;
    mm_play(snd_hummer);
  }
  void on_step() override {
    angle = heading();
    if (past_the_sides(position(), 100)) destroy();
  }
};

}  // namespace

BossBullet& create_seed_omg(double x, double y, double speed, double heading, int delay) {
  // Launched at speed 0: the seed keeps its heading while it spins, and alarm 0 applies speed_
  // later.
  auto& seed = launch<obj_seed_omg>({x, y}, heading, 0);
  seed.speed_ = speed;
  seed.alarm[0] = delay;
  return seed;
}

BossBullet& create_robot_ball(double x, double y, double speed, double heading,
                              Temperature temperature) {
  auto& ball = launch<obj_robot_ball>({x, y}, heading, speed);
  ball.temperature = temperature;
  // Frame 0 is the cold ball and frame 1 the hot one.
  ball.frame = temperature == Temperature::hot;
  return ball;
}

void create_hummer(double x) { create<obj_hummer>(x, 0); }

void create_poolcleaner(double y) { create<obj_poolcleaner>(0, y); }

void create_phono(double y) { create<obj_phono>(screen_width, y); }

void create_money(double x, double y, double speed, double heading) {
  launch<obj_money>({x, y}, heading, speed);
}

void create_rake(double x, double y, double speed, double heading) {
  launch<obj_rake>({x, y}, heading, speed);
}
