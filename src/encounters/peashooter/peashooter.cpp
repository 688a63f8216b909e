/*
 * Builds his body from three linked parts and animates them. The leaves are the anchor: the stem
 * places itself from them each step, and the head takes its x from the leaves and its height from
 * the stem, so that the whole body follows the leaves. The stem and the head sway by separate
 * timers. The stem's memory_state decides which ghosts are drawn beside him.
 */
#include "encounters/peashooter/peashooter.h"

#include "art/peashooter.h"
#include "audio/world.h"
#include "battle/battle.h"

namespace {

constexpr int flicker_frames = 5;

// Takes 150 steps from 0 to 0.3, and then stays there.
void fade_in(double& ghost_alpha) { ghost_alpha = approach(ghost_alpha, 0.3, 0.002); }

std::string check_text() {
  const std::string stats = tr("Peashooter - 1 ATK 10 DEF||\r\n", "豌豆枪手 - 攻击1 防御10||\r\n");
  if (gs().turn >= first_serious_turn) {
    return stats + tr("Now he is totally serious.", "现在他彻底认真起来了。");
  }
  return stats + tr("His attack is low.||However,|even\r\nweakest flame can become hell.",
                    "他的攻击很弱。||然而，|再微弱的\r\n火苗也能烧成炼狱。");
}

}  // namespace

void obj_peashooter_battle_leaves::on_create() { sprite = spr_peashooter_battle_leaves; }

void obj_peashooter_battle_stem::on_create() { sprite = spr_peashooter_battle_stem; }

void obj_peashooter_battle_stem::on_step() {
  // The timer halts with the swaying, so the stem later goes on from the phase where it left off.
  if (swaying()) ++timer;
  move_to(peashooter_leaves().position() + Point{3 * sway(), 1});

  if (memory_state == the_sunflower || memory_state == his_brothers) fade_in(sunflower_alpha);
  if (memory_state == his_brothers) fade_in(brothers_alpha);
}

double obj_peashooter_battle_stem::sway() const { return swaying() ? std::sin(timer / 8.0) : 0; }

void obj_peashooter_battle_stem::on_draw() {
  draw_ghosts();
  BodyPart::on_draw();
}

void obj_peashooter_battle_stem::draw_whole() const { draw_bent(*this, 4 * sway()); }

void obj_peashooter_battle_stem::draw_ghosts() const {
  const auto ghost = [this](Sprite who, double beside, double faintness) {
    draw_sprite(who, x + beside, y - 1, {.alpha = faintness});
  };
  switch (memory_state) {
    case nobody: return;
    case his_brothers:
      ghost(spr_repeater, 80, brothers_alpha);
      ghost(spr_gatling_pea, 150, brothers_alpha);
      ghost(spr_snow_pea, 220, brothers_alpha);
      [[fallthrough]];
    case the_sunflower: return ghost(spr_sunflower, -60, sunflower_alpha);
    case the_imitater:
    case close_up: return ghost(spr_imitater, -150, 0.05);
  }
}

void obj_peashooter_battle_head::on_create() {
  sprite = spr_peashooter_battle_head;
  frame = eyes_closed;
  name = tr("Peashooter", "豌豆枪手");
  hp = hp_max = 300;
  atk = 1;
  def = 10;
  xp = 49999;
  act_action = {tr("Check", "查看"), tr("Flirt", "调情")};
  snd = snd_peashooter_say;
}

// Flare and dim set each other off every 5 frames. Another face breaks the cycle, as on_alarm()
// then sets no new alarm, and it takes another call here to start it again.
void obj_peashooter_battle_head::kindle_eyes() {
  frame = burning_low;
  own_alarm(flare) = flicker_frames;
}

bool obj_peashooter_battle_head::bright_eye() const {
  const auto face = static_cast<Face>(frame);
  return face == burning_low || face == burning_high;
}

void obj_peashooter_battle_head::show(bool shown) {
  visible = peashooter_stem().visible = peashooter_leaves().visible = shown;
}

void obj_peashooter_battle_head::on_alarm(int which) {
  // Alarms below 10 are left to enemy_record and must reach it.
  if (which < flare) return enemy_record::on_alarm(which);
  if (!bright_eye()) return;
  if (which == dim) return kindle_eyes();
  frame = burning_high;
  own_alarm(dim) = flicker_frames;
}

void obj_peashooter_battle_head::on_step() {
  x = peashooter_leaves().x + 5;
  y = peashooter_stem().y - 55;
  if (action) {
    ++timer;
    // The height swings twice as fast as the side, so the head traces a flat figure of eight.
    x += 8 * std::sin(timer / 8.0);
    y += 3 * std::sin(timer / 4.0);
  }
  info = check_text();
}

void obj_peashooter_battle_head::on_draw() {
  // Put back to 1 before each drawing, so that the count cannot run on while he lies fallen.
  if (fallen_down) dust_cnt = 1;
  enemy_record::on_draw();
}

void obj_peashooter_battle_head::on_act(int entry) {
  if (entry == check_act) check();
  if (entry == flirt_act) act_reply(tr("But he refused.", "但是他拒绝了。"));
}

// The head is in the middle: any further right, and his bubble would sway off the screen.
obj_peashooter_battle_head& place_peashooter() {
  // The places match the offsets that the steps use, 315 + 5 = 320 and 231 - 55 = 176, so no part
  // jumps at the start.
  auto& leaves = create<obj_peashooter_battle_leaves>(315, 230);
  auto& stem = create<obj_peashooter_battle_stem>(315, 231);
  auto& head = create<obj_peashooter_battle_head>(320, 176);
  leaves.owner = stem.owner = head;
  head.main = leaves;
  return head;
}
