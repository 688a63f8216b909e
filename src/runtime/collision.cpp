/*
 * Decides whether instances touch, by laying each one's mask in the room as a short-lived Shape.
 * Cheap tests come first: the upright bounds, then whether both masks simply fill them. What
 * remains is settled by trying points of the shared area against both masks, each point being
 * taken back into the sprite's own pixels. Shapes are built anew for each question, so nothing
 * goes stale when an instance moves.
 */
#include "runtime/engine.h"
#include "runtime/instance.h"

namespace {

/// An instance's mask as it lies in the room.
class Shape {
 public:
  Shape(const Instance& owner, Point place)
      : owner_(owner), sprite_(owner.mask ? owner.mask : owner.sprite), place_(place) {
    // Leaving info_ null makes the shape touch nothing, and spares to_sprite a division by a zero
    // scale.
    if (!sprite_ || owner.scale_x == 0 || owner.scale_y == 0) return;
    info_ = &sprite_.info();
    if (owner.angle != 0) {
      cos_ = cos_deg(owner.angle);
      sin_ = sin_deg(owner.angle);
    }
    box_ = Rect(info_->mask_left, info_->mask_top, info_->mask_right, info_->mask_bottom);

    const Point center = to_room({box_.left + box_.width() / 2, box_.top + box_.height() / 2});
    const double half_width = std::abs(box_.width() * owner.scale_x) / 2;
    const double half_height = std::abs(box_.height() * owner.scale_y) / 2;
    // Half the size of the upright box around the turned one. A 20 by 10 box turned 90 degrees
    // reaches 10 * 0 + 5 * 1 = 5 across and 10 down. Mirrored scales are made positive above.
    const double reach_x = half_width * std::abs(cos_) + half_height * std::abs(sin_);
    const double reach_y = half_width * std::abs(sin_) + half_height * std::abs(cos_);
    bounds_ = {center.x - reach_x, center.y - reach_y, center.x + reach_x, center.y + reach_y};
  }

  const Rect& bounds() const { return bounds_; }

  bool covers(Point point) const {
    if (!info_) return false;
    const Point local = to_sprite(point);
    if (!box_.contains(local)) return false;
    return info_->mask_frames == 0 ||
           engine().sprites.solid(sprite_, owner_.frame, static_cast<int>(local.x),
                                  static_cast<int>(local.y));
  }

  bool overlaps(const Shape& other) const {
    if (!info_ || !other.info_ || !bounds_.overlaps(other.bounds_)) return false;
    if (fills_bounds() && other.fills_bounds()) return true;

    // Try the shared box at points a pixel or less apart.
    const Rect shared = intersection(bounds_, other.bounds_);
    const double columns = std::ceil(shared.width());
    const double rows = std::ceil(shared.height());
    for (double row = 0.5; row < rows; ++row) {
      for (double column = 0.5; column < columns; ++column) {
        // Points sit in the middle of equal cells. A shared width of 2.5 gives 3 columns, at about
        // 0.42, 1.25 and 2.08 from the left.
        const Point point{shared.left + shared.width() * column / columns,
                          shared.top + shared.height() * row / rows};
        if (covers(point) && other.covers(point)) return true;
      }
    }
    return false;
  }

 private:
  // Needs info_, which overlaps checks first. At quarter turns a solid box and its bounds are the
  // same.
  bool fills_bounds() const { return info_->mask_frames == 0 && (sin_ == 0 || cos_ == 0); }

  // Scales about the origin, turns, then moves. At 90 degrees a point right of the origin goes
  // above it.
  Point to_room(Point local) const {
    const double x = (local.x - info_->origin_x) * owner_.scale_x;
    const double y = (local.y - info_->origin_y) * owner_.scale_y;
    return place_ + Point{x * cos_ + y * sin_, y * cos_ - x * sin_};
  }

  // Undoes to_room in reverse order, so the two must change together.
  Point to_sprite(Point point) const {
    const auto [x, y] = point - place_;
    return {(x * cos_ - y * sin_) / owner_.scale_x + info_->origin_x,
            (x * sin_ + y * cos_) / owner_.scale_y + info_->origin_y};
  }

  const Instance& owner_;
  Sprite sprite_;
  Point place_;
  const SpriteInfo* info_ = nullptr;  // null when there is nothing to touch
  double cos_ = 1;
  double sin_ = 0;
  Rect box_;
  // Starts as an empty box at the place, which bounds() gives when there is no mask. place_ must
  // stay declared above it.
  Rect bounds_{place_.x, place_.y, place_.x, place_.y};
};

}  // namespace

Rect Instance::bounds() const { return Shape(*this, position()).bounds(); }

bool Instance::covers(Point point) const { return Shape(*this, position()).covers(point); }

bool Instance::touches_from(Point place, const Instance& other) const {
  return Shape(*this, place).overlaps(Shape(other, other.position()));
}

std::vector<Instance*> touching(const Instance& self, Point place, const KindInfo& kind) {
  std::vector<Instance*> touched;
  const std::span<Instance* const> candidates = detail::members(kind);
  // With no candidates, the shape and its trigonometry are skipped.
  if (candidates.empty()) return touched;
  const Shape shape(self, place);
  for (Instance* other : candidates) {
    if (other != &self && other->alive() && shape.overlaps(Shape(*other, other->position()))) {
      touched.push_back(other);
    }
  }
  return touched;
}
