#include "platform/bare_scenes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display.h"

namespace {

Image filled(int width, int height, Pixel pixel) {
  Image image(width, height);
  std::ranges::fill(image.pixels, pixel);
  return image;
}

long count_of(const Image& image, Pixel pixel) { return std::ranges::count(image.pixels, pixel); }

}  // namespace

// A floor that drew nothing would make every frame of the game look slow, or fast: the bullets must
// land, whole, where they are.
TEST(BareScenes, DrawsEveryBulletAndTheTarget) {
  const std::unique_ptr<Display> display = Display::open_offscreen();
  constexpr Pixel red{{255, 0, 0}, 255};
  constexpr Pixel blue{{0, 0, 255}, 255};
  // The bullet is the sheet's right half, so a texel off its place would show as blue.
  Image sheet = filled(4, 2, blue);
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) sheet.at(x, y) = red;
  BareScenes scenes(*display, {sheet, {2, 0, 4, 2}, {6, 6}, {3, 3}},
                    {filled(1, 1, blue), {0, 0, 1, 1}, {10, 10}, {5, 5}});

  scenes.bullets_frame(1);
  Image picture = scenes.picture();
  EXPECT_EQ(count_of(picture, red), 36);
  EXPECT_EQ(count_of(picture, blue), 100);
  EXPECT_EQ(picture.at(320, 240), blue);

  // Scattered at random, bullets overlap and some cross the edges, but there are plenty of them.
  scenes.bullets_frame(400);
  picture = scenes.picture();
  EXPECT_GT(count_of(picture, red), 36 * 100);
  EXPECT_EQ(count_of(picture, blue) + count_of(picture, red) + count_of(picture, {{}, 255}),
            static_cast<long>(picture.pixels.size()));
}

// SDL refuses a whole batch for one texture coordinate outside the texture, and a floor that
// quietly drew nothing would be no floor.
TEST(BareScenes, FailsRatherThanDrawNothing) {
  const std::unique_ptr<Display> display = Display::open_offscreen();
  const Image sheet = filled(2, 2, {{255, 0, 0}, 255});
  BareScenes scenes(*display, {sheet, {0, 0, 3, 2}, {6, 6}, {3, 3}},
                    {sheet, {0, 0, 2, 2}, {6, 6}, {3, 3}});
  EXPECT_THROW(scenes.bullets_frame(10), FatalError);
  EXPECT_GT(scenes.capture_frame(), 0);
}
