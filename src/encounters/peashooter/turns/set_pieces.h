// Parts of the Peashooter's turns that run by themselves once a step has made them.
#pragma once

#include <array>
#include <vector>

#include "attacks/peas.h"
#include "battle/platforms.h"

/// Does no harm itself, and is swept away with what it has made.
class SetPiece : public Kind<SetPiece, Prop> {
 protected:
  SetPiece() { swept = true; }
};

/// A platform that rises into the box, lets the turn go on, and slides left and then right.
class obj_peashooter_attacker0 : public Kind<obj_peashooter_attacker0, SetPiece> {
  enum Alarm { rise, slide };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  Ref<Platform> platform;
  bool sliding = false;
};

/// A platform that drops into the box and swings, while springs come up under the soul.
class obj_peashooter_attacker1 : public Kind<obj_peashooter_attacker1, SetPiece> {
 public:
  void let_go() { alarm[fall_away] = 1; }

 private:
  enum Alarm { descend, send_spring, fall_away };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  Ref<Platform> platform;
  bool swinging = false;
  int timer = 0;
};

/// Peas that cross the box in one upright line, and are moved up and down together.
class SwayingWall : public Kind<SwayingWall, SetPiece> {
 protected:
  void enlist(Pea& pea) { peas.push_back({pea, pea.y}); }
  void sway(double offset);
  bool built() const { return !peas.empty(); }

  double timer = 0;

 private:
  struct Member {
    Ref<Pea> pea;
    double start_y;
  };

  std::vector<Member> peas;
};

/// A short wall from the right.
class obj_peashooter_attacker3 : public Kind<obj_peashooter_attacker3, SwayingWall> {
  void on_create() override;
  void on_step() override;
};

/// Hot peas that back away to the left and come back, ever faster.
class obj_peashooter_attacker4 : public Kind<obj_peashooter_attacker4, SetPiece> {
  void on_create() override;
  void on_step() override;

  std::array<Ref<Pea>, 4> peas;
};

/// Three storeys of platforms over a running floor of peas.
class obj_peashooter_attacker5 : public Kind<obj_peashooter_attacker5, SetPiece> {
  enum Alarm { feed_floor, widen, narrow };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;
  void trade_width(Alarm trade, double target, Alarm next);

  std::array<Ref<Platform>, 4> swings;
  Ref<Platform> left_ledge;
  Ref<Platform> right_ledge;
  double scale = 5;  // the left ledge's share of 30
  int cnt = 1;       // peas fed to the floor
  int timer = 0;
};

/// A tall, slow wall that sets off along this instance's heading.
class obj_peashooter_attacker6 : public Kind<obj_peashooter_attacker6, SwayingWall> {
  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  int side = 1;
  double cut = 1;  // frames to a radian of its sway
};

/// Lifts the last turn's hurdles from under the box onto its floor.
class obj_peashooter_attacker7 : public Kind<obj_peashooter_attacker7> {
  void on_step() override;
};

/// A swinging platform for a soul that falls up.
class obj_peashooter_attacker8 : public Kind<obj_peashooter_attacker8> {
  void on_create() override;
  void on_step() override;

  Ref<Platform> platform;
  int timer = 0;
};

/// A flashing "!" in the middle of the box.
class obj_p_fall_warning : public Kind<obj_p_fall_warning> {
  void on_draw() override;

  int cnt = 0;
};
