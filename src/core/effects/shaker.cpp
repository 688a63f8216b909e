/*
 * Swings a view or an object about its place by shrinking steps.
 */
#include "core/effects/shaker.h"

#include "runtime/room.h"

void obj_shaker::on_create() {
  view().x += 5;
  alarm[swing_left] = 1;
}

void obj_shaker::on_alarm(int which) {
  if (which == swing_left) {
    view().x -= move_cnt;
    move_cnt -= 2;
    alarm[swing_right] = 1;
  } else if (move_cnt > 0) {
    view().x += move_cnt;
    move_cnt -= 1;
    alarm[swing_left] = 1;
  } else {
    view().x = 0;
    destroy();
  }
}

void Shudder::start(double& x) {
  x += 10;
  move_cnt = -20;
}

// After the start's +10 come -20, +18, -16 and so on to +2, which add up to -10 and bring x back.
void Shudder::jerk(double& x) {
  x += move_cnt;
  move_cnt = -approach(move_cnt, 0, 2);
}
