#pragma once

#include "attacks/enemy_attack.h"

/// The final battle's turns. None ends by itself: the directors end them with their tracks.
class zompot_attack : public Kind<zompot_attack, enemy_attack> {
  /// The boss's six ways of attack, which follow one another at random.
  enum class Way { seeds, balls, hammers, cleaners, money, rakes };
  enum Slot { extras_slot, main_slot, first_way_slot, side_slot = first_way_slot };

  void start_turn() override;

  // boss_turns.cpp
  void start_boss_turn();
  void dispatch();
  void go_on_with(Way way, int pause);
  /// One of the ways from `low` to `high`.
  static Way any_way(Way low, Way high);
  /// One of all the others; those before `way` are together as likely as those after it.
  static Way way_either_side_of(Way way);
  void seed_rings();
  void aim_seed_ring();
  void robot_balls();
  void hammers();
  void cleaners_and_notes();
  void money_fans();
  void rakes();

  // What some boss turns add.
  void extras();
  void save_and_rewind(int period, int delay);
  void turn_view();

  // soul_turns.cpp
  void start_soul_turn();
  void poles();
  void cold_rafts();
  void gloves();
  void pogo_sticks();
  void puzzle_pieces();
  void jackboxes();

  Way attack_way = Way::seeds;  // the next one
  Point ring_center_;
  double ring_angle_ = 0;
  double rotate_cnt = 0;  // the angle that the view is turning to
};
