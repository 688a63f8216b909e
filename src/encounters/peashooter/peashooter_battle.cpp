// The Peashooter's battle: its room, and where it departs from the plain rules.
#include "encounters/peashooter/peashooter_battle.h"

#include "attacks/suns.h"
#include "battle/battle.h"
#include "battle/fight_effects.h"
#include "core/settings.h"
#include "encounters/peashooter/imitate/devices.h"
#include "encounters/peashooter/imitate/plants.h"
#include "encounters/peashooter/memory.h"
#include "encounters/peashooter/peashooter.h"
#include "encounters/peashooter/script.h"
#include "encounters/peashooter/stage.h"
#include "encounters/peashooter/turns/attacks.h"

namespace {

/// From this turn on he is too tired to answer an ACT or an ITEM.
constexpr int first_weary_turn = 13;

// The second phase takes precedence: once PP2 is 1, the deaths counted in PDC no longer matter.
Attempt stored_attempt() {
  if (read_setting(Setting::PP2) == 1) return Attempt::from_second_phase;
  return read_setting(Setting::PDC) > 0 ? Attempt::again : Attempt::first;
}

template <class Family>
bool is(const Instance& instance) {
  return instance.kind().is(kind_of<Family>());
}

// Departs from the plain rules by overriding the hooks of Encounter: strikes miss and pass the
// turn, and the damage set for two turns is what wounds him. Whether the damage marker is visible
// decides how the player is hurt.
class peashooter_encounter : public Kind<peashooter_encounter, Encounter> {
  void on_create() override {
    introduce(place_peashooter());
    create<peashooter_attack>();
    create<obj_background>();
    create<obj_frame_damage>();
    create<memory_sequence>();
    // Read before the script opens, as the script depends on it.
    attempt = stored_attempt();
    open_peashooter_script(attempt);
  }

  void on_step() override {
    if (debug_key_pressed(Key::e)) dismiss_sunflower();
    if (debug_key_pressed(Key::d)) call_brothers();
  }

  Script script() override { return peashooter_script(attempt); }
  std::string flavour_line() const override { return peashooter_flavour_line(); }

  // Only FIGHT moves this battle on.
  void on_result_closed() override { item_attack(); }
  void on_spare_refused() override { item_attack(); }
  void counter_attack() override {
    // Up to turn 12 the scheduler answers with a counterattack; from 13 on the plain rules apply.
    if (gs().turn >= first_weary_turn) return Encounter::counter_attack();
    scheduler().start_counter_attack();
  }

  // Every strike of the player's misses. The two that land are the script's.
  void on_slash(enemy_record& target) override {
    if (&target == &peashooter()) peashooter_leaves().dodge();
  }
  void after_slash(enemy_record& target) override {
    if (&target == &peashooter()) peashooter_leaves().dodge_back();
    show_miss_above(target);
  }
  void follow_through() override { pass_turn(); }

  void adjust_damage(enemy_record&) override {
    // On turn 7 the blow is 200, less than his full 300 hit points, and PP2 lets later attempts
    // start from the second phase. The blow of turn 16 is far more than he has.
    if (gs().turn == first_serious_turn - 1) {
      gs().damage = 200;
      write_setting(Setting::PP2, 1);
    }
    if (gs().turn == all_hands_turn) gs().damage = 9999999;
  }
  void after_drain(enemy_record&) override { dialog_resume(50); }

  // Sunlight lingers through the player's turn, harmlessly.
  bool sweeps(const Prop& prop) const override { return prop.swept && !is<Sun>(prop); }
  std::optional<double> power_of(const Bullet& bullet) const override {
    const bool sunlight = is<Sun>(bullet) || is<obj_sunbeam>(bullet);
    // Outside his attacks sunlight has no power at all, so the suns that sweeps() leaves standing
    // do no harm.
    if (sunlight && !enemy_attacks()) return std::nullopt;
    return is<Sun>(bullet) ? 4 : bullet.power();
  }

  double damage_taken(double power) override {
    // With the marker hidden the plain rules hold and hits protect. With it visible the power is
    // taken unchanged and hits_protect() is false, so hits in quick succession each count. This
    // test and that one must agree.
    if (!damage_marker().visible) return plain_damage(power);
    if (soul().alpha < 1) {
      for (obj_invisi& veil : each<obj_invisi>()) veil.betray_soul();
    }
    return power;
  }
  bool hits_protect() const override { return !damage_marker().visible; }

  void on_death() override {
    write_setting(Setting::PLK, 0);
    // Makes stored_attempt() return Attempt::again next time, unless PP2 is set.
    raise_setting(Setting::PDC);
  }

  Attempt attempt = Attempt::first;
};

}  // namespace

void build_peashooter_ge_battle() {
  place_battle_frame({.backdrop = Backdrop::rooftop, .first_turn = -1});
  create<peashooter_encounter>();
}
