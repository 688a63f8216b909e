// The keepsakes that fly in the six souls' turns. Unlike `launch`, these spawners take the speed
// before the heading.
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

// A glove circles (x, y) from 200 pixels away, facing it along `angle`, then punches through it.
void create_football_glove(double x, double y, double angle, double spin);
void create_hot_football_glove(double x, double y, double angle, double spin);

void create_pogo(double x, double y, double speed, double heading);
void create_hot_pogo(double x, double y, double speed, double heading);
void create_cold_pogo(double x, double y, double speed, double heading);

// A jack-in-the-box skids to a halt, springs open and bursts.
void create_jackbox(double x, double y, double speed, double heading);
void create_hot_jackbox(double x, double y, double speed, double heading);

/// Warns with a line, then leaps up along it.
void create_word(double x, double y);
/// Flies off at random, and bounces four times.
void create_basketball(Point from);
