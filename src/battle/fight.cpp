/*
 * Runs the player's attack from the sweeping pointer to the drained HP bar, as chains of alarms.
 * fight_pointer's alarms play the slash and then set gs().damage from where it stopped, calling
 * Encounter's hooks on the way. A Blow works on that shared number: it takes off defence, drains
 * the target's HP and, if none are left, drops the enemy from gs().enemy_list. The damage must
 * therefore be set before a Blow lands and hold still until its drain is over.
 */
#include "battle/fight.h"

#include "art/battle.h"
#include "audio/sounds.h"
#include "battle/encounter.h"
#include "battle/enemy_record.h"
#include "battle/fight_effects.h"
#include "core/core.h"
#include "core/items.h"

namespace {

constexpr double board_middle = 320;
constexpr double sweep = 270;

/// Draws what of an unscaled, unturned sprite lies inside the box, cut at whole pixels of its
/// sheet, so that whatever the box leaves of it keeps its pixels square.
void draw_inside_box(const Instance& self) {
  const SpriteInfo& sheet = self.sprite.info();
  const Point corner{self.x - sheet.origin_x, self.y - sheet.origin_y};
  const Rect open = inside_box();
  // Turns two edges of the box into offsets within the sprite, rounded inward, so that a pixel the
  // edge runs through is left out whole. With pixels of 2 and an edge 5 into the sheet, the cut
  // starts at 6.
  const auto cut = [&](double from, double to, double start, double length) {
    const double pixel = sheet.pixel;
    return std::pair{std::clamp(std::ceil((from - start) / pixel) * pixel, 0.0, length),
                     std::clamp(std::floor((to - start) / pixel) * pixel, 0.0, length)};
  };
  const auto [left, right] = cut(open.left, open.right, corner.x, sheet.width);
  const auto [top, bottom] = cut(open.top, open.bottom, corner.y, sheet.height);
  if (right <= left || bottom <= top) return;
  draw_sprite_part(self.sprite, {left, top, right, bottom}, corner.x + left, corner.y + top,
                   {.frame = self.frame, .tint = self.tint, .alpha = self.alpha});
}

/// As the box closes in after the strike, it fades and keeps to what the box leaves open.
class fight_board : public Kind<fight_board> {
 public:
  bool fight_end = false;

 private:
  void on_create() override {
    sprite = spr_fight_board;
    depth = depths::buttons;
  }
  void on_step() override {
    if (fight_end) fade_by(0.1);
  }
  void on_draw() override { draw_inside_box(*this); }
};

/// A strike from the moment it lands until its target, if dead, has left the lists.
class Blow : public Kind<Blow> {
 public:
  enum Alarm { land, drain, bury };

  void start_drain() {
    // Kept for the drain and the burial, so a later choice of enemy does not redirect them.
    target_ = chosen_enemy();
    // Fixed before the drain begins: 100 HP and a damage of 40 give 60, in ten steps of 4. A blow
    // larger than the HP ends at 0.
    hp_left_ = std::max(target_->hp - gs().damage, 0.0);
    bar_ = create<enemy_hp_image_objects>(target_->strike_point(), *target_);
    create<atk_num>(target_->strike_point());
    mm_play(snd_hurt);
    alarm[drain] = 1;
  }

 private:
  void on_alarm(int which) override {
    switch (which) {
      case land: return land_now();
      case drain: return drain_one_step();
      case bury: return close_ranks();
    }
  }

  void land_now() {
    gs().damage -= chosen_enemy().def;
    encounter().adjust_damage(chosen_enemy());
    // A negative damage would put hp_left_ above the present HP.
    gs().damage = std::max(gs().damage, 0);
    if (Ref<> body = chosen_enemy().main) body->alarm[0] = 1;
    start_drain();
    if (encounter().strike_advances_turn()) gs().turn += 1;
  }

  void drain_one_step() {
    if (target_->hp > hp_left_ && gs().damage > 0) {
      target_->hp = approach(target_->hp, hp_left_, gs().damage / 10.0);
      alarm[drain] = 1;
      return;
    }
    // The bar goes after 20 frames, before close_ranks() at 25 drops the record that it shows.
    bar_->remove_in(20);
    encounter().after_drain(*target_);
    if (target_->hp > 0) return destroy();
    alarm[bury] = 25;
  }

  void close_ranks() {
    auto& slots = gs().enemy_list;
    // The others move up in their order and the places freed at the end become empty, so the list
    // keeps its length.
    std::ranges::fill(std::ranges::remove(slots, target_), Ref<enemy_record>());
    destroy();
  }

  Ref<enemy_record> target_;
  Ref<enemy_hp_image_objects> bar_;
  double hp_left_ = 0;  // when the drain is over
};

}  // namespace

void fight() {
  gs().whoseTurn = WhoseTurn::fight;
  create<fight_board>(board_middle, 322);
  create<fight_pointer>(30, 322);
}

void land_strike(int frames) { create<Blow>().alarm[Blow::land] = frames; }

void drain_enemy_hp() { create<Blow>().start_drain(); }

// With a total attack of 10 and no lost HP to add, the middle gives 90 and the end of the sweep,
// 270 away, gives 36. The cast drops any fraction.
int raw_damage(double distance) {
  const double lost_hp = gs().arm == items::obsolete_newspaper ? gs().hp_max - gs().hp : 0;
  return static_cast<int>((gs().atk + gs().atk_add) * (450 - distance) / 50 + lost_hp + tolerance);
}

void fight_pointer::on_create() {
  sprite = spr_fight_pointer;
  depth = depths::hud;
}

void fight_pointer::stop() {
  stopped_ = true;
  frame_speed = 0.5;
  alarm[slash] = 20;
  gs().whoseTurn = WhoseTurn::none;
}

void fight_pointer::on_alarm(int which) {
  switch (which) {
    case slash:
      create_slash();
      encounter().on_slash(chosen_enemy());
      mm_play(snd_attack);
      alarm[measure] = 20;
      break;
    case measure:
      encounter().after_slash(chosen_enemy());
      // x has stood still since stop(), so the slash does not change the distance.
      gs().damage = raw_damage(std::abs(x - board_middle));
      fight_end = the<fight_board>().fight_end = true;
      alarm[follow_through] = 1;
      break;
    case follow_through: encounter().follow_through(); break;
  }
}

void fight_pointer::on_step() {
  if (stopped_) {
    flash_ += 0.1;
  } else {
    // Swings between 50 and 590 from the left, fastest at the middle; one crossing takes about 39
    // steps.
    x = board_middle - std::cos(move_timer) * sweep;
    move_timer += 0.08;
  }
  if (fight_end) fade_by(0.1);
}

void fight_pointer::on_draw() {
  draw_inside_box(*this);
  if (!stopped_ || flash_ >= 1) return;
  // This copy is not cut to the box; it grows toward double size as it fades, over ten steps.
  draw_sprite(sprite, x, y, {.scale_x = 1 + flash_, .scale_y = 1 + flash_, .alpha = 1 - flash_});
}
