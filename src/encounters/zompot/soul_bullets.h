// The keepsakes that fly in the six souls' turns.
#pragma once

#include "battle/bullet.h"
#include "encounters/zompot/layers.h"

/// Whatever is cleared away when a soul's turn is over.
class SoulBullet : public Kind<SoulBullet, Bullet> {
 public:
  double rotate_angle = 0;  // degrees a frame

  bool harmful() const override { return at_least(alpha, 1); }

 protected:
  SoulBullet() { depth = layers::bullet; }
  void make(Sprite picture, Temperature to = Temperature::plain);
  void on_step() override { angle += rotate_angle; }
};

// These three fly straight on, turning by `spin` a frame.
void create_pole(double x, double y, double speed, double heading, double angle, double spin);
void create_cold_pole(double x, double y, double speed, double heading, double angle, double spin);
void create_puzzle(double x, double y, double speed, double heading, double angle, double spin);

/// Thrown at the soul. `side` mirrors it and its spin.
void create_football(Point from, double side);
/// Circles `target` from 200 pixels away, facing it along `angle`, and then punches through it.
/// Plain or hot.
void create_football_glove(Point target, double angle, double spin, Temperature temperature);
void create_pogo(double x, double y, double speed, double heading, Temperature temperature);
/// Warns with a line, then leaps up along it.
void create_word(double x, double y);
/// Skids to a halt, springs open and bursts. Plain or hot.
void create_jackbox(Point from, double speed, double heading, Temperature temperature);
/// Flies off at random, and bounces four times.
void create_basketball(Point from);

/// One frame of a pogo stick's hopping along the bottom of the screen.
void hop(Instance& hopper);
