/*
 * Plays the interlude between the phases on a chain of alarms: begin() starts the track and the
 * first wait, play_stage() moves from stage to stage, and zoom_in() repeats until finish() starts
 * his attack. The picture follows memory_state, which the sequence sets and which both the stem
 * and the trembling surface read.
 */
#include "encounters/peashooter/memory.h"

#include "audio/peashooter.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/peashooter/peashooter.h"
#include "encounters/peashooter/stage.h"

using enum obj_peashooter_battle_stem::Memory;

namespace {

constexpr int zoom_steps = 28;
constexpr double imitater_seconds = 29.53;  // the track's held breath

// Cuts to whole pixels: a reach of 2.5 gives -2 to 2, and one clearly below 1 gives 0.
int up_to(double reach) {
  const int whole = static_cast<int>(reach + tolerance);
  return random_int(-whole, whole);
}

/// Makes the screen tremble, row by row at first, and as a whole when the imitater comes.
class obj_p_memory_surf : public Kind<obj_p_memory_surf, ScreenCapture> {
 public:
  double t = 0;  // the strength, in pixels

 private:
  // The strength climbs to 5 in 30 draws, holds for the Sunflower, and sinks to 0 in 200 draws,
  // within the brothers' 221 steps. The imitater's jolt starts from 10 and is gone in 10.
  void draw_capture(const Surface& screen) override {
    switch (peashooter_stem().memory_state) {
      case nobody: t = approach(t, 5, 1 / 6.0); return draw_rows(screen);
      case the_sunflower: return draw_rows(screen);
      case his_brothers: t = approach(t, 0, 0.025); return draw_rows(screen);
      case the_imitater: t = approach(t, 0, 1); return draw_jolted(screen);
      case close_up: return;
    }
  }

  // Five layers of the whole screen are dear without a graphics card, so rows that would change
  // nothing are left out: the black ones over the backdrop, and those that fall on themselves.
  void draw_rows(const Surface& screen) const {
    constexpr int first_lit_row = 60;
    const auto draw_row = [&](int top, int shift, const Look& look) {
      screen.draw_part(rect_at(0, top, screen_width, 2), shift, top, look);
    };
    for (int top = first_lit_row; top < screen_height; top += 2) {
      if (const int shift = up_to(t / 2)) draw_row(top, shift, {});
    }
    const Blending additive(Blend::additive);
    for (Color color : colors::dim_split) {
      for (int top = first_lit_row; top < screen_height; top += 2) {
        draw_row(top, up_to(2 * t), {.tint = color, .alpha = t / 5});
      }
    }
  }

  void draw_jolted(const Surface& screen) const {
    const auto draw_copy = [&](double reach, const Look& look) {
      // Taken before the call, since C++ leaves open the order in which arguments are evaluated.
      const int right = up_to(reach);
      screen.draw(right, up_to(reach), look);
    };
    draw_copy(t / 2, {});
    const Blending additive(Blend::additive);
    for (Color color : colors::split) {
      draw_copy(2 * t, {.tint = color, .alpha = std::min(t / 8, 1.0)});
    }
  }
};

}  // namespace

void memory_sequence::begin() {
  peashooter().frame = obj_peashooter_battle_head::spent;
  black_time(2);
  the<box>().alpha = 0;
  damage_marker().visible = true;
  gs().phase = 2;
  start_track(mus_peashooter_ge_battle_p2);
  wait_level = tremble;
  alarm[next_stage] = 221;
}

void memory_sequence::on_alarm(int which) {
  if (which == next_stage) return play_stage();
  cnt > 0 ? zoom_in() : finish();
}

void memory_sequence::on_step() {
  if (!debug_key_pressed(Key::r)) return;
  set_sound_position(mus_peashooter_ge_battle_p2, imitater_seconds);
  wait_level = imitater;
  alarm[next_stage] = 1;
}

void memory_sequence::play_stage() {
  auto& remembered = peashooter_stem().memory_state;
  switch (wait_level++) {
    case tremble:
      create<obj_p_memory_surf>();
      alarm[next_stage] = 222;
      break;
    case sunflower:
      remembered = the_sunflower;
      alarm[next_stage] = 222;
      break;
    case brothers:
      remembered = his_brothers;
      alarm[next_stage] = 221;
      break;
    case imitater:
      remembered = the_imitater;
      for (auto& glitch : each<obj_p_memory_surf>()) glitch.t = 10;
      mm_play(snd_imitater);
      cnt = zoom_steps;
      alarm[zoom] = 27;
      break;
  }
}

void memory_sequence::zoom_in() {
  // True on the first call only, as cnt falls at the end of each. The veil is thus made once, and
  // gains 28 / 35 = 0.8 of light in all.
  if (cnt == zoom_steps) {
    peashooter_stem().memory_state = close_up;
    destroy_all<obj_p_memory_surf>();
    create<black11>();
  }
  View& seen = view();
  // Each step goes a fifth of the way to 160 by 120, so a view of 640 by 480 first becomes 544 by
  // 408. The point at x = 320 stays in the middle, and y = 160 a third of the way down.
  seen.width -= (seen.width - 160) / 5;
  seen.height -= (seen.height - 120) / 5;
  seen.x = 320 - seen.width / 2;
  seen.y = 160 - seen.height / 3;
  for (black11& veil : each<black11>()) veil.light += 1 / 35.0;
  --cnt;
  alarm[zoom] = 1;
}

void memory_sequence::finish() {
  create<black5>(320, 240);
  destroy_all<black11>();
  view() = {};
  peashooter_stem().memory_state = nobody;
  peashooter().kindle_eyes();
  peashooter().action = true;
  the<box>().alpha = 1;
  enemy_turn();
}
