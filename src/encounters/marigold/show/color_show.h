#pragma once

#include <vector>

#include "encounters/marigold/show/magnifier.h"
#include "runtime/kind.h"

/// The colour show: a cycling colour, falling streamers, breathing walls and the magnifier. It
/// breaks out on the music's drop. From then on the room is drawn twice a frame, and whatever
/// counts while it is drawn, a rainbow's warning above all, runs at double speed.
class marigold_pe_battle_p1_player : public Kind<marigold_pe_battle_p1_player> {
 public:
  /// Also opens the player's turn.
  void start();
  /// Before each of the six souls' turns, holds the show still in that soul's colour.
  void announce_next_color();

 private:
  struct Streamer {
    double y, width, speed, speed_add, tilt;
  };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;
  void draw_streamers();
  void draw_walls();

  bool single_color = false;
  int timer = 0;  // the walls' breathing
  std::vector<Streamer> streamers;
  Magnifier magnifier;
};

inline marigold_pe_battle_p1_player& color_show() { return the<marigold_pe_battle_p1_player>(); }
