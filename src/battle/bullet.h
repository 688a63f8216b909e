// What an attack puts on the field. Each kind says for itself what it does, so there is no list
// to add a new one to.
#pragma once

#include "battle/arena.h"
#include "runtime/kind.h"

enum class Temperature { plain, hot, cold };

/// Anything of an attack that may be cleared away with it.
class Prop : public Kind<Prop> {
 public:
  bool swept = false;  // delete_attack removes it; otherwise it must end by its own rule
};

/// A prop that hurts.
class Bullet : public Kind<Bullet, Prop> {
 public:
  Temperature temperature = Temperature::plain;
  bool harder_when_hot = true;  // a cold one hits a hot soul lv / 2 harder
  bool blockable = false;       // the green soul's spear destroys it

  /// By default the enemy's `atk`.
  virtual double power() const;
  /// For a kind that warns or fades in first.
  virtual bool harmful() const { return true; }
  /// Runs in every frame in which it touches the hit-box. By default `hurt`, if it is harmful.
  virtual void on_contact();

 protected:
  /// Heats or chills the soul, then hits it.
  void hurt() const;
};

/// Clears the field: the speech bubble and every prop that is swept.
void delete_attack();

/// The spawners' last argument: `nearer | with_sound`.
enum SpawnFlags {
  nearer = 1,  // one layer, which lifts a bullet from inside the box to over it
  with_sound = 2,
};
constexpr SpawnFlags operator|(SpawnFlags a, SpawnFlags b) {
  return static_cast<SpawnFlags>(+a | +b);
}

/// The heart of a spawner: creates a bullet on its way. `with_sound` plays snd_appear.
Instance& launch(const KindInfo& kind, Point from, double heading, double speed, SpawnFlags flags);
template <class T>
T& launch(Point from, double heading, double speed, SpawnFlags flags = {}) {
  return static_cast<T&>(launch(kind_of<T>(), from, heading, speed, flags));
}
