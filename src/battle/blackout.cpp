#include "battle/blackout.h"

#include "audio/sounds.h"
#include "battle/arena.h"
#include "core/core.h"

void black_objects::on_create() { depth = depths::blackout; }

void black_objects::on_alarm(int which) {
  if (which == end_flash) {
    mm_play(snd_black);
    gs().invincible = false;
    destroy();
  } else if (which == fade) {
    alpha -= 0.05;
    alarm[fade] = 1;
    if (at_most(alpha, 0)) destroy();
  }
}

void black_objects::on_draw() {
  // Twice the screen, so that a turned or shaken view shows no corner.
  const Point middle = view().center();
  fill_rect(rect_at(middle.x - screen_width, middle.y - screen_height, 2 * screen_width,
                    2 * screen_height),
            colors::black, alpha);
}

void black_time(int frames) {
  gs().invincible = true;
  create<black_objects>(320, 240).alarm[black_objects::end_flash] = frames;
  mm_play(snd_black);
}
