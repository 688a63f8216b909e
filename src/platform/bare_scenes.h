#pragma once

#include <memory>
#include <random>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/platform.h"

/// A part of a picture, drawn at a size of its own about a point of its own.
struct BareSprite {
  Image sheet;
  Rect texels;  // in the sheet's pixels
  Point size;   // on the screen
  Point origin;
};

/// The runtime's stress scenes drawn with SDL's geometry calls and nothing more, on the renderer
/// that draws the game's frames: the floor that the bench measures the game against, since what
/// one frame costs follows the machine's load as much as the game.
class BareScenes {
 public:
  /// `renderer` is the one that a Display draws with.
  BareScenes(Renderer& renderer, const BareSprite& bullet, const BareSprite& target);
  ~BareScenes();

  /// Each draws one frame to the end, and gives its milliseconds.
  /// `count` bullets moving at 4 pixels a frame, turned back at the screen's edges, and a target
  /// in the middle.
  double bullets_frame(int count);
  /// A black screen captured and drawn back as 20 × 225 tinted strips of 32 × 2 pixels, each up to
  /// 5 pixels off its place.
  double capture_frame();

  /// What the last frame drew.
  Image picture();

 private:
  struct Textures;
  struct Bullet {
    Point place, speed;
  };

  std::unique_ptr<Textures> textures_;
  BareSprite bullet_, target_;
  std::mt19937 random_{1};
  std::vector<Bullet> bullets_;
};
