// The joints between the player's turn, the enemy's speech and the enemy's turn.
#pragma once

#include "runtime/kind.h"

/// Opens the command menu.
void my_turn();
void my_turn_in(int frames);

/// Ends the player's turn: the director starts on the next turn's row.
void pass_turn();

/// The enemy answers at once (see Encounter::counter_attack), and the same turn's menu comes back.
void item_attack();

/// Ends the battle in mercy, with no EXP.
void spare();

/// Lets the soul move, and has the room's scheduler play this turn's attack.
void enemy_turn();
/// Whether the enemy's turn is running.
bool enemy_attacks();
/// Whether the soul is under fire: in the enemy's turn, or once it has called for help in one.
bool under_fire();

/// The scheduler, as far as the frame knows it; see attacks/enemy_attack.h.
class Attacker : public Kind<Attacker> {
 public:
  virtual void start_turn() = 0;
};
