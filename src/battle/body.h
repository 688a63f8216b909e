// An enemy's body is a few instances: an anchor that rides on the box, parts that follow it, and
// the record. Create them from the anchor up, so that each finds the one below already in place.
#pragma once

#include "battle/enemy_record.h"
#include "core/effects/shaker.h"

/// A part that turns to dust with its record.
class BodyPart : public Kind<BodyPart> {
 public:
  BodyPart() { depth = depths::cast; }

  Ref<enemy_record> owner;

 protected:
  bool swaying() const { return owner && owner->action; }
  /// How it looks while it is not dust.
  virtual void draw_whole() const { draw_self(); }

  void on_draw() override;
};

/// Jerks an instance from side to side and leaves it where it was. It runs on that instance's
/// alarms 0 and 1, and alarm 0 starts it.
class HurtShake {
 public:
  void on_alarm(Instance& body, int which);

 private:
  Shudder shudder_;
};

/// The part to name as the record's `main`: it rides on the box, shakes when struck, and dodges.
class BodyAnchor : public Kind<BodyAnchor, BodyPart> {
 public:
  // 105 pixels to the left, and back.
  void dodge() { set_hspeed(-15); }
  void dodge_back() { set_hspeed(15); }

 protected:
  void on_alarm(int which) override { shake_.on_alarm(*this, which); }
  void on_step() override;

 private:
  HurtShake shake_;
};

/// The y of an anchor: just above the box, and never lower than it is over the usual one.
double anchor_height();

/// Draws an instance as strips, scattered by up to 3 pixels a level and gone at level 10.
void draw_dust(const Instance& part, double level);

/// Draws an instance bent: its foot stays put and its top leans by `lean` pixels.
void draw_bent(const Instance& part, double lean);
