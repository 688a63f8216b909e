/*
 * Throws three kinds of coin that differ only in sprite and temperature. Each create function
 * launches its kind through juggle, which gives it heading, speed and spin, and then sets its
 * alpha. The set-up common to the kinds, with the sound, is in the shared base.
 */
#include "encounters/marigold/bullets/coins.h"

#include "art/marigold.h"
#include "audio/battle.h"
#include "core/core.h"
#include "encounters/marigold/bullets/juggled.h"

namespace {

class TossedCoin : public Kind<TossedCoin, Juggled> {
 protected:
  void mint(Sprite face, Temperature warmth) {
    sprite = face;
    temperature = warmth;
    // On turn 0 coins get the depth for things inside the box, on later turns the one over it.
    depth = gs().turn > 0 ? depths::over_box : depths::inside_box;
    mm_play(snd_black);
  }
};

class obj_coin : public Kind<obj_coin, TossedCoin> {
  void on_create() override { mint(spr_coin, Temperature::plain); }
};
class obj_hot_coin : public Kind<obj_hot_coin, TossedCoin> {
  void on_create() override { mint(spr_hot_coin, Temperature::hot); }
};
class obj_cold_coin : public Kind<obj_cold_coin, TossedCoin> {
  void on_create() override { mint(spr_cold_coin, Temperature::cold); }
};

}  // namespace

void create_coin(double x, double y, double heading, double speed, double spin, int alpha) {
  // Dividing by 255.0 keeps the fraction: 100 becomes about 0.39, where whole-number division
  // would give 0.
  juggle<obj_coin>({x, y}, heading, speed, spin).alpha = alpha / 255.0;
}

void create_hot_coin(double x, double y, double heading, double speed, double spin, int alpha) {
  juggle<obj_hot_coin>({x, y}, heading, speed, spin).alpha = alpha / 255.0;
}

void create_cold_coin(double x, double y, double heading, double speed, double spin, int alpha) {
  juggle<obj_cold_coin>({x, y}, heading, speed, spin).alpha = alpha / 255.0;
}
