#pragma once

#include <vector>

#include "attacks/enemy_attack.h"
#include "battle/script.h"
#include "encounters/cactus/thorns.h"

/// Where her last row goes on after her last attack.
inline constexpr Mark last_words{"last words"};

/// The Undying Cactus's ten turns, and her answer to anything but a blow.
class cactus_attack : public Kind<cactus_attack, enemy_attack> {
 public:
  void counter_attack();

 private:
  /// The main sequence plays on alarm 1.
  enum Slot { counter_slot, stream_slot = 2, burst_slot };

  void start_turn() override;

  void first_lesson();
  void downpour();
  void crown_of_thorns();
  void portcullis();
  void slow_and_sly();
  void whirlwind();
  void volleys();
  void open_ground();
  void narrow_pass();
  void last_stand();

  // Streams.
  void call_pincers();
  void pincer();
  void frost_on_the_edges();
  void traffic();
  void crossfire();

  void ripen_one_thorn();

  std::vector<Ref<Thorn>> thorn_list;  // the crown, less those that have turned green
  int pincers_called = 0;
};
