// What happens between the Peashooter's lines.
#pragma once

#include "battle/script.h"

namespace peashooter_cues {

Cue your_turn();
Cue he_attacks();
/// Imp strikes unbidden, and he slips aside.
Cue he_dodges();
/// Imp strikes unbidden, and it lands. The next turn's row follows.
Cue he_is_struck(std::string word);
Cue blackout();
Cue last_stand();
Cue brothers_come();
Cue brothers_leave();
Cue he_dies();

}  // namespace peashooter_cues
