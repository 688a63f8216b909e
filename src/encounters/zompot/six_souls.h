// The six souls that Zompot holds.
#pragma once

#include <array>

#include "core/language.h"
#include "runtime/kind.h"

/// What sets one of the six apart.
struct SoulNature {
  const KindInfo& (*kind)();
  int frame;
  Color color;
  double ring_direction;  // its place in any ring that they form, seen from the centre
  Bilingual virtue;
};

/// In the order in which they come out of the machine.
extern const std::array<SoulNature, 6> six_souls;

/// Any of the six. It is created hidden and still.
class obj_all_soul : public Kind<obj_all_soul> {
 public:
  const SoulNature& nature() const;

  /// In `frames` it blinks, then slides outward and fades; the final battle follows.
  void lead_into_battle(int frames) { alarm[appear] = frames; }

  /// Glides to its place in a ring about the player's soul, and then circles it.
  void six_soul_goto();
  void fly_away() { state = State::fly_away; }
  void hover();
  /// Circles `center`, faster and faster.
  void whirl_about(Instance& center);

 protected:
  obj_all_soul() = default;  // only the six are made

 private:
  enum Alarm { appear, vanish, reappear, swoosh, mark_start, slide, arrive = 7 };
  enum class State { still, glide, orbit, fly_away, bob, whirl };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void blink(bool shown, Alarm next);
  void slide_outward();
  void circle(double radius);

  State state = State::still;
  double timer = 0;
  Point target_;  // of a glide or of the slide
  int slide_steps_ = 10;
  Ref<> center_;
  double bearing_ = 0;  // from it to the centre that it circles
  double angle_add = 0;
  double y_create = 0;
};

class obj_aqua_soul : public Kind<obj_aqua_soul, obj_all_soul> {};
class obj_orange_soul : public Kind<obj_orange_soul, obj_all_soul> {};
class obj_blue_soul : public Kind<obj_blue_soul, obj_all_soul> {};
class obj_purple_soul : public Kind<obj_purple_soul, obj_all_soul> {};
class obj_green_soul : public Kind<obj_green_soul, obj_all_soul> {};
class obj_yellow_soul : public Kind<obj_yellow_soul, obj_all_soul> {};

obj_all_soul& create_soul(const SoulNature& nature, Point place);

/// Creates all six, each at its place in the ring.
void create_soul_ring(Point center, double radius);
