/*
 * Answers questions about the running turn from the shared battle state, and does the staging that
 * turns share: moving the box and the soul, sweeping away leftovers and refilling HP.
 */
#include "encounters/zompot/turns.h"

#include "audio/world.h"
#include "audio/zompot.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/zompot/boss_bullets.h"
#include "encounters/zompot/machine.h"
#include "encounters/zompot/soul_bullets.h"
#include "encounters/zompot/throwers.h"

// The remainder keeps any fraction, so 12.9 gives 0.9 and counts as neither a boss's turn nor a
// soul's.
bool is_boss_turn() { return std::fmod(gs().turn, 2) == 1; }

bool is_soul_turn() { return std::fmod(gs().turn, 2) == 0; }

Sound track_of_turn(int turn) {
  switch (turn) {
    case 1:
    case 3: return mus_omg_flower_pot_battle_p1_p1;
    case 2: return mus_omg_flower_pot_battle_p1_p2;
    case 4: return mus_omg_flower_pot_battle_p1_p3;
    case 5:
    case 7: return mus_omg_flower_pot_battle_p1_p4;
    case 6: return mus_omg_flower_pot_battle_p1_p5;
    case 8: return mus_omg_flower_pot_battle_p1_p6;
    case 9:
    case 11: return mus_omg_flower_pot_battle_p1_p7;
    case 10: return mus_omg_flower_pot_battle_p1_p8;
    case 12: return mus_omg_flower_pot_battle_p1_p9;
    case 13: return mus_omg_flower_pot_battle_p2;
    default: return {};
  }
}

bool turn_track_playing() {
  const int turn = static_cast<int>(gs().turn);
  // The cast cuts 12.9 to 12, so the comparison fails and no track is looked up for a turn between
  // two.
  return turn == gs().turn && sound_playing(track_of_turn(turn));
}

void set_stage(BoxEdges edges, double soul_y) {
  soul().move_to({320, soul_y});
  // A mark outside the old box needs the new one at once, or the soul is dragged off it.
  const bool holds_soul = soul_y > gs().top && soul_y < gs().bottom;
  // Both comparisons are strict: in a box from 280 to 480, a mark at 380 is held but one at 480 is
  // not.
  if (holds_soul) {
    set_box(edges, 1);
  } else {
    set_box(edges);
  }
}

void clear_boss_turn() { destroy_all<obj_OMG_flower_pot_robot_eye, BossBullet>(); }

void clear_soul_turn() { destroy_all<Thrower, SoulBullet>(); }

void restore_hp() {
  mm_play(snd_save);
  create<black5>(320, 240);
  gs().hp = gs().hp_max;
}
