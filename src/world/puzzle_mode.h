// Puzzle mode makes a room a dodging field: the scene dims, the walker's heart shows and can be
// hurt, and a small box holds his HP.
#pragma once

#include "runtime/kind.h"
#include "runtime/sound.h"

/// In front of the dimming, behind the HP box.
inline constexpr double puzzle_piece_depth = -0.5;

void puzzle_start(Sound music = {});
/// The room's own music comes back two seconds later.
void puzzle_end();
/// From `puzzle_start` until `puzzle_end`.
bool puzzle_running();

/// Hurts the heart that it touches.
class PuzzleHazard : public Kind<PuzzleHazard> {
 public:
  virtual int power() const = 0;
  virtual bool armed() const { return true; }

 protected:
  PuzzleHazard() { depth = puzzle_piece_depth; }
};

/// Jolts the view sideways and puts it back. It shows only while the walker is held.
class obj_overworld_shaker : public Kind<obj_overworld_shaker> {
  enum Alarm { jolt };

  void on_create() override;
  void on_alarm(int) override;

  double rest_x = 0;
  std::size_t jolts = 0;
};

/// The thud and the jolt of spikes on the move.
void rumble();
