#include <gtest/gtest.h>

#include "runtime/files.h"
#include "runtime/platform.h"
#include "support/bare_game.h"
#include "support/test_game.h"

// The save's picture is packed by the game itself, row by row as differences from the row above:
// whatever the pixels, the file must give them back as they were.
TEST(PictureFileTest, GivesBackEveryPixelItWasGiven) {
  Image image(37, 23);  // an odd width, so that rows do not line up with anything
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Channels that fall from row to row as well as rise, so that differences wrap below zero.
      const auto channel = [&](int seed) {
        return static_cast<std::uint8_t>(seed * (x + 1) * (y + 3) % 256);
      };
      image.at(x, y) = {{channel(7), channel(31), channel(101)}, channel(53)};
    }
  }
  image.at(0, 0) = {{255, 255, 255}, 0};
  image.at(36, 22) = {{0, 0, 0}, 255};

  TestGame game{bare_game()};
  const std::string file = working_file("picture.png");
  write_file(file, encode_png(image));
  wait_for_writes(file);  // read from the disk itself
  ASSERT_TRUE(png_is_whole(file));
  EXPECT_EQ(png_size(file), std::pair(37, 23));
  const std::optional<Image> read = read_png(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, image.width);
  EXPECT_EQ(read->pixels, image.pixels);
}
