// The game's one frame: the arena and menu of a battle, the text box of the overworld. Its edges
// are game_state's left, right, top and bottom, which anything may read or slide.
#pragma once

#include "runtime/color.h"
#include "runtime/kind.h"

struct BoxEdges {
  double left, right, top, bottom;

  friend bool operator==(const BoxEdges&, const BoxEdges&) = default;
};

inline constexpr BoxEdges menu_box{24, 616, 255, 390};
inline constexpr BoxEdges square_box{254, 389, 255, 390};
inline constexpr BoxEdges hidden_box{-10, -10, -10, -10};

BoxEdges box_edges();
/// What the frame's line leaves open.
Rect inside_box();
/// The frame's line, as the box draws it. Also for a cover that must leave the box readable.
void draw_box_frame(double alpha);

/// Jumps there, and ends any easing.
void set_box(BoxEdges target);
void set_box(double left, double right, double top, double bottom);

/// Covers half the way in the next frame, a quarter in the one after, and so on for `frames`
/// frames; then lands. Without a box in the room nothing moves.
void set_box(BoxEdges target, int frames);
void set_box(double left, double right, double top, double bottom, int frames);

/// The frame. Creating it hides the edges and makes the fill; its alpha is the fill's too.
class box : public Kind<box> {
 public:
  void ease_to(BoxEdges target, int frames);
  bool easing() const { return alarm[ease].pending(); }
  void stop_easing() { alarm[ease] = 0; }
  /// Gone in 20 frames. Setting its alpha brings it back.
  void fade_out() { alarm[fade] = 1; }

 private:
  enum Alarm { ease, fade };

  void on_create() override;
  void on_alarm(int which) override;
  void on_end_step() override;
  void on_draw() override;
  void ease_one_step();

  BoxEdges target_{};
  BoxEdges step_{};  // halves before every step
  int box_cnt = 0;   // steps still to run
};

/// The fill, just behind the frame.
class box_background : public Kind<box_background> {
 public:
  Color color = colors::black;

 private:
  void on_create() override { depth = 2; }
  void on_end_step() override;
  void on_draw() override;
};

// Black masks that hide what lies beyond the box. The four edge masks start between the fill and
// the frame, at depth 1; boxself starts at the frame's depth.

class EdgeMask : public Kind<EdgeMask> {
 protected:
  virtual Rect area() const = 0;

 private:
  void on_create() override { depth = 1; }
  void on_draw() override;
};

class left_black_objects : public Kind<left_black_objects, EdgeMask> {
  Rect area() const override;
};
class right_black_objects : public Kind<right_black_objects, EdgeMask> {
  Rect area() const override;
};
class top_black_objects : public Kind<top_black_objects, EdgeMask> {
  Rect area() const override;
};
class bottom_black_objects : public Kind<bottom_black_objects, EdgeMask> {
  Rect area() const override;
};

/// Covers the whole screen outside the box.
class boxself : public Kind<boxself> {
  void on_create() override;
  void on_draw() override;
};
