/*
 * Gives each particle its own copy of its type and random starting values, then moves, ages and
 * draws it until its life is up. burst() makes particles at once, and stream() leaves an order
 * that on_end_step() turns into a burst each time it runs. on_draw() changes no particle: it works
 * out color, opacity and size from the age, and draws either the sprite or a built-in shape
 * computed from a formula.
 */
#include "runtime/particles.h"

#include <algorithm>
#include <functional>

#include "runtime/draw.h"
#include "runtime/engine.h"

namespace {

constexpr int shape_side = 64;

double pick(Range range) { return random_real(range.low, range.high); }

// No reach takes no random number, so giving a type a wiggle shifts the numbers that everything
// after it draws.
double wiggle(double reach) { return reach == 0 ? 0 : random_real(-reach, reach); }

double alpha_at(const ParticleType& type, double lived) {
  if (!type.midlife_alpha) return std::lerp(type.birth_alpha, type.death_alpha, lived);
  // Each half of the life runs its own fade from 0 to 1. With alphas 0, 1 and 0, both a quarter
  // and three quarters of the way give 0.5.
  return lived < 0.5 ? std::lerp(type.birth_alpha, *type.midlife_alpha, 2 * lived)
                     : std::lerp(*type.midlife_alpha, type.death_alpha, 2 * lived - 1);
}

/// How opaque a built-in shape is at a point, with its centre at 0 and its edge 1 away.
double opacity(ParticleShape shape, Point point) {
  const double radius = distance({}, point);
  const double bearing = heading_between({}, point);
  switch (shape) {
    case ParticleShape::square: return 1;
    case ParticleShape::explosion: {
      // The two waves keep the edge between 0.46 and 0.98, so the ragged outline stays inside the
      // image.
      const double edge = 0.72 + 0.16 * cos_deg(7 * bearing) + 0.1 * sin_deg(3 * bearing);
      return radius < 0.6 * edge ? 1 : radius < edge ? 0.6 : 0;
    }
    case ParticleShape::snowflake: {
      // Folds the bearing to within 30 degrees of the nearest arm, so that one arm serves for all
      // six: 50 becomes 80, then 20, then -10, and so 10.
      const Point arm = polar(radius, std::abs(std::fmod(bearing + 30, 60) - 30));
      const bool twig = std::abs(arm.x + arm.y - 0.5) < 0.1 && arm.y > -0.28;
      return radius < 1 && (arm.y > -0.09 || twig);
    }
    // Without the floor at 0, the square would make the corners, which lie beyond radius 1,
    // visible again.
    case ParticleShape::sphere: return 0.6 * std::pow(std::max(1 - radius, 0.0), 2);
    case ParticleShape::cloud: {
      const double edge = 0.86 + 0.08 * cos_deg(5 * bearing) + 0.05 * sin_deg(2 * bearing);
      // Rounded up to sixths, for visible bands: 0.6 becomes 3.6 sixths, then 4, which is 0.67.
      return std::ceil(std::clamp(1 - radius / edge, 0.0, 1.0) * 6) / 6;
    }
  }
  return 0;
}

void draw_shape(ParticleShape shape, Point place, const Look& look) {
  Sheet& sheet = engine().sprites.made_sheet(static_cast<int>(shape), [&] {
    constexpr int side = shape_side / 2;  // drawn doubled, like all our art
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // Samples pixel centres: with 32 pixels, x runs from -0.96875 to 0.96875.
        const Point point = Point{x + 0.5, y + 0.5} * (2.0 / side) - Point{1, 1};
        image.at(x, y) = {colors::white, static_cast<std::uint8_t>(255 * opacity(shape, point))};
      }
    }
    return image;
  });
  constexpr double reach = shape_side / 2;
  engine().canvas.blit(sheet, Rect(0, 0, sheet.width, sheet.height), {-reach, -reach, reach, reach},
                       Placement(place, look.scale_x, look.scale_y, look.angle), look.tint,
                       look.alpha);
}

}  // namespace

void ParticleSystem::burst(const ParticleType& type, Point place, int count) {
  // An area without size puts every particle on the one spot.
  burst(type, rect_at(place.x, place.y, 0, 0), count);
}

void ParticleSystem::burst(const ParticleType& type, Rect area, int count) {
  for (int i = 0; i < count; ++i) {
    particles_.push_back({
        .type = type,
        .place = {random_real(area.left, area.right), random_real(area.top, area.bottom)},
        .size = pick(type.size),
        .speed = pick(type.speed),
        .heading = pick(type.heading),
        .age = 0,
        .life = static_cast<int>(std::lround(pick(type.life))),
        .first_frame = type.animated ? random_int(0, type.sprite.info().frames - 1) : 0,
    });
  }
}

void ParticleSystem::stream(const ParticleType& type, Rect area, double rate) {
  // Streams add up: a second call runs beside the first.
  streams_.push_back({type, area, rate});
}

void ParticleSystem::on_end_step() {
  for (Particle& particle : particles_) {
    const ParticleType& type = particle.type;
    particle.speed = std::max(particle.speed + type.acceleration, 0.0);
    const double speed = particle.speed + wiggle(type.speed_wiggle);
    const double heading = particle.heading + wiggle(type.heading_wiggle);
    const Point step = polar(speed, heading) + Point{0, type.gravity};
    // With gravity the step becomes the new motion, so the fall builds up: 3 sideways and 4 down
    // leave a speed of 5. The wiggles are then kept too; without gravity they last for this step
    // only.
    if (type.gravity != 0) {
      particle.speed = distance({}, step);
      particle.heading = heading_between({}, step);
    }
    particle.place = particle.place + step;
    particle.size = std::max(particle.size + type.growth, 0.0);
    particle.swell = wiggle(type.size_wiggle);
    ++particle.age;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  // Runs after the moving and ageing, so new particles stay at their birthplace, at age 0, until
  // the next step.
  for (const Stream& stream : streams_) {
    // The fraction becomes a chance: 0.3 reaches 1 in three steps of ten, and 2.5 gives 2 or 3
    // equally often.
    burst(stream.type, stream.area, static_cast<int>(stream.rate + random_real(0, 1)));
  }
}

void ParticleSystem::on_draw() {
  if (!engine().canvas.open()) return;
  // Like with like, so that a mixed trail is a few batches and not hundreds.
  std::vector<std::reference_wrapper<const Particle>> sorted(particles_.begin(), particles_.end());
  // Stable, so that particles alike in both keep their order of birth and do not swap places in
  // the picture.
  std::ranges::stable_sort(sorted, {}, [](const Particle& particle) {
    return std::pair(particle.type.blend, particle.type.shape);
  });

  const Blending restored(Blend::normal);
  for (const Particle& particle : sorted) {
    const ParticleType& type = particle.type;
    // A life can round to 0, which must not be divided by.
    const double lived = static_cast<double>(particle.age) / std::max(particle.life, 1);
    const Look look{
        .frame = type.animated ? particle.first_frame + particle.age : 0.0,
        .scale_x = particle.size + particle.swell,
        .scale_y = particle.size + particle.swell,
        .angle = type.faces_heading ? particle.heading : 0,
        .tint = mix(type.birth_color, type.death_color, lived),
        .alpha = alpha_at(type, lived),
    };
    engine().canvas.set_blend(type.blend);
    if (type.sprite) {
      draw_sprite(type.sprite, particle.place.x, particle.place.y, look);
    } else {
      draw_shape(type.shape, particle.place, look);
    }
  }
}
