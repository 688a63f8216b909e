#include "world/trigger.h"

#include "art/world.h"
#include "core/core.h"
#include "core/effects/screen_cover.h"
#include "world/walker.h"

namespace {

constexpr double trigger_range = 20;
constexpr int warp_frames = 22;
constexpr double fade_step = 0.05;

/// The door's count, drawn as black over the room: it rises by 0.05 a frame from 0 in the frame
/// the warp begins, and is whole 20 frames later. Nothing in the room shows through it, the
/// puzzle's heart included; the next room opens from black.
class obj_door_fade : public Kind<obj_door_fade, ScreenCover> {
  // It takes its first step in the frame it is made.
  void on_create() override { start({.alpha = -fade_step, .fade = fade_step, .depth = -1000000}); }
};

}  // namespace

void obj_trigger::on_create() {
  sprite = spr_trigger;
  visible = false;
}

void obj_trigger::on_step() {
  if (debug_key_pressed(Key::v)) visible = true;
  if (debug_key_released(Key::v)) visible = false;

  const Walker* walker = first<Walker>();
  if (!walker) return;
  const bool near = at_most(std::abs(walker->x - x), trigger_range) &&
                    at_most(std::abs(walker->y - y), trigger_range);
  triggering = near && walker_is_free() && !triggering;
  if (triggering) alarm[fire] = 1;

  if (reach == Reach::horizontal_line || reach == Reach::whole_room) x = walker->x;
  if (reach == Reach::vertical_line || reach == Reach::whole_room) y = walker->y;
}

void obj_trigger::on_draw() { outline_rect(bounds(), 2, colors::yellow); }

void obj_trigger_warp::on_alarm(int which) {
  if (which == fire) {
    gs().whoseTurn = WhoseTurn::none;
    // Between two tiles both fire, and the later one carries him.
    for (obj_trigger_warp& warp : each<obj_trigger_warp>()) warp.alarm[arrive] = 0;
    alarm[arrive] = warp_frames;
    if (!exists<obj_door_fade>()) create<obj_door_fade>();
  } else {
    gs().whoseTurn = WhoseTurn::walking;
    go_to_room(room_target);
    walker().move_to({x_target, y_target});
  }
}
