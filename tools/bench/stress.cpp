#include "bench/stress.h"

#include <fmt/core.h>

#include <chrono>

#include "art/attacks.h"
#include "art/battle.h"
#include "art/catalog.h"
#include "driver/headless.h"
#include "runtime/runtime.h"
#include "runtime/surface.h"

namespace {

class stray_pea : public Kind<stray_pea> {
  void on_create() override {
    sprite = spr_pea_normal;
    set_motion(random_real(0, 360), 4);
  }
  void on_step() override {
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
    for (int strip = 0; strip < columns * rows; ++strip) {
      const Rect part = rect_at(strip % columns * 32, strip / columns * 2, 32, 2);
      capture_.draw_part(part, part.left + random_real(-5, 5), part.top,
                         {.tint = Color(strip % 256, 255 - strip % 256, 200)});
    }
  }

  Surface capture_;
};

void place_peas() {
  for (int i = 0; i < 1000; ++i) create<stray_pea>(Point{random_real(0, 640), random_real(0, 480)});
  create<pea_target>(view().center());
}

double median_frame(HeadlessGame& game) {
  std::vector<double> times(300);
  for (double& time : times) time = game.timed_frame();
  return spread_of(times).median;
}

}  // namespace

bool stress_runtime() {
  const PrivateFolder folder;
  const std::vector<RoomPlan> rooms{{"peas", place_peas}, {"strips", [] { create<shredder>(); }}};
  HeadlessGame game({"Stress", rooms, sprite_catalog(), {}, {}}, folder.path());

  constexpr int frames = 5000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) game.engine.run_frame(Engine::Picture::skipped);
  const double rate =
      frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double drawn = median_frame(game);
  game.engine.run_event(go_to_next_room);
  const double strips = median_frame(game);

  fmt::print("1,000 bullets, no picture   {:8.0f} frames a second (at least 3000)\n", rate);
  fmt::print("1,000 bullets, drawn        {:8.2f} ms at the median (under 5)\n", drawn);
  fmt::print("a capture in 4,500 strips   {:8.2f} ms at the median (under 5)\n", strips);
  return rate >= 3000 && drawn < 5 && strips < 5;
}
