/*
 * Checks collisions between a fixed shape and a small probe, for masks made of a box and of a
 * picture. One pair of instances is reused: each case sets the subject's sprite, scale and angle,
 * moves the probe, and asks from both sides whether they touch.
 */
#include <gtest/gtest.h>

#include "support/bare_game.h"

namespace {

class figure : public Kind<figure> {};

// A bar 40 by 4 with its origin at its left end, a dot, and an L whose mask is a picture.
constexpr SpriteInfo shapes[] = {
    {"bar", 1, 1, 40, 4, 1, 0, 2, 0, 0, 40, 4, 0},
    {"dot", 1, 1, 2, 2, 1, 1, 1, 0, 0, 2, 2, 0},
    {"ell", 1, 1, 20, 20, 1, 0, 0, 0, 0, 20, 20, 1},
};
constexpr Sprite bar{0}, dot{1}, ell{2};

TEST(Collision, FollowsTheMaskUnderScaleMirroringAndRotation) {
  const PrivateFolder data;
  Engine engine({"Shapes", {{"first"}}, shapes, {}, 0}, {data.path(), data.path(), data.path()},
                {});
  Image mask(20, 20);
  for (int along = 0; along < 20; ++along) {
    for (int across = 0; across < 4; ++across) {
      // Filling both ways round gives the top arm and the left arm, and leaves the inner corner at
      // (12, 12) empty.
      mask.at(along, across).alpha = mask.at(across, along).alpha = 255;
    }
  }
  create_folder(data_file("sprites"));
  write_file(data_file("sprites/ell.mask.png"), encode_png(mask));

  // The dot reaches 1 pixel to each side. At 40.5 it starts at 39.5, inside the bar's 40; at 41 it
  // shares just an edge, which is no touch.
  const struct {
    Sprite sprite;
    double scale_x, angle;
    Point probe;
    bool touches;
  } cases[] = {
      {bar, 1, 0, {40.5, 0}, true},  {bar, 1, 0, {41, 0}, false},  {bar, 2, 0, {75, 0}, true},
      {bar, -1, 0, {-30, 0}, true},  {bar, -1, 0, {30, 0}, false}, {bar, 0, 0, {0, 0}, false},
      {bar, 1, 90, {0, -30}, true},  {bar, 1, 90, {0, 30}, false}, {bar, 1, 45, {20, -20}, true},
      {bar, 1, 45, {24, -4}, false}, {ell, 1, 0, {18, 2}, true},   {ell, 1, 0, {12, 12}, false},
      {ell, -2, 0, {-36, 2}, true},  {ell, 1, 90, {18, -2}, true}, {ell, 1, 90, {12, -12}, false},
  };
  figure& subject = create<figure>();
  figure& probe = create<figure>();
  probe.sprite = dot;
  // An invisible instance must collide all the same.
  probe.visible = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    subject.sprite = c.sprite;
    subject.scale_x = c.scale_x;
    subject.angle = c.angle;
    probe.move_to(c.probe);
    EXPECT_EQ(!touching<figure>(subject).empty(), c.touches);
    EXPECT_EQ(probe.touches(subject), c.touches);
  }
}

}  // namespace
