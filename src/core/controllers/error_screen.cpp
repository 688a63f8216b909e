/*
 * Ends the game visibly after a runtime error. The catcher polls for an error and moves to the
 * error room, whose builder creates the object that shows the message and counts down to quitting.
 */
#include "audio/core.h"
#include "core/controllers/controllers.h"
#include "core/core.h"
#include "core/effects/noise.h"
#include "core/walker.h"

namespace {

/// Shows the last error for ten seconds, and ends the game.
class obj_error_shower : public Kind<obj_error_shower> {
  enum Alarm { tick };

  void on_create() override {
    depth = -1;
    alarm[tick] = frames_per_second;
    mm_stop_all();
    create<obj_noise>(320, 240).alpha = 0.1;
    mm_set_volume(snd_noise, 0.5);
  }

  void on_alarm(int) override {
    // Rings once a second, so the tenth ring quits.
    if (--seconds_left == 0) quit_game();
    alarm[tick] = frames_per_second;
  }

  void on_draw() override {
    const std::string text =
        last_error().value_or("") + "\n" + std::to_string(seconds_left) + "秒后关闭游戏";
    draw_text(error_font, text, 0, 0, {.fill = colors::interface_green, .wrap = screen_width});
  }

  int seconds_left = 10;
};

}  // namespace

void obj_error_catcher::on_step() {
  if (!last_error()) return;
  go_to_room(Room::error_room);
  // last_error may stay set and the catcher is persistent, so removing it keeps the room change
  // from being requested again on later steps.
  destroy();
}

void build_error_room() {
  destroy_all<Walker>();
  create<obj_error_shower>();
}
