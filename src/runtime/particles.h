#pragma once

#include <optional>
#include <vector>

#include "runtime/draw.h"
#include "runtime/kind.h"

/// A value picked anew for each particle.
struct Range {
  double low = 0;
  double high = low;
};

/// The built-in shapes are white and 64 pixels across at size 1.
enum class ParticleShape { square, explosion, snowflake, cloud, sphere };

struct ParticleType {
  ParticleShape shape = ParticleShape::square;
  Sprite sprite = {};     // drawn in place of the shape, when set
  bool animated = false;  // the sprite runs a frame a frame, from a random one
  Range life = {100};     // frames
  Range size = {1};
  double growth = 0;       // a frame
  double size_wiggle = 0;  // it is drawn up to this much larger or smaller
  Range speed = {};
  double acceleration = 0;  // a frame; a particle that has slowed to a stop stays there
  double speed_wiggle = 0;  // each step is up to this much faster or slower
  Range heading = {};
  double heading_wiggle = 0;  // and up to this many degrees off
  bool faces_heading = false;
  double gravity = 0;  // downward
  Color birth_color = colors::white;
  Color death_color = birth_color;
  double birth_alpha = 1;
  std::optional<double> midlife_alpha = {};
  double death_alpha = birth_alpha;
  Blend blend = Blend::normal;
};

/// Moves and draws its particles at its own depth. It is an instance like any other, so it ends
/// with its room; its owner keeps a Ref and destroys it to end it sooner.
class ParticleSystem : public Kind<ParticleSystem> {
 public:
  void burst(const ParticleType& type, Point place, int count);
  /// Each particle is born at a random place in `area`.
  void burst(const ParticleType& type, Rect area, int count);
  /// Bursts every frame from now on. A rate below 1 is the chance of one particle.
  void stream(const ParticleType& type, Rect area, double rate);
  void stop_streams() { streams_.clear(); }
  int particle_count() const { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    ParticleType type;
    Point place;
    double size, speed, heading;
    int age, life, first_frame;
    double swell = 0;  // this frame's wiggle of the size
  };
  struct Stream {
    ParticleType type;
    Rect area;
    double rate;
  };

  void on_end_step() override;
  void on_draw() override;

  std::vector<Particle> particles_;
  std::vector<Stream> streams_;
};
