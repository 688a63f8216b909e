/*
 * Makes suns, warning lines and sunbeams. The create functions launch or place an instance and
 * then fill in its fields, with alarm 0 ending a line's warning. Lines count their frames in
 * on_draw, so their flicker and a beam's flash advance as they are drawn.
 */
#include "attacks/suns.h"

#include "art/attacks.h"
#include "audio/attacks.h"
#include "battle/turns.h"
#include "core/core.h"

namespace {

template <class T>
Sun& create_sun(Point from, double heading, double speed, double slowing, double spin,
                SpawnFlags flags) {
  Sun& sun = launch<T>(from, heading, speed, flags);
  sun.speed_reduce = slowing;
  sun.rotate_angle = spin;
  return sun;
}

/// `cnt` counts the frames drawn, from 1.
void draw_warning(const Instance& line, int cnt) {
  // Reaches 1000 pixels both ways, so the line's position need only lie somewhere on it, not at an
  // end.
  const Point reach = polar(1000, line.angle);
  flash_warning(line.position() - reach, line.position() + reach, cnt);
}

template <class T>
T& create_line(Point through, double angle, int frames) {
  T& line = create<T>(through);
  line.angle = angle;
  line.alarm[0] = frames;
  return line;
}

}  // namespace

void flash_warning(Point from, Point to, int cnt) {
  draw_line(from, to, 1, colors::warning(cnt));
  mm_play(snd_warning);
}

void Sun::kindle(Temperature to) {
  temperature = to;
  sprite = to == Temperature::hot ? spr_hot_sun_normal : spr_sun_normal;
  depth = depths::inside_box;
  swept = true;
}

void Sun::on_step() {
  angle += rotate_angle;
  // There is no floor at zero: speed 6 with a slowing of 0.5 stops after 12 steps and then runs
  // backwards. Normal suns pass 0 and keep their speed.
  add_speed(-speed_reduce);
}

void obj_hot_sun_normal::on_contact() {
  // Set at each contact, before hurt(), so a hot sun that outlasts the enemy's attack turns plain.
  temperature = enemy_attacks() ? Temperature::hot : Temperature::plain;
  hurt();
}

Sun& create_sun_normal(double x, double y, double heading, double speed, double spin,
                       SpawnFlags flags) {
  return create_sun<obj_sun_normal>({x, y}, heading, speed, 0, spin, flags);
}

Sun& create_hot_sun_normal(double x, double y, double heading, double speed, double spin,
                           SpawnFlags flags) {
  return create_sun<obj_hot_sun_normal>({x, y}, heading, speed, 0, spin, flags);
}

Sun& create_sun_easing(double x, double y, double heading, double speed, double slowing,
                       double spin, SpawnFlags flags) {
  return create_sun<obj_sun_easing>({x, y}, heading, speed, slowing, spin, flags);
}

Sun& create_hot_sun_easing(double x, double y, double heading, double speed, double slowing,
                           double spin, SpawnFlags flags) {
  return create_sun<obj_hot_sun_easing>({x, y}, heading, speed, slowing, spin, flags);
}

void obj_sun_warning::on_draw() { draw_warning(*this, ++cnt); }

void obj_sunbeam::on_create() {
  sprite = spr_sunbeam;
  depth = depths::over_box;
}

void obj_sunbeam::on_alarm(int) {
  // From here harmful() is true, and on_draw shows the beam instead of the warning.
  shoot = true;
  mm_play(snd_sunbeam);
}

void obj_sunbeam::on_draw() {
  if (!shoot) return draw_warning(*this, ++cnt);
  // One half-wave of the sine is the whole flash: 0.25 in the first frame, almost 1 in the sixth,
  // and below 0 in the thirteenth, which destroys the beam.
  alpha = scale_y = std::sin(++shoot_time / 4.0);
  if (scale_y <= 0) return destroy();
  draw_self();
}

void create_sun_warning(double x, double y, double angle, int frames) {
  create_line<obj_sun_warning>({x, y}, angle, frames);
}

obj_sunbeam& create_sunbeam(double x, double y, double angle, int frames) {
  return create_line<obj_sunbeam>({x, y}, angle, frames);
}
