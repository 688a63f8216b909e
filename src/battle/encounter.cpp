/*
 * Supplies the plain battle's answers for hooks that a room's encounter leaves alone. They end by
 * passing the turn, landing the strike or resuming the director, and an override has to keep play
 * moving likewise.
 */
#include "battle/encounter.h"

#include "battle/bullet.h"
#include "battle/director.h"
#include "battle/enemy_record.h"
#include "battle/fight.h"
#include "battle/hit.h"
#include "battle/turns.h"
#include "core/box.h"
#include "core/core.h"

void Encounter::on_result_closed() { pass_turn(); }

void Encounter::on_spare_refused() { pass_turn(); }

void Encounter::counter_attack() {
  set_box(square_box, 10);
  my_turn_in(50);
}

void Encounter::follow_through() {
  set_box(square_box, 10);
  land_strike(2);
}

void Encounter::after_drain(enemy_record&) { dialog_resume(30); }

std::optional<double> Encounter::power_of(const Bullet& bullet) const { return bullet.power(); }

bool Encounter::sweeps(const Prop& prop) const { return prop.swept; }

double Encounter::damage_taken(double power) { return plain_damage(power); }

// Bullets have power 0 once the introduced enemy is gone.
double Encounter::enemy_atk() const { return foe_ ? foe_->atk : 0; }

void Encounter::introduce(enemy_record& enemy) {
  foe_ = enemy;
  // Replaces the whole list, so further enemies must be added after this call.
  gs().enemy_list = {enemy};
  director().say_obj = enemy;
}

void start_track(Sound track) {
  mm_set_volume(track, 1);
  mm_play(track);
}
