// Zompot's face, which is also its record, and its entrance.
#pragma once

#include "battle/enemy_record.h"

/// The head's animation states.
enum class Expression {
  grin,
  laugh,
  torn,  // a soul is coming out
  jolt,  // leads into one of the nine idles that follow, each of which leads back to it
  search,
  pitch,
  worm,
  boil_over,
  weep,
  spin,
  split,
  split_again,
  sprout,
  smug,
  jeering,
  sweet,
  hoarding,
  waiting,
  deadly,
  winking,
  cackling,
  short_circuit,  // ends bewildered
  bewildered,
  afraid,
  reeling,
};

class obj_OMG_flower_pot_head : public Kind<obj_OMG_flower_pot_head, enemy_record> {
 public:
  /// Starts an animation from its first frame.
  void perform(Expression expression);
  /// Goes on with it if it is already running.
  void keep_performing(Expression expression);

  bool descending() const { return blend < 0; }
  /// How far the machine has come out of the dark.
  Color light() const;

 private:
  enum Alarm { descend = first_own_alarm, fade_in, stop_laughing, start_fight };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  void start_descent();
  void end_descent();
  void brighten();
  void animate();

  Expression image_indexs = Expression::grin;
  double index = 0;  // sprite frames into the animation
  int blend = 0;     // -1 during the descent, then from black at 0 to white at 255
  int timer = 0;
};

inline obj_OMG_flower_pot_head& zompot() { return the<obj_OMG_flower_pot_head>(); }

// Zompot goes dark for the souls' turns, and only its glasshouse stays in sight.
void power_down();
void power_up();
/// Powered up and on the move.
void start_rampage();
