/*
 * Draws what a strike shows on an enemy: the slash, the hopping number or miss, and HP bars for
 * the battle and the FIGHT list. Slash and marks run on their own alarms once created, the battle
 * bar waits for remove_in(), and the list's bars watch gs().whoseTurn. The slash takes its place
 * and weapon from the shared state at creation, while the number reads gs().damage at every draw.
 */
#include "battle/fight_effects.h"

#include "art/battle.h"
#include "core/core.h"
#include "core/items.h"
#include "core/typewriter.h"

namespace {

/// In front of every body, even those that stand in front of a fade.
constexpr double strike_depth = -1e9;

/// The groups follow the weapons' order, and both shovels share the last.
int weapon_group() {
  if (!is_weapon(gs().arm)) return attack::twig;
  return std::min<int>(attack::pole + gs().arm - items::pole, attack::shovel);
}

enum BarFrame { fill, trough };

void draw_trough(Point left_end, double scale) {
  draw_sprite(spr_enemy_hp_image, left_end.x, left_end.y, {.frame = trough, .scale_x = scale});
}

void draw_hp_left(const enemy_record& enemy, Point left_end, double full_scale) {
  if (enemy.hp <= 0) return;
  draw_sprite(spr_enemy_hp_image, left_end.x, left_end.y,
              {.frame = fill, .scale_x = full_scale * enemy.hp / enemy.hp_max});
}

}  // namespace

void attack::on_create() {
  sprite = spr_attack;
  depth = strike_depth;
  visible = false;
  alarm[0] = 2;
}

void attack::on_alarm(int) {
  if (cnt == 0) return destroy();
  visible = true;
  // Group 4 flickers between frames 8 and 9. There are six of these changes, two frames apart, and
  // the seventh alarm destroys the slash.
  frame = group_num * 2 + cnt % 2;
  --cnt;
  alarm[0] = 2;
}

void attack::on_step() {
  if (!visible) return;
  set_scale(scale_x + 0.1);
  alpha -= 0.02;
}

attack& create_slash(Color tint) {
  auto& slash = create<attack>(chosen_enemy().strike_point());
  // Not too late, although on_create has run: the group is first read at the first alarm, two
  // frames on.
  slash.group_num = weapon_group();
  slash.tint = tint;
  return slash;
}

void HoppingMark::on_create() {
  depth = strike_depth - 1;
  set_vspeed(-8);
}

void HoppingMark::on_alarm(int) { fading_ = true; }

void HoppingMark::on_step() {
  if (!stopped) {
    set_vspeed(vspeed() + 1);
    // From -8 this takes eight steps and leaves the mark at rest. The branch then closes, so the
    // alarm is set once.
    stopped = at_least(vspeed(), 0);
    if (stopped) alarm[0] = 10;
  }
  if (fading_) fade_by(0.1);
}

void obj_miss::on_create() {
  // The override replaces the base's, so without this call the mark would have neither its depth
  // nor its jump.
  HoppingMark::on_create();
  sprite = by_language(spr_miss, spr_miss_zh);
}

void show_miss_above(const Instance& dodger) { create<obj_miss>(dodger.x, dodger.y - 63); }

void atk_num::on_draw() {
  const auto draw_number = [this](Point at, Color color) {
    draw_text(attack_font, std::to_string(gs().damage), at.x, at.y,
              {.fill = color, .alpha = alpha, .align = Align::center, .valign = VAlign::middle});
  };
  // The outline keeps it legible over the enemy's face.
  for (int side = 0; side < 360; side += 90) {
    draw_number(position() + polar(2, side), colors::black);
  }
  draw_number(position(), colors::red);
}

void enemy_hp_max_image_objects::on_create() {
  depth = strike_depth;
  // A bar constructed with a record already holds it by now, and keeps it.
  if (!enemy) enemy = chosen_enemy();
  scale_x = enemy->hp_max / enemy->hp_per_bar;
}

Point enemy_hp_max_image_objects::left_end() const {
  return {x - scale_x * spr_enemy_hp_image.info().width / 2, y};
}

void enemy_hp_max_image_objects::on_draw() { draw_trough(left_end(), scale_x); }

void enemy_hp_image_objects::on_draw() {
  enemy_hp_max_image_objects::on_draw();
  if (enemy) draw_hp_left(*enemy, left_end(), scale_x);
}

void enemy_hp_max_image_menu::on_create() {
  depth = text_depth;
  scale_x = 3;
}

void enemy_hp_max_image_menu::on_end_step() {
  // whoseTurn must be name_fight by the end of the step that creates the bar, or it goes at once.
  if (gs().whoseTurn != WhoseTurn::name_fight) destroy();
}

void enemy_hp_max_image_menu::on_draw() { draw_trough(position(), scale_x); }

void enemy_hp_image_menu::on_draw() {
  enemy_hp_max_image_menu::on_draw();
  if (enemy) draw_hp_left(*enemy, position(), scale_x);
}
