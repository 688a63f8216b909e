/*
 * Moves platforms and pea formations frame by frame once they have been placed. Alarms carry a
 * piece from one phase to the next and are set again while a phase lasts; on_step adds the
 * continuous motion. Swaying walls enlist their peas first and then move them from the stored
 * heights. The scheduler links the pieces to the turn: one resumes it, one reads its attack count
 * to stop sending springs, and one moves its y_ along with the peas.
 */
#include "encounters/peashooter/turns/set_pieces.h"

#include "audio/attacks.h"
#include "audio/battle.h"
#include "encounters/peashooter/turns/attacks.h"
#include "encounters/peashooter/turns/vocabulary.h"

using namespace peashooter_turns;

namespace {

constexpr double riding_height = 355;
constexpr double below_box = 400;
constexpr double above_box = 245;

/// Moves a platform a third of the way to the riding height. False once it is there.
bool ease_into_box(Platform& platform, double from) {
  // Equality holds on the first call only, because each move leaves the starting height, so the
  // sound plays once.
  if (platform.y == from) mm_play(snd_appear);
  // From 400 the height goes to 385, then 375, and so on; the last 0.1 is snapped, since thirds
  // alone would never arrive.
  const bool on_its_way = std::abs(riding_height - platform.y) > 0.1;
  platform.y = on_its_way ? platform.y + (riding_height - platform.y) / 3 : riding_height;
  return on_its_way;
}

/// A small platform that warns, springs up through the box and falls back.
class obj_peashooter_attacker2 : public Kind<obj_peashooter_attacker2, SetPiece> {
  void on_create() override {
    platform = create_green_platform(x, below_box, 8, 0, 0);
    create_sun_warning(x, 0, 270, 20);
    alarm[0] = 20;
  }

  void on_alarm(int) override {
    mm_play(snd_appear);
    sprung = true;
    platform->set_vspeed(-16);
  }

  void on_step() override {
    // The speed climbs from -16 by 1 a step, so the platform slows, turns and drops.
    if (sprung) platform->set_vspeed(platform->vspeed() + 1);
    if (platform->y <= screen_height) return;
    platform.destroy();
    destroy();
  }

  Ref<Platform> platform;
  bool sprung = false;
};

}  // namespace

void obj_peashooter_attacker0::on_create() {
  platform = create_green_platform(320, below_box, 15, 0, 0);
  alarm[rise] = 10;
}

void obj_peashooter_attacker0::on_alarm(int which) {
  if (which == slide) {
    platform->set_hspeed(-7);
    sliding = true;
  } else if (ease_into_box(*platform, below_box)) {
    alarm[rise] = 1;
  } else {
    alarm[slide] = 25;
    scheduler().resume(25);
  }
}

void obj_peashooter_attacker0::on_step() {
  // -7 plus 0.2 a step reaches zero after 35 steps, and there the slide turns to the right.
  if (sliding) platform->set_hspeed(platform->hspeed() + 0.2);
}

void obj_peashooter_attacker1::on_create() {
  platform = create_purple_platform(320, above_box, 15, 0, 0);
  alarm[descend] = 1;
}

void obj_peashooter_attacker1::on_alarm(int which) {
  switch (which) {
    case descend:
      swinging = !ease_into_box(*platform, above_box);
      // Just one of the two alarms is set, so no spring comes before the platform has settled.
      swinging ? alarm[send_spring] = 15 : alarm[descend] = 1;
      break;
    case send_spring:
      if (scheduler().attack_cnt > 6) break;
      create<obj_peashooter_attacker2>(soul().x, 0);
      alarm[send_spring] = 30;
      break;
    case fall_away:
      if (platform->y >= screen_height) {
        platform.destroy();
        return destroy();
      }
      platform->set_vspeed(platform->vspeed() + 1);
      alarm[fall_away] = 1;
      break;
  }
}

void obj_peashooter_attacker1::on_step() {
  // The sine starts from 0, so the swing begins at 320 without a jump and covers 220 to 420.
  if (swinging) platform->x = 320 - 100 * std::sin(timer++ / 25.0);
}

void SwayingWall::sway(double offset) {
  // Heights are set from start_y rather than added to, so no error builds up and the line stays
  // straight.
  for (const auto& [member, start_y] : peas) {
    if (Pea* pea = member.get()) pea->y = start_y + offset;  // a cold one may have melted
  }
  ++timer;
}

void obj_peashooter_attacker3::on_create() {
  for (int i = 0; i < 5; ++i) {
    for (double lane : {296 - pitch * i, 348 + pitch * i})
      enlist(plain(465, lane, 180, 8, with_sound));
  }
  timer = random_real(0, 15);
}

void obj_peashooter_attacker3::on_step() { sway(26 * std::sin(timer / 8)); }

void obj_peashooter_attacker4::on_create() {
  for (int i = 0; i < 4; ++i) peas[i] = hot(175, from_floor(i), 0, -5);
}

void obj_peashooter_attacker4::on_step() {
  for (Ref<Pea> pea : peas) pea->add_speed(0.5);
}

void obj_peashooter_attacker5::on_create() {
  for (int i = 0; i < 16; ++i) plain(515 - pitch * i, 375, 180, 10);
  for (int i = 0; i < 4; ++i) swings[i] = create_purple_platform(320, i < 2 ? 342 : 248, 15, 0, 0);
  left_ledge = create_green_platform(210, 295, 5, 0, 0);
  right_ledge = create_green_platform(430, 295, 25, 0, 0);
  soul().move_to({210, 284});
  alarm[feed_floor] = 1;
  alarm[widen] = 90;
}

void obj_peashooter_attacker5::on_alarm(int which) {
  // Once the attack is over no alarm is set again, so feeding and trading widths stop.
  if (!enemy_attacks()) return;
  switch (which) {
    case feed_floor:
      // Two frames at speed 10 cover 20 pixels, and the stride of 6 makes that up to a pitch of
      // 26. The start shifts back by 6, 12, 18, 24 and then, wrapped, by 4.
      plain(515 + stagger(6, cnt++), 375, 180, 10);
      alarm[feed_floor] = 2;
      break;
    case widen: return trade_width(widen, 25, narrow);
    case narrow: return trade_width(narrow, 5, widen);
  }
}

void obj_peashooter_attacker5::trade_width(Alarm trade, double target, Alarm next) {
  if (std::abs(target - scale) > 0.1) {
    // Going from 5 to 25 the scale passes 9 and 12.2; close to the target it snaps, rests 90
    // frames and trades back.
    scale += (target - scale) / 5;
    alarm[trade] = 1;
  } else {
    scale = target;
    alarm[next] = 90;
  }
}

void obj_peashooter_attacker5::on_step() {
  if (!enemy_attacks()) return;
  const double reach = 160 * std::sin(++timer / 35.0);
  for (int i = 0; i < 4; ++i) swings[i]->x = i % 2 == 0 ? 320 + reach : 320 - reach;
  left_ledge->scale_x = scale;
  right_ledge->scale_x = 30 - scale;
}

void obj_peashooter_attacker6::on_create() {
  timer = random_real(0, 100);
  side = choose({-1, 1});
  cut = random_real(15, 20);
  alarm[0] = 2;
}

void obj_peashooter_attacker6::on_alarm(int) {
  for (int i = 0; i < 10; ++i) {
    // Default arguments are lost through a function pointer, so the flags below are passed as {}.
    const PeaSpawner pea = i < 3 ? plain : cold;
    for (double lane : {241 - pitch * i, 319 + pitch * i}) enlist(pea(x, lane, heading(), 3, {}));
  }
  mm_play(snd_appear);
}

void obj_peashooter_attacker6::on_step() {
  if (built()) sway(60 * side * std::sin(timer / cut));
}

// Every plain pea on the field is part of a hurdle by now.
void obj_peashooter_attacker7::on_step() {
  double& height = scheduler().y_;
  const double to_go = height - from_floor(0);
  const bool arrives = to_go <= 0.2;
  // Halves the distance, 40 to 20 to 10, and takes the last 0.2 whole so that the lift comes to an
  // end.
  const double lift = arrives ? to_go : to_go / 2;
  height -= lift;
  // The peas get the same lift as y_, which keeps the two in step.
  for (auto& pea : each<obj_pea_normal>()) pea.y -= lift;
  if (arrives) destroy();
}

void obj_peashooter_attacker8::on_create() {
  platform = create_purple_platform(x, y, 15, 0, 0, 180);
}

void obj_peashooter_attacker8::on_step() {
  if (!platform) return destroy();
  platform->x = 320 + 50 * std::sin(2 * pi * timer++ / 100);
}

void obj_p_fall_warning::on_draw() {
  if (++cnt == 11) destroy();
  mm_play(snd_warning);
  draw_text(
      en_font, "!", middle.x, middle.y,
      {.fill = colors::warning(cnt), .align = Align::center, .valign = VAlign::middle, .scale = 2});
}
