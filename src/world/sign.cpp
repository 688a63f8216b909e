#include "world/sign.h"

#include "art/world.h"
#include "audio/core.h"
#include "core/core.h"
#include "core/walker.h"

namespace {

/// Between two signs the walker faces both. Only one may answer, or their letters would mix.
bool any_sign_addressed() {
  for (const obj_sign& sign : each<obj_sign>()) {
    if (sign.alarm[obj_sign::addressed].pending()) return true;
  }
  return false;
}

}  // namespace

void obj_sign::on_create() { say_snd = snd_other_say; }

void obj_sign::on_step() {
  if (confirm_pressed() && gs().whoseTurn == WhoseTurn::walking && faced_by_walker() &&
      !any_sign_addressed()) {
    alarm[addressed] = 1;
  }
  sentence_script::on_step();
}

/// Whether it would touch him if it leaned half its size toward him. A stretch counts twice.
bool obj_sign::faced_by_walker() const {
  const Walker* walker = first<Walker>();
  if (!walker) return false;
  const SpriteInfo& size = (mask ? mask : sprite).info();
  const double across = size.width * scale_x * scale_x / 2;
  const double down = size.height * scale_y * scale_y / 2;
  Point lean;
  switch (walker->move_direction) {
    case Facing::down: lean = {0, -down}; break;
    case Facing::up: lean = {0, down}; break;
    case Facing::left: lean = {across, 0}; break;
    case Facing::right: lean = {-across, 0}; break;
  }
  return touches_from(position() + lean, *walker);
}

void obj_sign_dialog::on_create() {
  obj_sign::on_create();
  mask = spr_sign_dialog;
}

void obj_sign_dialog::write(std::string text) {
  sentence_list = {{.text = std::move(text)}, cue(&obj_sign_dialog::close)};
}

void place_sign(Point place, std::string text, double stretch) {
  auto& sign = create<obj_sign_dialog>(place);
  sign.write(std::move(text));
  sign.scale_x = stretch;
}

void place_works_sign(Point place) { place_sign(place, tr("Construction ahead.", "前方施工。")); }
