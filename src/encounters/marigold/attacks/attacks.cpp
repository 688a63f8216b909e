#include "encounters/marigold/attacks/attacks.h"

#include "core/game_state.h"

// A turn played on slot 2 has a stream that must run before it within a frame.
void marigold_attack::start_turn() {
  switch (static_cast<int>(gs().turn)) {
    case 0: return play(&marigold_attack::overture);
    case 1: return play(&marigold_attack::star_parade, 2);
    case 2: return play(&marigold_attack::saw_in_half);
    case 3: return play(&marigold_attack::cyan_canes);
    case 4: return play(&marigold_attack::orange_footballs, 2);
    case 5: return play(&marigold_attack::blue_coin_walls, 2);
    case 6: return play(&marigold_attack::purple_review);
    case 7: return play(&marigold_attack::green_clowns, 2);
    case 8: return play(&marigold_attack::yellow_basketballs);
    case 9: return play(&marigold_attack::finale);
  }
}
