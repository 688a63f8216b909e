/*
 * Creates and removes the copied plants. Some stand in as enemies: they occupy slots of the enemy
 * list, follow the Peashooter's anchor height, and take his place or make him step aside. The
 * doubles are only pictures, and the climbing ones also move the view. Calls come in pairs, and
 * the closing one restores what the opening one changed, be it his stance, the enemy list or the
 * view.
 */
#include "encounters/peashooter/imitate/plants.h"

#include "art/peashooter.h"
#include "art/world.h"
#include "battle/battle.h"
#include "encounters/peashooter/imitate/imitation.h"
#include "encounters/peashooter/peashooter.h"
#include "encounters/peashooter/stage.h"

namespace {

constexpr double foot_y = 230;

/// A copy that can be picked for FIGHT and ACT, to no purpose.
class UnknownEntity : public Kind<UnknownEntity, Imitation<enemy_record>> {
 protected:
  void take_shape(Sprite shape) {
    sprite = shape;
    name = tr("[Unknown Entity]", "[未知实体]");
    hp = hp_max = atk = def = xp = 9999;
    act_action = {tr("Check", "查看")};
    info = tr("Access failed.", "访问失败。");
    // The record names itself as its main, so it stands for itself and not as a part of another
    // enemy.
    main = *this;
    attacky_add = -40;
    appear();
    // Corrects height and depth at once, without waiting for the first step; the foot height given
    // at creation is only provisional.
    stand();
  }

 private:
  void on_step() override { stand(); }

  void stand() {
    y = anchor_height();
    // In front of everything, unless that would hide what the Peashooter is saying.
    depth = director().visible ? depths::cast : -10000000;
  }
};

class obj_i_sunflower : public Kind<obj_i_sunflower, UnknownEntity> {
  void on_create() override {
    take_shape(spr_i_sunflower);
    puff(middle());
  }
  int pick_band() const override { return random_band(10); }
  void on_vanish() override {
    puff(middle());
    // The instance lingers for 150 frames after vanishing while its puff plays out. Emptying the
    // slot now keeps the menus from offering something that can't be seen.
    gs().enemy_list[1] = {};
  }
};

class obj_i_repeater : public Kind<obj_i_repeater, UnknownEntity> {
  void on_create() override { take_shape(spr_i_repeater); }
  int pick_band() const override { return random_band(11, 1, 3); }
};

class obj_i_gatling_pea : public Kind<obj_i_gatling_pea, UnknownEntity> {
 public:
  void flash() { shoot_cnt = 0; }

 private:
  static constexpr int flash_frames = 3;

  void on_create() override { take_shape(spr_i_gatling_pea); }
  int pick_band() const override { return random_band(11, 1, 3); }

  void on_begin_step() override {
    // The count doubles as the picture's frame: 0, 1 and 2 are drawn, and 3 means at rest. It
    // starts at rest, so nothing flashes until flash() sets it to 0.
    if (shooting()) ++shoot_cnt;
  }
  void draw_copy() const override {
    glitch().draw();
    if (shooting()) draw_sprite(spr_save_point, x, y - 41, {.frame = 1.0 * shoot_cnt});
  }
  bool shooting() const { return shoot_cnt < flash_frames; }

  int shoot_cnt = flash_frames;
};

class obj_i_snow_pea : public Kind<obj_i_snow_pea, UnknownEntity> {
  void on_create() override { take_shape(spr_i_snow_pea); }
  int pick_band() const override { return random_band(12, 1, 3); }
};

/// Looks like the Peashooter.
class Double : public Kind<Double, Imitation<>> {
 protected:
  Double() {
    sprite = spr_i_peashooter;
    depth = depths::cast;
  }

 private:
  int pick_band() const override { return random_band(10, 0, 4); }
};

class obj_i_peashooter : public Kind<obj_i_peashooter, Double> {
  void on_create() override { appear(); }
  void on_step() override { y = anchor_height(); }
};

class obj_i_peashooters : public Kind<obj_i_peashooters, Double> {
  static constexpr double soul_on_screen = 322;
  static constexpr double summit = -9255;

  // Starts the trembling without the planting sound that appear() would add.
  void on_create() override { start_glitching(); }

  void on_step() override {
    if (view().y <= summit) return destroy();
    // Holds the soul at the same height on screen while it climbs: at -678 the view stands at
    // -1000. Below 322 the view is left alone.
    if (soul().y < soul_on_screen) view().y = soul().y - soul_on_screen;
  }

  void draw_copy() const override {
    Glitch figure = glitch();
    const Rect seen = view().area();
    // A single instance draws two columns of figures, one row every 100 pixels. Rows outside the
    // view are skipped, with a margin of 100 for figures that are partly in sight.
    for (double foot = -3000; foot >= -6000; foot -= 100) {
      if (foot < seen.top - 100 || foot > seen.bottom + 100) continue;
      for (double column : {120, 520}) {
        figure.place = {column, foot};
        figure.draw();
      }
    }
  }
};

void show_peashooter(bool shown) {
  peashooter().show(shown);
  peashooter().action = damage_marker().visible = shown;
}

}  // namespace

void call_sunflower() {
  peashooter_leaves().dodge();
  gs().enemy_list[1] = create<obj_i_sunflower>(440, foot_y);
}

void dismiss_sunflower() {
  // Goes through the vanishing alarm, not destroy_all(), so that the copy gets its sound and puff
  // and frees its slot in the list.
  for (auto& copy : each<obj_i_sunflower>()) copy.vanish_in(1);
  peashooter_leaves().dodge_back();
}

void call_brothers() {
  // Replaces the whole list, so the Peashooter himself can't be picked until dismiss_brothers()
  // puts him back.
  gs().enemy_list = {create<obj_i_repeater>(140, foot_y), create<obj_i_gatling_pea>(320, foot_y),
                     create<obj_i_snow_pea>(500, foot_y)};
  show_peashooter(false);
}

void dismiss_brothers() {
  // They go at once and without a puff; the cue that calls this has already darkened the screen.
  destroy_all<obj_i_repeater, obj_i_gatling_pea, obj_i_snow_pea>();
  gs().enemy_list = {peashooter()};
  show_peashooter(true);
}

void flash_gatling() {
  // Does nothing when no such copy is present, so a crosshair can fire without the brothers.
  for (auto& brother : each<obj_i_gatling_pea>()) brother.flash();
}

void call_doubles(double left_x, double right_x) {
  for (double x : {left_x, right_x}) create<obj_i_peashooter>(x, foot_y);
}

void dismiss_doubles() { destroy_all<obj_i_peashooter>(); }

void start_climb() { create<obj_i_peashooters>(); }

void end_climb() {
  destroy_all<obj_i_peashooters>();
  // The climbers leave the view where it was when they are destroyed, so it has to be brought back
  // here.
  view().y = 0;
}
