/*
 * Reads the running game and answers what the search and the player ask of it: what is going on,
 * what can be steered, what to head for, and how far two outcomes differ. Apart from run_frame,
 * nothing here moves the game on. The answers hold for the present frame and must be asked for
 * again once the game has moved or been put back, but a Bearing copies what it measures and can be
 * kept.
 */
#include "lookahead/situation.h"

#include "battle/encounter.h"
#include "battle/soul.h"
#include "battle/soul_gear.h"
#include "battle/spear.h"
#include "core/walker.h"
#include "encounters/marigold/emitters/basketball.h"
#include "lookahead/keys.h"
#include "runtime/engine.h"
#include "world/walker.h"

namespace {

struct Attraction {
  Attraction(const std::string& name, Activity during, bool only_when_hurt = false)
      : kind(find_kind(name)), during(during), only_when_hurt(only_when_hurt) {
    // lure() dereferences the kind without asking, so a wrong name must stop here, when the list
    // is first built.
    if (!kind) throw std::logic_error("unknown kind " + name);
  }

  const KindInfo* kind;
  Activity during;
  bool only_when_hurt;
};

/// The most wanted first.
const std::vector<Attraction>& attractions() {
  static const std::vector<Attraction> all{
      {"obj_wnb_key6", Activity::walking},
      {"obj_trigger_walling_nut_bowling_on", Activity::walking},
      {"obj_trigger_bmss", Activity::walking},
      {"obj_trigger_trial", Activity::walking},
      {"obj_flower_pot_save_point", Activity::walking},
      {"obj_act_button_enemy", Activity::enduring},
      {"obj_act_button_choose", Activity::enduring},
      {"obj_item_button_enemy", Activity::enduring, true},
  };
  return all;
}

/// A flying button that has been used fades or hides. One that has sunk out of sight is lost.
bool on_offer(const Instance& button) {
  return button.visible && button.alpha >= 1 && button.y < screen_height + 100;
}

int momentum_of(const obj_soul& heart) {
  switch (gs().characteristic) {
    case Characteristic::orange: return static_cast<int>(heart.moveDirection.value_or(Side::left));
    case Characteristic::green:
      return exists<obj_spear>() ? static_cast<int>(the<obj_spear>().angle) : 0;
    case Characteristic::purple: return heart.moving;
    case Characteristic::blue_down:
    case Characteristic::blue_up:
    case Characteristic::blue_left:
    // The + 1 tells a fall with waitTime 0 from standing.
    case Characteristic::blue_right: return heart.isFalling ? heart.waitTime + 1 : 0;
    default: return 0;
  }
}

/// Where a fresh press counts, the keys that must be let go of first.
unsigned spent_keys() {
  const Characteristic mode = gs().characteristic;
  const bool by_presses = activity() == Activity::choosing || mode == Characteristic::purple ||
                          mode == Characteristic::green;
  unsigned spent = 0;
  // One bit for each key, in keyboard order: of three keys, held, free, held gives binary 101, or
  // 5. Where presses do not count it stays 0, so that held keys make no difference.
  for (const auto& [key, name] : keyboard) spent = 2 * spent + (by_presses && key_held(key));
  return spent;
}

}  // namespace

Activity activity() {
  switch (gs().whoseTurn) {
    case WhoseTurn::me:
    case WhoseTurn::name_fight:
    case WhoseTurn::name_act:
    case WhoseTurn::act:
    case WhoseTurn::item:
    case WhoseTurn::mercy: return Activity::choosing;
    default: return walker_is_free() ? Activity::walking : Activity::enduring;
  }
}

bool steering() {
  const WhoseTurn state = gs().whoseTurn;
  if (state == WhoseTurn::none) return exists<Encounter>() && encounter().soul_roams();
  return state == WhoseTurn::enemy || state == WhoseTurn::omg_call || walker_is_free();
}

bool dying() { return at_most(gs().hp, 0) || gs().die; }

double run_frame() {
  const double hp = gs().hp;
  engine().run_frame(Engine::Picture::skipped);
  if (engine().last_error) throw std::runtime_error(*engine().last_error);
  // Healing counts as no loss, so it cannot make up for damage in another frame.
  return std::max(hp - gs().hp, 0.0);
}

const Instance* hero() {
  if (const obj_soul* heart = first<obj_soul>()) return heart;
  return first<Walker>();
}

const Instance* lure() {
  if (!steering()) return nullptr;
  // The order of the list decides, not the distance: a later kind is looked at only when no
  // earlier one has anything to offer.
  for (const Attraction& attraction : attractions()) {
    if (attraction.during != activity()) continue;
    if (attraction.only_when_hurt && at_least(gs().hp, gs().hp_max)) continue;
    for (const Instance* thing : engine().world().members(*attraction.kind)) {
      if (thing->alive() && (activity() == Activity::walking || on_offer(*thing))) return thing;
    }
  }
  return nullptr;
}

int shots_owed() {
  int owed = 0;
  for (const obj_m_basketball& ball : each<obj_m_basketball>()) owed += ball.shots_left();
  return owed;
}

Bearing::Bearing() {
  if (hero()) place_ = hero()->position();
  stance_.state = static_cast<int>(gs().whoseTurn);
  // Without a soul, momentum, keys and field stay 0, and the place and the state alone tell
  // bearings apart.
  if (!exists<obj_soul>()) return;
  stance_.momentum = momentum_of(soul());
  stance_.spent_keys = spent_keys();
  // y weighs more, so that swapped places differ: (1, 2) gives 7 and (2, 1) gives 5, before the
  // angle.
  for (const Bullet& bullet : each<Bullet>()) field_ += bullet.x + 3 * bullet.y + bullet.angle;
  for (const obj_bullet& shot : each<obj_bullet>()) field_ += shot.x;
}

double Bearing::distance_to(const Bearing& other) const {
  const Point gap = place_ - other.place_;
  // 3 pixels across and 4 down make 7; another stance adds 8, and another field 1. Step::varied
  // passes over a step at distance 0 unless it follows the earlier plan, so even a change in the
  // field alone has to count.
  return std::abs(gap.x) + std::abs(gap.y) + 8 * (stance_ != other.stance_) +
         (field_ != other.field_);
}
