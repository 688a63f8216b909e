/*
 * Runs the colour show around two shared values: gs().colorful, which says that the show has
 * begun, and gs().bg_color, which tints what it draws. The show waits for a point in the music
 * unless start() is called sooner. From then on an alarm adds streamers, the steps turn the hue,
 * and the drawing code both draws and moves the pieces. On certain turns the hue is held still in
 * one soul's colour.
 */
#include "encounters/marigold/show/color_show.h"

#include "art/marigold.h"
#include "audio/marigold.h"
#include "battle/battle.h"
#include "battle/hud.h"
#include "core/typewriter.h"
#include "encounters/marigold/show/stage.h"

namespace {

constexpr double the_drop = 22.58;  // seconds into her track
constexpr std::size_t most_streamers = 100;

constexpr std::array soul_colors{colors::soul_aqua,   colors::soul_orange, colors::soul_blue,
                                 colors::soul_purple, colors::soul_green,  colors::soul_yellow};

/// Washes the stage in the show's colour.
class obj_colorful_surf : public Kind<obj_colorful_surf> {
  void on_create() override { depth = stage_depths::wash; }
  void on_draw() override {
    if (gs().turn >= 2) fill_rect({-80, -80, 720, 560}, gs().bg_color, 0.25);
  }
};

// Saturation is set outright because white has none, and without it the hue would not show. The
// hue is rounded so that fractions from the conversion do not build up.
Color next_hue(Color color) {
  const Hsv now = to_hsv(color);
  return to_color({std::round(now.hue) + 2, 254, now.value});
}

}  // namespace

void marigold_pe_battle_p1_player::on_create() {
  sprite = spr_marigold_background;
  frame_speed = 0.25;
  depth = stage_depths::show;
  // Both values live in the game state and can outlast this object, so each new show resets them.
  gs().colorful = false;
  gs().bg_color = colors::white;
}

void marigold_pe_battle_p1_player::start() {
  alarm[0] = 1;
  create<black5>(320, 240);
  destroy_all<hp_text, fight_pointer, menu_text_static_star, data>();
  the<marigold_stage>().open_up();
  // Also keeps on_step() from starting the show a second time when the music of a resumed battle
  // reaches the drop.
  gs().colorful = true;
  my_turn();
}

void marigold_pe_battle_p1_player::announce_next_color() {
  const int next = static_cast<int>(gs().turn) - 2;
  // Turns 2 to 7 pick the six soul colours. Turn 8 gives 6, one past the last, and is let through
  // so that the hue starts cycling again. Turns outside 2 to 8 change nothing.
  if (next < 0 || next > std::ssize(soul_colors)) return;
  // The old wash goes first, or two would lie over each other.
  destroy_all<obj_colorful_surf>();
  create<black5>(320, 240);
  single_color = next < std::ssize(soul_colors);
  if (!single_color) return;
  create<obj_colorful_surf>();
  gs().bg_color = soul_colors[next];
}

void marigold_pe_battle_p1_player::on_alarm(int) {
  if (streamers.size() < most_streamers) {
    streamers.push_back({.y = -100,
                         .width = random_real(1, 5),
                         .speed = random_real(1, 5),
                         .speed_add = random_real(0, 1),
                         .tilt = static_cast<double>(random_int(-20, 20))});
  }
  // Re-armed even when the list is full, so new streamers come once others have fallen out.
  alarm[0] = random_int(1, 10);
}

void marigold_pe_battle_p1_player::on_step() {
  if (debug_key_pressed(Key::m)) set_sound_position(mus_marigold_pe_battle_p1, the_drop);
  if (!single_color) gs().bg_color = next_hue(gs().bg_color);
  if (!gs().colorful && at_least(sound_position(mus_marigold_pe_battle_p1), the_drop)) start();
}

void marigold_pe_battle_p1_player::on_end_step() {
  if (gs().colorful) magnifier.capture();
}

void marigold_pe_battle_p1_player::on_draw() {
  if (!gs().colorful) return;
  if (enemy_attacks()) magnifier.draw();
  draw_streamers();
  draw_walls();
}

void marigold_pe_battle_p1_player::draw_streamers() {
  for (Streamer& streamer : streamers) {
    // The line turns about its middle: a tilt of 20 puts the left end about 137 pixels lower and
    // the right end as much higher.
    const double rise = 400 * sin_deg(streamer.tilt);
    draw_line({-80, streamer.y + rise}, {720, streamer.y - rise}, streamer.width, gs().bg_color,
              0.3);
    // Movement belongs to the drawing, so a second drawing in a frame moves the streamers again.
    streamer.y += streamer.speed;
    streamer.speed += streamer.speed_add;
  }
  std::erase_if(streamers, [](const Streamer& streamer) { return streamer.y >= 580; });
}

void marigold_pe_battle_p1_player::draw_walls() {
  ++timer;
  // The vertical scale swings between 1.6 and 2.4, about 63 drawings to a breath. Both walls share
  // this Look and differ in the angle.
  Look wall{.frame = frame,
            .scale_x = 3,
            .scale_y = 2 + 0.4 * std::sin(timer / 10.0),
            .angle = 90,
            .tint = gs().bg_color};
  draw_sprite(sprite, 0, 240, wall);
  wall.angle = 270;
  draw_sprite(sprite, screen_width, 240, wall);

  // The wings, which show when the view shakes or turns.
  fill_rect({-100, -100, 0, 580}, gs().bg_color);
  fill_rect({640, -100, 740, 580}, gs().bg_color);
}
