/*
 * Turns the current room into a dodging field and back, and shakes the view. puzzle_start switches
 * the turn to puzzle and creates a heart, the dimming system and an HP display; puzzle_end
 * destroys those three and leaves a timer object behind to restart the music. The system object
 * doubles as the mode's flag, since puzzle_running asks only whether it exists.
 */
#include "world/puzzle_mode.h"

#include <fmt/format.h>

#include "art/battle.h"
#include "audio/sounds.h"
#include "core/box.h"
#include "core/effects/outline.h"
#include "runtime/surface.h"
#include "world/spikes.h"
#include "world/world.h"

namespace {

constexpr Point heart_offset{0, -20};

class PuzzleHeart : public Kind<PuzzleHeart, obj_soul_overworld> {
  void on_step() override {
    if (gs().whoseTurn == WhoseTurn::puzzle) move_to(walker().position() + heart_offset);
  }
  void on_collide() override {
    for (const PuzzleHazard& hazard : touching<PuzzleHazard>(*this)) {
      // Touching alone does no harm: the slot machine's rainbow, for one, reports itself unarmed
      // during its warning and again once it fades.
      if (hazard.armed()) hit(hazard.power());
    }
  }
  void on_draw() override {
    draw_around(position(), 1, [&](Point place) {
      draw_sprite(sprite, place.x, place.y, {.tint = colors::black});
    });
    draw_self();
  }
};

/// Dims the scene, rims the walker in red and keeps the HP box in the view's corner.
class obj_puzzle_system : public Kind<obj_puzzle_system> {
  static constexpr int rim_size = 128;
  static constexpr Point feet_in_rim{64, 96};

  void on_step() override { slide_box_in_view({30, 205, 30, 110}); }

  void on_end_step() override {
    const Walker& imp = walker();
    rim.paint([&] {
      draw_around(feet_in_rim, 2, [&](Point place) {
        draw_sprite(imp.sprite, place.x, place.y, {.frame = imp.frame});
      });
      // The red square is blended by the alpha that the walker's copies left in the surface, so it
      // colours only their widened silhouette. The copies have to be painted first.
      const Blending only_on_him(Blend::dest_alpha);
      fill_rect({0, 0, rim_size, rim_size}, colors::red);
    });
  }

  void on_draw() override {
    const Walker& imp = walker();
    cover_view(colors::black, 0.6);
    // Raised spikes lie at depth 1000, beneath the dimming, so they are drawn a second time on top
    // of it.
    for (const obj_spiketile_on& spikes : each<obj_spiketile_on>()) spikes.draw_self();
    rim.draw(imp.x - feet_in_rim.x, imp.y - feet_in_rim.y, {.alpha = 0.6});
    draw_sprite(imp.sprite, imp.x, imp.y, {.frame = imp.frame, .tint = {102, 102, 102}});
  }

  Surface rim{rim_size, rim_size};
};

class obj_hp_overworld : public Kind<obj_hp_overworld> {
  void on_create() override { depth = -10000; }

  void on_draw() override {
    const game_state& game = gs();
    const TextStyle green{.fill = colors::interface_green};
    draw_text(data_font, fmt::format("{}  lv {}", game.name, game.lv), game.left + 15,
              game.top + 15, green);
    draw_sprite(spr_hp_text, game.left + 25, game.top + 55);

    Rect bar{game.left + 40, game.top + 45, game.left + 80, game.bottom - 15};
    fill_rect(bar, Color{191, 0, 0});
    // The full bar is 40 wide, so 15 of 20 HP gives 40 * 15 / 20 = 30. HP below zero counts as
    // zero, which keeps the right edge from passing the left one. hp_max must not be zero.
    bar.right = bar.left + bar.width() * std::max(game.hp, 0.0) / game.hp_max;
    fill_rect(bar, colors::yellow);
    draw_text(data_font, fmt::format("{}/{}", number_text(game.hp), game.hp_max), game.left + 90,
              game.top + 44, green);
  }
};

/// Brings the room's music back.
class obj_puzzle_destroyer : public Kind<obj_puzzle_destroyer> {
  enum Alarm { music };

  void on_create() override { alarm[music] = 60; }
  void on_alarm(int) override {
    play_bgm();
    destroy();
  }
};

}  // namespace

void puzzle_start(Sound music) {
  mm_play(snd_sword);
  mm_play(music);
  create<black5>(view().center());
  gs().whoseTurn = WhoseTurn::puzzle;
  create<PuzzleHeart>(walker().position() + heart_offset);
  create<obj_puzzle_system>();
  create<obj_hp_overworld>();
}

void puzzle_end() {
  // Comes before the sword sound, which it would otherwise cut off.
  mm_stop_all();
  mm_play(snd_sword);
  create<black5>(view().center());
  gs().whoseTurn = WhoseTurn::walking;
  destroy_all<obj_soul_overworld, obj_puzzle_system, obj_hp_overworld>();
  set_box(hidden_box);
  create<obj_puzzle_destroyer>();
}

bool puzzle_running() { return exists<obj_puzzle_system>(); }

void obj_overworld_shaker::on_create() {
  // Has to be read before the first jolt, which on_alarm applies at once by moving the view.
  rest_x = view().x;
  on_alarm(jolt);
}

void obj_overworld_shaker::on_alarm(int) {
  static constexpr std::array offsets{5, -5, 3, -4, 1, -3, -1, -2, 0};
  // Offsets count from rest_x, not from the last position, so they don't add up: a view at 100
  // goes to 105, 95, 103 and so on. The last offset, 0, puts it back.
  view().x = rest_x + offsets.at(jolts);
  if (++jolts == offsets.size()) return destroy();
  alarm[jolt] = 1;
}

void rumble() {
  mm_play(snd_fall);
  create<obj_overworld_shaker>();
}
