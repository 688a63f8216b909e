#pragma once

#include "runtime/kind.h"

/// Where a backdrop's picture lies, and how far in from its edges it melts into the black.
inline constexpr Rect backdrop_picture{20, 60, 620, 260};
inline constexpr double backdrop_rim = 10;

enum class Backdrop { potting_yard, training_ground, front_lawn, fog_bridge, rooftop };

/// The scene behind the enemy. It leaves a hole for the box, which closes as the box fades.
class obj_battle_bg : public Kind<obj_battle_bg> {
 public:
  explicit obj_battle_bg(Backdrop scene = {}) { frame = static_cast<int>(scene); }

 private:
  void on_create() override;
  void on_draw() override;
  void draw_area(Rect area) const;
};
