/*
 * Starts a headless game in its own folder and runs driver scripts, emptying the output buffer
 * before each.
 */
#include "support/test_game.h"

#include "app/game.h"

TestGame::TestGame() : TestGame(tuskmere()) {}

TestGame::TestGame(GameDefinition definition) : game_(std::move(definition), folder_.path()) {}

std::string TestGame::run(const std::string& script) {
  output_.str("");
  driver_.run(script);
  return output_.str();
}
