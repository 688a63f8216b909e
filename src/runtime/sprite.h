#pragma once

#include "runtime/color.h"

/// What the asset build records of a sprite. Lengths are screen pixels of one frame.
struct SpriteInfo {
  const char* name;
  int frames, columns;  // the sheet is a grid, read row by row
  int width, height;
  int pixel;  // screen pixels to one pixel of the sheet
  double origin_x, origin_y;
  int mask_left, mask_top, mask_right, mask_bottom;
  int mask_frames;  // 0: the box is the mask; 1: one mask for all frames; else one a frame
};

/// Names a sprite of the catalog, or none.
struct Sprite {
  int index = -1;

  explicit operator bool() const { return index >= 0; }
  const SpriteInfo& info() const;
  friend bool operator==(Sprite, Sprite) = default;
};

/// How a sprite or a surface is drawn. A negative scale mirrors; frames wrap.
struct Look {
  double frame = 0;
  double scale_x = 1;
  double scale_y = 1;
  double angle = 0;
  Color tint = colors::white;
  double alpha = 1;
};

/// The frame of the sheet that a frame counter stands at.
int frame_index(const SpriteInfo& sprite, double frame);
