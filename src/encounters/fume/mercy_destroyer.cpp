/*
 * Plays the scene as a chain of alarms, each handler setting the next. Sixty frames after creation
 * spores stream from Fume's mouth; 25 frames later the button shatters, the stream stops and
 * black8 is laid over the negative. From then on the shrink alarm repeats each frame until the
 * disc has closed.
 */
#include "encounters/fume/mercy_destroyer.h"

#include "battle/arena.h"
#include "battle/mercy_shards.h"
#include "core/core.h"
#include "core/effects.h"
#include "encounters/fume/fume.h"

namespace {

constexpr double negative_depth = depths::blackout - 1;  // over the HP bar too

constexpr ParticleType spore{.life = {40, 50},
                             .size = {0.1, 0.3},
                             .speed = {3, 5},
                             .acceleration = -0.2,
                             .heading = {0, 360},
                             .birth_alpha = 0.5,
                             .death_alpha = 0};

class black8 : public Kind<black8, ScreenCover> {
  void on_create() override {
    // One less than the negative's own depth, so that the white is drawn over it.
    start({.color = colors::white, .fade = 0.02, .depth = negative_depth - 1});
  }
};

}  // namespace

void obj_mercy_destroyer::on_create() {
  depth = negative_depth;
  fume().seize_mercy_in(30);
  alarm[blow] = 60;
}

void obj_mercy_destroyer::on_alarm(int which) {
  switch (which) {
    case blow:
      fume_shoot();
      alarm[burst] = 25;
      return;
    case burst: return destroy_mercy();
    case shrink: return shrink_disc();
  }
}

void obj_mercy_destroyer::fume_shoot() {
  const Point mouth = fume().mouth();
  puff = create<ParticleSystem>();
  puff->depth = -1000;
  puff->stream(spore, rect_at(mouth.x - 1, mouth.y - 1, 2, 2), 1);
}

void obj_mercy_destroyer::destroy_mercy() {
  bursting = true;
  puff->stop_streams();
  shatter_mercy_button();
  create<black8>();
  alarm[shrink] = 1;
}

void obj_mercy_destroyer::shrink_disc() {
  // cos(timer / 4) is still positive at 6 (about 0.07) and negative at 7, so the eighth run clears
  // the flag and sets no further alarm.
  bursting = swell() > 0;
  if (!bursting) return;
  ++timer;
  alarm[shrink] = 1;
}

void obj_mercy_destroyer::on_draw() {
  {
    const Blending negative(Blend::invert);
    cover_view(colors::white);
  }
  if (bursting) fill_circle(fume().mouth(), 15 + 30 * swell(), colors::black);
}
