// What the three brothers fire. None of it is swept away with the turn.
#pragma once

#include "battle/bullet.h"
#include "encounters/peashooter/sparks.h"

/// They hit as hard as they did in life.
class BrotherShot : public Kind<BrotherShot, Bullet> {
 public:
  double power() const override { return 36; }

 protected:
  BrotherShot() { depth = Sparks::depth - 1; }  // no trail may hide a shot

  // One system for each type of particle, so that each is drawn in one batch.
  Sparks trail;
  Sparks glow;

 private:
  void on_destroy() override;
};

/// Grows, flies out, turns on the soul and becomes an icicle across the whole screen.
class obj_ice_cone : public Kind<obj_ice_cone, BrotherShot> {
 public:
  bool main = false;  // it makes the sounds of its whole ring

  void grow_toward(double heading);
  bool harmful() const override { return !at_most(alpha, 0.5); }

 private:
  enum State { growing, flying, turning, aimed };
  enum Alarm { grow, set_off, aim, fire, end };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  /// False once it has arrived.
  bool turn_further();
  void grow_further();
  void stop();
  void fire_and_fade();

  State state = growing;
  bool shoot = true;    // unless it stops off the screen
  bool parting = true;  // it leaves a trail
  double angle_cur = 0;
  double angle_tar = 0;
};

enum class Repea { whole, split };

/// A big pea. One that splits bounces off the box first, and comes again as a spinning pair.
class obj_repea : public Kind<obj_repea, BrotherShot> {
 public:
  bool split = false;

 private:
  enum State { flying, settling, splitting, paired, gone };
  enum Alarm { emit, end };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_draw() override;
  void emit_trail();
  bool at_box() const;
  void bounce();
  void settle();
  void part();
  void spin_on();

  State state = flying;
  int timer = 0;
  double distance = 0;  // of each half from the middle
  double angle_split = 0;
  double angle_incr = 0;
};

/// A ring of eight cones.
void create_ice_cone(Point place, double first_heading);
void create_repea(double x, double y, double heading, Repea sort);
void create_gatling_bullet(Point place, double heading);
