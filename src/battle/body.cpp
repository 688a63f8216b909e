/*
 * Draws and moves the pieces of an enemy's body. Dust and bending both cut the sprite into strips
 * 2 pixels high and shift each one sideways. A part reads its dust level from its record, so parts
 * with the same owner dissolve in step.
 */
#include "battle/body.h"

#include "core/core.h"

namespace {

constexpr int strip_height = 2;

int strip_count(const Instance& part) { return part.sprite.info().height / strip_height; }

void draw_strip(const Instance& part, int strip, double shift, double alpha) {
  const SpriteInfo& sprite = part.sprite.info();
  const int top = strip * strip_height;
  draw_sprite_part(
      part.sprite, rect_at(0, top, sprite.width, strip_height),
      part.x - sprite.origin_x * part.scale_x + shift,
      part.y + (top - sprite.origin_y) * part.scale_y,
      {.frame = part.frame, .scale_x = part.scale_x, .scale_y = part.scale_y, .alpha = alpha});
}

}  // namespace

void BodyPart::on_draw() {
  if (owner && owner->death) {
    draw_dust(*this, owner->dust_cnt);
  } else {
    draw_whole();
  }
}

void HurtShake::on_alarm(Instance& body, int which) {
  enum Alarm { start, jerk };
  if (which == start) {
    shudder_.start(body.x);
    body.alarm[jerk] = Shudder::period;
  } else if (which == jerk && !shudder_.over()) {
    shudder_.jerk(body.x);
    // Alarm 1 keeps setting itself after each jerk until the shudder is over.
    body.alarm[jerk] = Shudder::period;
  }
}

void BodyAnchor::on_step() {
  y = anchor_height();
  // The speed drops before the frame's movement, so a dodge at 15 covers 14 + 13 + ... + 1 = 105
  // pixels.
  set_hspeed(approach(hspeed(), 0, 1));
}

// A box top at 200 gives 175; one at 300 is capped at 255 and gives 230.
double anchor_height() { return std::min(gs().top, 255.0) - 25; }

void draw_dust(const Instance& part, double level) {
  if (level >= 10) return;
  // Level 5 shifts each strip by up to 15 pixels, at half opacity.
  const int scatter = std::max(static_cast<int>(3 * level), 0);
  for (int strip = 0; strip < strip_count(part); ++strip) {
    draw_strip(part, strip, random_int(-scatter, scatter), 1 - level / 10);
  }
}

void draw_bent(const Instance& part, double lean) {
  const int foot = strip_count(part) - 1;
  for (int strip = 0; strip <= foot; ++strip) {
    draw_strip(part, strip, lean * (foot - strip) / foot, 1);
  }
}
