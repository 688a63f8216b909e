/*
 * Covers the view in black for a while, and makes the soul invincible meanwhile. cut_to deletes
 * the attack and changes the box under that cover.
 */
#include "battle/blackout.h"

#include "audio/battle.h"
#include "battle/arena.h"
#include "battle/bullet.h"
#include "core/core.h"
#include "core/effects.h"

void black_objects::on_create() { depth = depths::blackout; }

void black_objects::on_alarm(int which) {
  if (which == end_flash) {
    mm_play(snd_black);
    gs().invincible = false;
    destroy();
  } else if (which == fade) {
    // The fade alarm sets itself again, so once started the fade goes on every frame.
    alarm[fade] = 1;
    fade_by(0.05);
  }
}

void black_objects::on_draw() { cover_view(colors::black, alpha); }

void black_time(int frames) {
  gs().invincible = true;
  create<black_objects>(320, 240).end_in(frames);
  mm_play(snd_black);
}

void cut_to(BoxEdges edges, int frames) {
  delete_attack();
  black_time(frames);
  set_box(edges);
}

void cut_to(BoxEdges edges, int frames, int box_frames) {
  delete_attack();
  black_time(frames);
  set_box(edges, box_frames);
}
