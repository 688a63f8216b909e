/*
 * Moves the walker by the arrow keys, keeps the view on him, and takes him into a battle and back.
 * While whoseTurn leaves him free, each step sets the camera, tries the walk and then looks at the
 * menu key; the animation runs whether he is free or not. The way into battle is a chain of
 * alarms, each setting the next, from begin_encounter through three blinks to leave_for_battle.
 * The room is made persistent at the start of that chain, and return_from_battle undoes this and
 * clears what the encounter left in it.
 */
#include "world/walker.h"

#include "art/world.h"
#include "audio/sounds.h"
#include "battle/blackout.h"
#include "core/core.h"
#include "world/bag_menu.h"
#include "world/dialog_band.h"
#include "world/figure.h"
#include "world/heart.h"
#include "world/overworld_room.h"

namespace {

constexpr double stride = 4;
constexpr double side_probe = 3;  // how far to the side he feels for a wall
constexpr int frames_per_facing = 4;
// Added to the frame number while gs().ge is set, so the sprite needs the same walk a second time,
// 16 frames further on.
constexpr int genocide_frames = 16;
constexpr int blink_frames = 7;

/// Where the view starts along one axis. Exactly half a view from either end it stays as it is.
double following(double walker, double view_start, double view_size, double room_size) {
  const double half = view_size / 2;
  // With a view of 640 in a room of 1000, a walker at 500 puts the start at 180, one at 200 puts
  // it at 0 and one at 900 at 360. At exactly 320 or 680 no case applies and the old start is
  // kept.
  if (walker > half && walker < room_size - half) return walker - half;
  if (walker < half) return 0;
  if (walker > room_size - half) return room_size - view_size;
  return view_start;
}

}  // namespace

bool walker_is_free() {
  return gs().whoseTurn == WhoseTurn::walking || gs().whoseTurn == WhoseTurn::puzzle;
}

void obj_imp_overworld::on_create() {
  Walker::on_create();
  sprite = spr_imp_overworld;
  depth = walker_depth;
}

void obj_imp_overworld::on_step() {
  if (walker_is_free()) {
    // The camera is set before he moves, so the view follows the place he stood in at the start of
    // the step.
    lead_camera();
    walk();
    if (menu_pressed() && gs().whoseTurn == WhoseTurn::walking) open_bag_menu();
  }
  animate();
  // Records where he is on the screen, not in the room. Because this stops while he is hidden, the
  // place he had when leave_for_battle hid him is kept.
  if (visible) {
    gs().die_x = x - view().x;
    gs().die_y = y - view().y - 20;
  }
}

void obj_imp_overworld::lead_camera() const {
  View& camera = view();
  camera.x = following(x, camera.x, camera.width, room_area().width());
  camera.y = following(y, camera.y, camera.height, room_area().height());
}

// The axes are tried one after the other, so a wall on one side still lets him slide along it.
// With opposite keys held, down wins over up and left over right. The sideways test starts from
// the y he has already moved to.
void obj_imp_overworld::walk() {
  const int down = key_held(Key::down) ? 1 : key_held(Key::up) ? -1 : 0;
  const int across = key_held(Key::left) ? -1 : key_held(Key::right) ? 1 : 0;

  const Point vertical{0, down * stride};
  if (down != 0 && can_step(vertical, vertical)) y += vertical.y;
  if (across != 0 && can_step({across * stride, 0}, {across * side_probe, 0})) {
    x += across * stride;
    const auto* room = first<OverworldRoom>();
    // On a slope a sideways step also shifts him up or down. The sign follows the direction, so
    // the same slope that raises him one way lowers him the other. Without an OverworldRoom there
    // is no shift.
    const Point drop{0, room ? across * room->slope_at(x) : 0};
    if (drop.y != 0 && can_step(drop, drop)) y += drop.y;  // a wall would hold him fast
  }
  face(across, down);
}

/// Walls are felt for `probe` ahead. Whoever stands in the way is met where the step ends, so
/// that Imp never stands on his ground; one who has come to stand on Imp holds him nowhere.
bool obj_imp_overworld::can_step(Point step, Point probe) const {
  if (!touching<obj_block>(*this, position() + probe).empty()) return false;
  for (const Figure& figure : touching<Figure>(*this, position() + step)) {
    if (figure.solid && !touches(figure)) return false;
  }
  return true;
}

/// On a diagonal he faces along the room's longer side.
void obj_imp_overworld::face(int across, int down) {
  const bool wide_room = room_area().width() > room_area().height();
  if (across != 0 && (wide_room || down == 0)) {
    move_direction = across < 0 ? Facing::left : Facing::right;
  } else if (down != 0) {
    move_direction = down > 0 ? Facing::down : Facing::up;
  }
}

void obj_imp_overworld::animate() {
  frame = walk_frame(*this, move_direction, frames_per_facing, walk_ticks++) +
          (gs().ge ? genocide_frames : 0);
}

void obj_imp_overworld::on_draw() {
  // The room does the drawing, so without an OverworldRoom he is not drawn at all.
  if (const auto* room = first<OverworldRoom>()) room->draw_walker(*this);
}

void obj_imp_overworld::on_alarm(int which) {
  Walker::on_alarm(which);
  switch (which) {
    case encounter: begin_encounter(); break;
    case blink_on: blink(true, blink_off); break;
    case blink_off: blink(false, blink_on_again); break;
    case blink_on_again: blink(true, vanish); break;
    case vanish: leave_for_battle(); break;
    case come_back: return_from_battle(); break;
    case after_death: destroy_all<obj_soul_overworld>(); break;
  }
}

void obj_imp_overworld::begin_encounter() {
  // This turn is not one of those walker_is_free accepts, so he can neither walk nor open the menu
  // while the screen blinks.
  gs().whoseTurn = WhoseTurn::into_battle;
  create<black_objects>(view().center());
  create<EncounterHeart>(x, y - 35);
  set_room_persistent(true);
  alarm[blink_on] = 1;
}

// Shows or hides the cover and the heart together, then sets the next link of the chain. Counted
// from begin_encounter, the blinks fall on frames 1, 8 and 15, and he leaves on frame 22.
void obj_imp_overworld::blink(bool shown, EncounterAlarm next) {
  mm_play(snd_black);
  for (black_objects& cover : each<black_objects>()) cover.visible = shown;
  for (EncounterHeart& heart : each<EncounterHeart>()) heart.visible = shown;
  alarm[next] = blink_frames;
}

void obj_imp_overworld::leave_for_battle() {
  mm_play(snd_into_battle);
  visible = false;
  gs().cur_room = current_room();
  for (EncounterHeart& heart : each<EncounterHeart>()) heart.fly();
}

// Expects the state that begin_encounter and leave_for_battle left: a persistent room, the cover
// still there and the walker hidden. The cover fades out instead of being destroyed, and the
// room's own on_return comes last, when he is visible again and the music has been seen to.
void obj_imp_overworld::return_from_battle() {
  set_room_persistent(false);
  for (black_objects& cover : each<black_objects>()) cover.fade_out();
  destroy_all<obj_soul_overworld>();
  visible = true;
  close_dialog();
  play_bgm();
  if (auto* room = first<OverworldRoom>()) room->on_return();
}
