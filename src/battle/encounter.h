#pragma once

#include <optional>
#include <string>

#include "battle/script.h"
#include "core/death.h"
#include "runtime/sound.h"

class Bullet;
class Prop;

/// One battle's words and rules. The battle frame never asks which room it is in: it asks the
/// room's Encounter. Every hook defaults to the plain battle.
///
/// A battle's create handler places its cast and its scheduler, calls `introduce`, starts its
/// music, and opens with `dialog_resume` (the enemy speaks first) or `my_turn_in`.
class Encounter : public Kind<Encounter, DeathWitness> {
 public:
  // Words.

  /// Asked for anew at every entry and never kept, so it may depend on the state of the battle,
  /// and its cues may capture `this`. Where it has no entry, the enemy's turn starts.
  virtual Script script() { return {}; }
  /// What the box says when the menu opens in the present turn.
  virtual std::string flavour_line() const { return {}; }
  virtual void before_entry() {}

  // The player's turn.

  virtual void on_my_turn() {}
  /// The player has closed the result of an ACT or ITEM. By default `pass_turn`.
  virtual void on_result_closed();
  /// Spare was chosen, and nobody can be spared. By default `pass_turn`.
  virtual void on_spare_refused();
  /// The enemy's answer in `item_attack`; it ends with `my_turn_in`. By default a short pause.
  virtual void counter_attack();
  virtual bool allows_suicide() const { return true; }

  // A FIGHT strike, in the order things happen.

  /// The slash appears, 20 frames after the pointer stops.
  virtual void on_slash(enemy_record& /*target*/) {}
  /// The slash is over, 20 frames later: the moment for a miss mark.
  virtual void after_slash(enemy_record& /*target*/) {}
  /// One frame later. By default squares the box and calls `land_strike`; a miss is `pass_turn`.
  virtual void follow_through();
  /// The target's defence has been taken off `damage`. This may change `damage`, or put another
  /// enemy into the target's slot to take the blow.
  virtual void adjust_damage(enemy_record& /*target*/) {}
  virtual bool strike_advances_turn() const { return true; }
  /// The HP bar has drained. By default the director resumes in 30 frames.
  virtual void after_drain(enemy_record& target);

  // The enemy's turn.

  /// Whether the soul is always shown, and can move while the enemy speaks.
  virtual bool soul_roams() const { return false; }
  /// How hard a bullet hits here, or nothing if it does not. By default the bullet's own power.
  virtual std::optional<double> power_of(const Bullet& bullet) const;
  /// Whether `delete_attack` removes a prop here. By default its own `swept`.
  virtual bool sweeps(const Prop& prop) const;
  /// The HP that a hit costs; asked once for each hit. By default `plain_damage`.
  virtual double damage_taken(double power);
  /// Whether a hit starts the blinking invincibility.
  virtual bool hits_protect() const { return true; }

  /// The player has died, by a hit or by Suicide, and the room is about to be left.
  void on_death() override {}

  /// The power of most bullets: the `atk` of the enemy who was introduced.
  double enemy_atk() const;

 protected:
  /// Makes an enemy the only target, the speaker and the owner of the bullets.
  void introduce(enemy_record& enemy);

 private:
  Ref<enemy_record> foe_;
};

inline Encounter& encounter() { return the<Encounter>(); }

/// Plays a track at full gain, however far an earlier try had faded it.
void start_track(Sound track);
