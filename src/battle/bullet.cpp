/*
 * Settles what a touching bullet does to the soul, clears the field and launches new bullets.
 */
#include "battle/bullet.h"

#include "audio/sounds.h"
#include "battle/director.h"
#include "battle/encounter.h"
#include "battle/hit.h"
#include "core/core.h"

double Bullet::power() const { return encounter().enemy_atk(); }

void Bullet::on_contact() {
  if (harmful()) hurt();
}

void Bullet::hurt() const {
  const std::optional<double> strength = encounter().power_of(*this);
  // Without a power from the encounter, the soul's temperature is left alone too.
  if (!strength) return;
  hit_box().expose_to(temperature);
  // At lv 5 a cold bullet adds 2.5 for a hot soul.
  const bool shock = temperature == Temperature::cold && harder_when_hot && gs().hot;
  hit(*strength + (shock ? gs().lv / 2.0 : 0));
}

void delete_attack() {
  // Removing the bubble also moves the director on to the next entry, through
  // `say_text::on_destroy`.
  destroy_all<say_text>();
  const Encounter& battle = encounter();
  for (Prop& prop : each<Prop>()) {
    if (battle.sweeps(prop)) prop.destroy();
  }
}

Instance& launch(const KindInfo& kind, Point from, double heading, double speed, SpawnFlags flags) {
  Instance& bullet = create(kind, from.x, from.y);
  bullet.set_motion(heading, speed);
  if (flags & nearer) bullet.depth -= 1;
  if (flags & with_sound) mm_play(snd_appear);
  return bullet;
}
