/*
 * Builds and draws the two kinds of platform, which differ here only in their sprites. How each
 * treats the soul is decided in obj_soul::on_collide, which asks for the kind.
 */
#include "battle/platforms.h"

#include "art/battle.h"
#include "runtime/draw.h"

namespace {

template <class T>
T& create_platform(Point place, double half_length, Point velocity, double angle,
                   SpawnFlags flags) {
  // Launched at rest, and given its velocity apart from its angle, so that a tilted bar can travel
  // in any direction.
  T& platform = launch<T>(place, 0, 0, flags);
  platform.scale_x = half_length;
  platform.angle = angle;
  platform.set_velocity(velocity);
  return platform;
}

}  // namespace

void Platform::build_from(Sprite bar, Sprite cap) {
  sprite = bar;
  cap_ = cap;
  depth = depths::inside_box;
  swept = true;
}

void Platform::on_draw() {
  draw_self();
  // The caps are drawn separately because scale_x would stretch them along with the bar. At a
  // half-length of 30 they sit 30 pixels to either side of the centre, turned with it.
  for (double reach : {-scale_x, scale_x}) {
    const Point end = position() + polar(reach, angle);
    draw_sprite(cap_, end.x, end.y, {.angle = angle, .alpha = alpha});
  }
}

void obj_green_platform::on_create() { build_from(spr_green_platform, spr_green_platform_cap); }

void obj_purple_platform::on_create() { build_from(spr_purple_platform, spr_purple_platform_cap); }

obj_green_platform& create_green_platform(double x, double y, double half_length, double hspeed,
                                          double vspeed, double angle, SpawnFlags flags) {
  return create_platform<obj_green_platform>({x, y}, half_length, {hspeed, vspeed}, angle, flags);
}

obj_purple_platform& create_purple_platform(double x, double y, double half_length, double hspeed,
                                            double vspeed, double angle, SpawnFlags flags) {
  return create_platform<obj_purple_platform>({x, y}, half_length, {hspeed, vspeed}, angle, flags);
}
