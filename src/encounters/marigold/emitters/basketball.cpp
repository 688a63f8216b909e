/*
 * Runs a timed shooting game: balls fall under gravity and bounce off the floor and side edges
 * while they have shots left, and a spent ball drops out and destroys itself. The clock and the
 * balls share no state. When the count is over, the clock asks whether a ball still exists, and a
 * survivor brings a row of rainbows instead of the win. Either verdict leads to the same end of
 * the turn.
 */
#include "encounters/marigold/emitters/basketball.h"

#include "art/marigold.h"
#include "attacks/enemy_attack.h"
#include "audio/core.h"
#include "audio/marigold.h"
#include "battle/soul_gear.h"
#include "core/core.h"
#include "encounters/marigold/bullets/rainbow.h"

namespace {

double briskly_either_way() {
  const double pace = random_real(5, 10);
  return pace * choose({1, -1});
}

}  // namespace

void obj_m_basketball::on_create() {
  sprite = spr_m_basketball;
  rotate_angle = briskly_either_way();
  set_hspeed(briskly_either_way());
}

void obj_m_basketball::on_step() {
  Juggled::on_step();
  set_vspeed(vspeed() + 0.5);
  if (shots_left_ > 0) {
    bounce();
  } else if (y >= 510) {
    destroy();
  }
}

void obj_m_basketball::bounce() {
  // Each test also looks at the direction of travel, so a ball already past an edge is turned back
  // once and not flipped again on the next frame.
  if (y >= 450 && vspeed() > 0) set_vspeed(-vspeed());
  if ((x <= 30 && hspeed() < 0) || (x >= 610 && hspeed() > 0)) {
    set_hspeed(-hspeed());
    rotate_angle = -rotate_angle;
  }
}

void obj_m_basketball::on_collide() {
  for (obj_bullet& shot : touching<obj_bullet>(*this)) {
    shot.destroy();
    take_shot();
  }
}

// The count goes 3, 2, 1, 0 and stays there. A shot at a falling yellow ball still kicks it
// upward.
void obj_m_basketball::take_shot() {
  if (shots_left_ > 0) --shots_left_;
  if (shots_left_ == 2) {
    tint = colors::cold;
    temperature = Temperature::cold;
  } else if (shots_left_ == 1) {
    tint = colors::heat;
    temperature = Temperature::hot;
  } else {
    tint = colors::yellow;
    temperature = Temperature::plain;
  }
  set_vspeed(-5);
}

void obj_m_timer::on_create() {
  depth = depths::hud;
  alarm[tick] = frames_per_second;
}

// The 30th tick brings the count to 0 and arms one more, so the verdict falls on the 31st.
void obj_m_timer::on_alarm(int which) {
  if (which == finish) {
    the<enemy_attack>().end_turn(1);
    destroy();
  } else if (timer > 0) {
    --timer;
    alarm[tick] = frames_per_second;
  } else {
    judge();
    alarm[finish] = 120;
  }
}

void obj_m_timer::judge() {
  if (!exists<obj_m_basketball>()) {
    color = {82, 174, 43};
    mm_play(snd_win);
    return;
  }
  color = colors::red;
  mm_play(snd_lose);
  for (int column = 0; column <= screen_width; column += 32)
    create_rainbow(column, 390, 0, 30, -30);
  destroy_all<obj_m_basketball>();
}

void obj_m_timer::on_draw() {
  fill_rect({20, 20, 60, 50}, colors::black);
  outline_rect({18, 18, 62, 52}, 4, colors::interface_green);
  draw_text(data_font, std::to_string(timer), 27, 25, {.fill = color});
}
