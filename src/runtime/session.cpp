/*
 * Passes each call on to the one engine. stored_state() and window() give references, so callers
 * change the originals in place, while quitting and restarting are only requested here.
 */
#include "runtime/session.h"

#include "runtime/engine.h"

std::any& stored_state() { return engine().world().state; }
void quit_game() { engine().request_quit(); }
void restart_game() { engine().request_restart(); }
WindowState& window() { return engine().window; }
bool debug_mode() { return engine().debug_mode; }
const std::optional<std::string>& last_error() { return engine().last_error; }
void save_snapshot(const std::string& file) { engine().save_snapshot(file); }
void load_snapshot(const std::string& file) { engine().load_snapshot(file); }
