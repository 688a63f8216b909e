/*
 * Puts the engine under two made-up loads, a swarm of moving sprites and a screen capture drawn in
 * thin strips, and reports whether it keeps up. The swarm is run twice: first with the picture
 * skipped, for a plain rate of frames, then fully drawn, by turns with the same load drawn bare.
 * The strips are only measured drawn. The rooms are played in the order they are listed, so the
 * swarm's figures must be taken before the event that moves on to the next room.
 */
#include "bench/stress.h"

#include <fmt/core.h>

#include <chrono>
#include <functional>

#include "art/attacks.h"
#include "art/battle.h"
#include "art/catalog.h"
#include "bench/floor.h"
#include "runtime/runtime.h"
#include "runtime/surface.h"

namespace {

class stray_pea : public Kind<stray_pea> {
  void on_create() override {
    sprite = spr_pea_normal;
    set_motion(random_real(0, 360), 4);
  }
  void on_step() override {
    // A pea that gets off the screen is sent back towards the middle, so the load stays at the
    // number that place_peas made instead of thinning out over thousands of frames.
    if (!whole_screen.contains(position()))
      set_heading(heading_between(position(), view().center()));
  }
};

class pea_target : public Kind<pea_target> {
  void on_create() override { sprite = spr_decision; }
  void on_collide() override { alpha = touching<stray_pea>(*this).empty() ? 1 : 0.5; }
};

class shredder : public Kind<shredder> {
  void on_end_step() override { capture_.capture_screen(); }
  void on_draw() override {
    constexpr int columns = 20;
    constexpr int rows = 225;
    // The 20 columns of 32 pixels and 225 rows of 2 cover 640 by 450. Strip 21 is column 1 of row
    // 1, so its part starts at (32, 2).
    for (int strip = 0; strip < columns * rows; ++strip) {
      const Rect part = rect_at(strip % columns * 32, strip / columns * 2, 32, 2);
      capture_.draw_part(part, part.left + random_real(-5, 5), part.top,
                         {.tint = Color(strip % 256, 255 - strip % 256, 200)});
    }
  }

  Surface capture_;
};

void place_peas() {
  for (int i = 0; i < stress_bullets; ++i)
    create<stray_pea>(Point{random_real(0, 640), random_real(0, 480)});
  create<pea_target>(view().center());
}

/// The game's frames and the floor's by turns, so that the machine's load at each moment falls on
/// both. The floor is mostly this thread's work, so a load on the rasterizer's threads weighs more
/// on a scene that fills many pixels.
std::pair<Spread, double> frames_and_floor(HeadlessGame& game,
                                           const std::function<double()>& floor_frame) {
  constexpr int frames = 300;
  std::vector<double> times(frames);
  std::vector<double> floor(frames);
  for (int i = 0; i < frames; ++i) {
    times[i] = game.timed_frame();
    floor[i] = floor_frame();
  }
  return {spread_of(times), spread_of(floor).median};
}

}  // namespace

bool stress_runtime() {
  const PrivateFolder folder;
  const std::vector<RoomPlan> rooms{{"peas", place_peas}, {"strips", [] { create<shredder>(); }}};
  HeadlessGame game({"Stress", rooms, sprite_catalog(), {}, {}}, folder.path());

  constexpr int frames = 5000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) game.engine.run_frame(Engine::Picture::skipped);
  // 5000 frames in 1.25 seconds make 4000 a second, which passes; in 2 seconds they make 2500,
  // which does not.
  const double rate =
      frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fmt::print("1,000 bullets, no picture   {:8.0f} frames a second (at least 3000)\n", rate);
  bool passed = rate >= 3000;

  const std::unique_ptr<BareScenes> bare = bare_scenes_for(game);
  const auto [bullets, bullets_floor] =
      frames_and_floor(game, [&] { return bare->bullets_frame(stress_bullets); });
  game.engine.run_event(go_to_next_room);
  const auto [strips, capture_floor] =
      frames_and_floor(game, [&] { return bare->capture_frame(); });
  // &= calls judge whatever `passed` holds already, so a miss in one scene does not keep the next
  // from being judged.
  passed &= judge("1,000 bullets", bullets, bullets_floor, bullets_limit);
  passed &= judge("a capture in 4,500 strips", strips, capture_floor, capture_limit);
  return passed;
}
