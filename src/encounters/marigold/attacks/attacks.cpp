/*
 * Picks the method for the current turn and hands it to play, naming a slot where the default will
 * not do.
 */
#include "encounters/marigold/attacks/attacks.h"

#include "core/game_state.h"

void marigold_attack::start_turn() {
  // The cast drops any fraction. A turn outside 0 to 9 matches no case, so nothing is started.
  switch (static_cast<int>(gs().turn)) {
    // Should the colour show end the turn early, the next step still sends a firework.
    case 0: return play(&marigold_attack::overture, early_slot, Lasting::past_turn);
    case 1: return play(&marigold_attack::star_parade, late_slot);
    case 2: return play(&marigold_attack::saw_in_half);
    case 3: return play(&marigold_attack::cyan_canes);
    case 4: return play(&marigold_attack::orange_footballs, late_slot);
    case 5: return play(&marigold_attack::blue_coin_walls, late_slot);
    case 6: return play(&marigold_attack::purple_review);
    case 7: return play(&marigold_attack::green_clowns, late_slot);
    case 8: return play(&marigold_attack::yellow_basketballs);
    case 9: return play(&marigold_attack::finale);
  }
}
