/*
 * Returns the session's one game_state, creating it when none is stored.
 */
#include "core/game_state.h"

#include "runtime/session.h"

game_state& gs() {
  std::any& stored = stored_state();
  if (auto* state = std::any_cast<game_state>(&stored)) return *state;
  return stored.emplace<game_state>();
}
