/*
 * Settles what a hit costs and how long the soul is spared afterwards. obj_decision looks for
 * touching bullets and lets the unblocked ones act; hit() takes the HP and sets gs().invincible,
 * which the Heart's blink alarm counts down and clears. While it is set, hit() and expose_to() do
 * nothing.
 */
#include "battle/hit.h"

#include "art/battle.h"
#include "audio/battle.h"
#include "battle/encounter.h"
#include "battle/spear.h"
#include "core/core.h"
#include "core/items.h"

namespace {

void start_blinking() {
  gs().invincible = true;
  // 6, 12 or 18 ticks of 3 frames each. The count is even, so the blinking starts dark and ends on
  // white.
  gs().inv_cnt = 6 * (1 + gs().hope + (gs().armor == items::reading_glasses));
  for (Heart& heart : each<Heart>()) heart.alarm[Heart::blink] = 1;
}

}  // namespace

void Heart::on_create() {
  gs().invincible = gs().hope = false;
  gs().inv_cnt = 6;
}

void Heart::on_alarm(int which) {
  if (which != blink) return;
  gs().invincible = gs().inv_cnt > 0;
  if (!gs().invincible) return;
  tint = gs().inv_cnt % 2 == 0 ? Color{100, 100, 100} : colors::white;
  --gs().inv_cnt;
  alarm[blink] = 3;
}

void hit(double power) {
  if (gs().invincible) return;
  Encounter* battle = first<Encounter>();
  const double damage = battle ? battle->damage_taken(power) : plain_damage(power);
  if (damage > 0) gs().hp -= damage;
  mm_play(snd_hit);
  if (!battle || battle->hits_protect()) start_blinking();
}

double plain_damage(double power) {
  // Power 5 against 92 HP and a defence of 10: (5 + 9 - 1) * 5 is 65, less 10 is 55, and a tenth
  // of that rounds up to 6.
  const double force = (power + std::floor(gs().hp / 10 + tolerance) - 1) * 5;
  return std::ceil((force - (gs().def + gs().def_add)) / 10);
}

void obj_decision::on_create() {
  sprite = spr_decision;
  visible = false;
}

void obj_decision::expose_to(Temperature temperature) {
  if (gs().invincible) return;
  if (temperature == Temperature::hot) {
    gs().hot = true;
    gs().cold = false;
    alarm[heat_ends] = status_frames;
  } else if (temperature == Temperature::cold) {
    // Cold during heat leaves the soul hot; each new exposure restarts its own countdown.
    gs().cold = !gs().hot;
    alarm[cold_ends] = status_frames;
  }
}

void obj_decision::on_alarm(int which) {
  if (which == cold_ends) gs().cold = false;
  if (which == heat_ends) gs().hot = false;
}

void obj_decision::on_collide() {
  for (Bullet& bullet : touching<Bullet>(*this)) {
    // The spear has to touch the bullet itself, not the hit-box.
    const bool blocked = bullet.blockable && !touching<obj_spear>(bullet).empty();
    if (!blocked) bullet.on_contact();
  }
}
