// What every IMITATE copy shares: it comes in a puff, never holds still, and goes in a puff.
#pragma once

#include <optional>
#include <vector>

#include "audio/battle.h"
#include "battle/enemy_record.h"
#include "core/core.h"
#include "encounters/peashooter/sparks.h"

inline constexpr ParticleType puff_type{
    .shape = ParticleShape::explosion,
    .life = {30},
    .size = {0.3, 1},
    .speed = {5, 6},
    .acceleration = -0.2,
    .heading = {0, 360},
    .faces_heading = true,
    .birth_alpha = 0.4,
    .death_alpha = 0,
};

/// A picture drawn as trembling strips, with a band of four of them split into colours.
struct Glitch {
  struct Layer {
    Sprite sprite;
    double frame = 0;
  };

  std::vector<Layer> layers;  // all of one size and origin
  Point place;
  double angle = 0;
  double scale_x = 1;
  double alpha = 1;
  std::optional<int> band;  // its first strip
  bool warped = false;      // the band strays about the origin, not only sideways

  void draw() const;
};

/// Makes a copy of any sort of instance: `Kind<obj_i_hammer, Imitation<Bullet>>`. It takes the
/// alarms 8 to 11, above those that any of its bases owns.
template <class Base = Instance>
class Imitation : public Base {
 public:
  void vanish_in(int frames) { this->Instance::alarm[vanish] = frames; }

 protected:
  /// The first strip of the next band.
  virtual int pick_band() const = 0;
  /// By default a puff at its middle.
  virtual void on_vanish() { puff(middle()); }
  virtual void draw_copy() const { glitch().draw(); }

  void appear() {
    mm_play(snd_plant);
    start_glitching();
  }
  void start_glitching() { this->Instance::alarm[split_band] = 1; }
  void puff(Point place, const ParticleType& type = puff_type) { sparks.burst(type, place, 10); }
  /// Of a plant, whose origin is at its foot.
  Point middle() const { return this->position() - Point{0, 40}; }

  Glitch glitch() const {
    return {{{this->sprite, this->frame}},
            this->position(),
            this->angle,
            this->scale_x,
            this->alpha,
            band_};
  }

  void on_alarm(int which) override {
    switch (which) {
      case remove: return this->destroy();
      case vanish:
        mm_play(snd_plant);
        on_vanish();
        disappeared = true;
        this->Instance::alarm[remove] = 150;  // its puff needs it a little longer
        break;
      case split_band:
        band_ = pick_band();
        this->Instance::alarm[heal_band] = 2;
        break;
      case heal_band:
        band_.reset();
        this->Instance::alarm[split_band] = random_int(1, 5);
        break;
      default: Base::on_alarm(which);
    }
  }

  Sparks sparks;

 private:
  enum Alarm { remove = 8, vanish, split_band, heal_band };
  static_assert(remove >= enemy_record::first_own_alarm);

  void on_draw() override {
    if (!disappeared) draw_copy();
  }
  void on_destroy() override { sparks.clear(); }

  bool disappeared = false;
  std::optional<int> band_;
};

/// Four times a number from 0 to `last_group`, and then `least` to `most` strips further down.
int random_band(int last_group, int least = 0, int most = 0);
