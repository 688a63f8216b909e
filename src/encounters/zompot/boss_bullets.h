// What the machine throws in its own turns. Unlike `launch`, these spawners take the speed before
// the heading.
#pragma once

#include "battle/bullet.h"
#include "encounters/zompot/layers.h"

/// Whatever is cleared away when a boss turn ends.
class BossBullet : public Kind<BossBullet, Bullet> {
 protected:
  BossBullet() { depth = layers::bullet; }
};

/// Spins where it is made, and flies off after `delay` frames.
BossBullet& create_seed_omg(double x, double y, double speed, double heading, int delay);

/// A ball is hot or cold.
BossBullet& create_robot_ball(double x, double y, double speed, double heading,
                              Temperature temperature);

/// Falls from the top, and smashes a vase on the floor.
void create_hummer(double x);
/// Crosses from the left, faster and faster.
void create_poolcleaner(double y);
/// Looks in from the right, plays one note and backs out.
void create_phono(double y);
void create_money(double x, double y, double speed, double heading);
void create_rake(double x, double y, double speed, double heading);
