/*
 * Lists the battles that can be played, each as a function that gives a Player its goals in order.
 * The routes go through the same opening steps, pick a card, and then name the rooms or states to
 * be reached. A goal looks at the game when it is called, so play_until can test it between beats.
 */
#include "lookahead/routes.h"

#include "core/front_end/replays.h"
#include "core/rooms.h"

namespace {

Player::Goal in(Room room) {
  return [=] { return current_room() == room; };
}

Player::Goal in_state(WhoseTurn state) {
  return [=] { return gs().whoseTurn == state; };
}

void pick(Player& player, Card card) {
  player.wait(20);
  // The card's number is how many places it lies to the right; 0 needs no press.
  player.press(Key::right, static_cast<int>(card));
  player.press(Key::z);
}

void start_replay(Player& player, Card card) {
  player.press(Key::down);  // English
  player.play_until(in(Room::menu));
  player.wait(60);
  player.press(Key::z);  // Full battles
  pick(player, card);
}

void bowling(Player& player) {
  start_replay(player, Card::bowling);
  // Walking ends the route only once the puzzle has been seen.
  player.play_until(in_state(WhoseTurn::puzzle));
  player.play_until(in_state(WhoseTurn::walking));
}

void sunflower(Player& player) {
  start_replay(player, Card::sunflower);
  player.play_until(in(Room::room25));
}

void cactus(Player& player) {
  start_replay(player, Card::cactus);
  player.play_until(in(Room::cactus_ge_battle));
  player.play_until(in(Room::fog_bridge));
}

void peashooter(Player& player) {
  start_replay(player, Card::peashooter);
  player.play_until(in(Room::room25));
}

/// She cannot be hurt and any choice passes the turn, so healing is free.
void marigold(Player& player) {
  constexpr int dream = 2;
  start_replay(player, Card::marigold);
  // With a share of 1, a single missing HP is enough to heal: 19 < 1 * 20. Food still comes before
  // the act.
  player.play_until(in(Room::room25), {.heal_below = 1, .healing_act = dream});
}

/// Its card works only in the chooser that follows another battle.
void zompot(Player& player) {
  sunflower(player);
  pick(player, Card::zompot);
  // The route before this one ended in room25, and a goal already met is not played at all, so the
  // battle's own room has to be reached first.
  player.play_until(in(Room::omg_flower_pot_battle));
  player.play_until(in(Room::room25));
}

constexpr std::array<Route, 6> all_routes{{{"bowling", bowling},
                                           {"sunflower", sunflower},
                                           {"cactus", cactus},
                                           {"peashooter", peashooter},
                                           {"marigold", marigold},
                                           {"zompot", zompot}}};

}  // namespace

std::span<const Route> routes() { return all_routes; }
