/*
 * Runs the heart as a choice's cursor and as the one that flies into a battle. Creating either
 * resets the shared option indices. The choice reports by setting an alarm on its owner, who has
 * to call close_choice to remove cursor and labels.
 */
#include "world/heart.h"

#include "art/core.h"
#include "battle/arena.h"
#include "core/core.h"
#include "core/cursor.h"
#include "core/typewriter.h"

namespace {

class ChoiceHeart : public Kind<ChoiceHeart, obj_soul_overworld> {
 public:
  Ref<> creater;

 private:
  static constexpr int option_cnt = 2;

  void on_create() override {
    obj_soul_overworld::on_create();
    depth = 0;
    create_y = y;
  }
  void on_step() override {
    y = create_y + option_pitch * gs().option;
    move_cursor(gs().option, option_cnt);
    // Option 0 raises alarm 3 and option 1 alarm 4; an owner already gone gets nothing.
    if (confirm_pressed() && creater) creater->alarm[first_option + gs().option] = 1;
  }

  double create_y = 0;
};

}  // namespace

void obj_soul_overworld::on_create() {
  Heart::on_create();
  sprite = spr_soul;
  depth = -100000;
  gs().option = gs().item_option = gs().item_option_option = 0;
}

void show_options(std::string first, std::string second, Point place) {
  set_menu_text_static(std::move(first), place.x, place.y, {.star = false});
  set_menu_text_static(std::move(second), place.x, place.y + option_pitch, {.star = false});
}

void open_choice(Instance& owner, Point cursor) { create<ChoiceHeart>(cursor).creater = owner; }

void close_choice() { destroy_all<obj_soul_overworld, menu_text_static, menu_text>(); }

void EncounterHeart::on_create() {
  obj_soul_overworld::on_create();
  depth -= 1;  // in front of the encounter's blackout
}

void EncounterHeart::on_alarm(int which) {
  if (which == glide) {
    const Point goal = view().corner() + arena_center;
    // Each of ten glides halves the distance, and the next lands on the goal itself, while alpha
    // fades in steps of 0.05.
    move_to(glides_left-- > 0 ? (position() + goal) * 0.5 : goal);
    alpha = approach(alpha, 0, 0.05);
  }
  if (alpha > 0) alarm[glide] = 1;
}
