#pragma once

#include <array>

#include "attacks/enemy_attack.h"

class obj_i_hammer;

/// The Peashooter's seventeen turns, and his answer to an ACT or an ITEM.
class peashooter_attack : public Kind<peashooter_attack, enemy_attack> {
 public:
  double y_ = 0;  // the height of the last turn's hurdles

  void start_counter_attack();

 private:
  using Self = peashooter_attack;
  /// The main sequence plays on alarm 1, but for the last turn's, which its streams come before.
  enum Slot { counter_slot, stream_slot = 2, platform_slot, last_turn_slot = platform_slot };

  void start_turn() override;
  void counter_attack();

  // opening.cpp: turns -1 to 3, each followed by its parts and streams.
  void greeting();
  void slide_box_home();
  void parting_shot();
  void floor_and_ceiling();
  void conveyors();
  void cold_lanes();
  void weave();
  void swing_and_springs();
  void leftward_belts();

  // first_phase.cpp: turns 4 to 7.
  void wall_to_wall();
  void border_of_peas();
  void upright_platforms();
  void pea_duel();
  void platform_course();
  void whole_pod();
  void crossing_files();
  void quick_changes();
  void ring_of_blasters();

  // second_phase.cpp: turns 8 to 11.
  void rekindled();
  void overhead_embers();
  void hot_floor();
  void floor_and_ferries();
  void sun_shower();
  void row_of_blasters();
  void fairground();

  // borrowed_tricks.cpp: turns 12 to 15.
  void too_fast();
  void unseen();
  void cold_border();
  void brothers_barrage();
  void draw_sight_groups();
  void brothers_farewell();
  void repeas_up_and_down();

  // last_turn.cpp: turn 16.
  void all_hands();
  void hurdles();
  void hurdle_stream();
  void gap_rows();
  void doubles();
  void corridor_rails();
  void climb();
  void last_peas();

  // What one step leaves for another.
  int side = 1;  // -1 or 1
  int safe_row = 0;
  double x_ = 0;  // where the tracked hammer is going
  Ref<obj_i_hammer> tracked_hammer;
  std::array<int, 18> bullet_list{};  // the group of each crosshair of the ring
};

inline peashooter_attack& scheduler() { return the<peashooter_attack>(); }
