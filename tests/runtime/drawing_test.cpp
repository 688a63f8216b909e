/*
 * Checks what the game draws, pixel by pixel or by measured sizes. Most cases hand a function to a
 * painter, which runs it as its draw handler, and then read the picture of the frame. Others draw
 * one thing in two ways and demand equal pictures, or follow how long a sheet is held and
 * particles live. Surfaces, blends and the view are used inside these drawing functions, so they
 * go through the same path as in the game.
 */
#include <gtest/gtest.h>

#include "art/attacks.h"
#include "core/fonts.h"
#include "runtime/particles.h"
#include "runtime/surface.h"
#include "support/bare_game.h"

namespace {

class painter : public Kind<painter> {
 public:
  // An empty function to begin with, as calling a std::function that holds none would throw.
  std::function<void()> drawing = [] {};

 private:
  void on_draw() override { drawing(); }
};

class DrawingTest : public testing::Test {
 protected:
  // The drawing stays with the artist after the picture is taken, so what it captures by reference
  // must live for as long as further frames are drawn.
  Image picture_of(std::function<void()> drawing) {
    artist.drawing = std::move(drawing);
    return game.picture();
  }

  // The game must come before the artist: members are initialised in this order, and create needs
  // a running game.
  TestGame game{bare_game()};
  painter& artist = create<painter>();
};

// Each channel may be off by 2, which leaves room for rounding in the blends.
void expect_color(const Image& image, int x, int y, Color wanted) {
  const Color found = image.at(x, y).color;
  SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
  EXPECT_NEAR(found.red, wanted.red, 2);
  EXPECT_NEAR(found.green, wanted.green, 2);
  EXPECT_NEAR(found.blue, wanted.blue, 2);
}

// Over the ground of 200, 100, 50, normal at half alpha gives green 200 / 2 + 100 / 2 = 150.
// Additive gives red 200 + 100, held at 255. Invert with white gives 255 - 200 = 55.
TEST_F(DrawingTest, EachBlendGivesItsPixels) {
  const struct {
    Blend blend;
    Color color;
    double alpha;
    Color result;
  } cases[] = {
      {Blend::normal, {0, 200, 0}, 0.5, {100, 150, 25}},
      {Blend::additive, {100, 100, 100}, 1, {255, 200, 150}},
      {Blend::invert, colors::white, 1, {55, 155, 205}},
  };
  for (const auto& c : cases) {
    const Image image = picture_of([&] {
      fill_rect(whole_screen, Color{200, 100, 50});
      // The blend applies while this object lives, so it covers the small rectangle but not the
      // ground filled before it.
      const Blending blending(c.blend);
      fill_rect({0, 0, 10, 10}, c.color, c.alpha);
    });
    expect_color(image, 9, 9, c.result);
    // The right and bottom edges are outside the rectangle, so pixel 10, 10 keeps the ground's
    // colour.
    expect_color(image, 10, 10, {200, 100, 50});
  }
}

TEST_F(DrawingTest, SliversAreShiftedTintedAndCutOffAtTheEdges) {
  const Color paint{200, 100, 50};
  const Color ground{0, 0, 90};
  Surface surface(20, 20);
  const auto picture_with = [&](std::vector<Sliver> slivers) {
    return picture_of([&] {
      surface.paint([&] { fill_rect({0, 0, 20, 20}, paint); });
      fill_rect(whole_screen, ground);
      surface.draw_slivers(slivers, 100, 100);
    });
  };
  expect_color(picture_with({{{10, 0, 12, 20}, {}}}), 110, 110, paint);

  // The first sliver lands on columns 104 and 105 from row 115, and is cut off at 120. The second
  // keeps column 100 and rows 100 to 104, where red turns 200, 100, 50 into 200, 0, 0. The third
  // falls wholly outside the 20 pixels of the surface.
  const Image image = picture_with({{{0, 0, 2, 20}, {4, 15}},
                                    {{0, 0, 2, 20}, {-1, -15}, colors::red},
                                    {{18, 0, 20, 20}, {30, 0}}});
  expect_color(image, 105, 115, paint);
  expect_color(image, 100, 104, {200, 0, 0});
  // These points lie just past the edges of the pieces, where the surface ends, or where no piece
  // was put.
  for (const Point bare : {Point{105, 114}, {105, 120}, {100, 105}, {119, 102}, {110, 110}}) {
    expect_color(image, bare.x, bare.y, ground);
  }
}

// The card draws torn columns and slivers straight from the surface; in memory they are pasted.
// Both must give the very same pixels, upright and turned, wherever the pieces land.
TEST_F(DrawingTest, TornColumnsAndSliversComeOutOfTheCardAsTheyDoInMemory) {
  constexpr int width = 40;
  constexpr int height = 30;
  Surface surface(width, height);
  // Twenty shifts, one for each column 2 pixels wide. The halves and the values near them show
  // whether both ways round alike.
  const std::vector<Point> shifts = {
      {0, 0},   {5, 15},     {-5, -15}, {2.5, -2.5}, {-2.5, 2.5}, {0.49, -0.49}, {3, 40},
      {-4, 29}, {1, -29},    {-5, 0},   {5, 1},      {-3, -7},    {4, 3},        {0, -1},
      {-1, 2},  {2.51, 4.4}, {-5, 10},  {5, -10},    {3, 0},      {-5, 5},
  };
  std::vector<Sliver> columns;
  for (int column = 0; column < std::ssize(shifts); ++column) {
    columns.push_back({rect_at(column * 2, 0, 2, height), shifts[column]});
  }
  // Cells torn and stray as the final battle's glitch has them, each drawn plain and then in a
  // colour, some of them far enough off to land outside the surface; more of them than one row of
  // the card's tints holds, and moved otherwise on each turn of the view.
  const auto cells = [&](int turn) {
    std::vector<Sliver> slivers;
    for (int left = 0; left < width; left += 2) {
      for (int top = 0; top < height; top += 3) {
        const Rect cell = rect_at(left, top, 2, 3);
        // The strays run from -25 to 25 across and from -35 to 35 down. For left 4, top 3 and turn
        // 1 they are 42 - 25 = 17 and 44 - 35 = 9, and the coloured copy moves by half of each
        // with the two swapped: 4.5 and 8.5.
        const Point stray{(left * 7 + top + turn * 11) % 51 - 25.0,
                          (left * 3 + top * 5 + turn * 17) % 71 - 35.0};
        slivers.push_back({cell, stray});
        slivers.push_back({cell, {stray.y / 2, stray.x / 2}, Color(left * 6, 255 - top * 8, 128)});
      }
    }
    return slivers;
  };
  // The card takes no piece from farther than 127 pixels off; they are then pasted in memory.
  const auto far = [&](int turn) {
    // Two pieces lie beyond the limit, one by its 150 down and one by its 135 to the left. They
    // are enough for the whole batch to be refused by the card.
    std::vector<Sliver> slivers = cells(turn);
    slivers[turn].shift = {0, 150};
    slivers.push_back({rect_at(0, 0, 40, 10), {-135, 20}, colors::red});
    return slivers;
  };

  const struct {
    const char* name;
    std::function<bool(int turn)> on_card;
    std::function<std::vector<Sliver>(int turn)> in_memory;
    // What the drawing call must return: whether the card did the work. The pixels must agree
    // either way.
    bool card_draws;
  } cases[] = {
      {"torn columns", [&](int) { return surface.draw_torn(shifts, 2, 100, 100); },
       [&](int) { return columns; }, true},
      {"tinted slivers", [&](int turn) { return surface.draw_slivers(cells(turn), 100, 100); },
       cells, true},
      {"slivers from too far", [&](int turn) { return surface.draw_slivers(far(turn), 100, 100); },
       far, false},
  };
  for (const auto& each : cases) {
    const auto drawn = [&](bool on_card, int turn) {
      return picture_of([&] {
        surface.paint([&] {
          for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
              // No two pixels share a colour, as red tells the column and green the row, so a
              // piece out of place cannot go unnoticed.
              fill_rect(rect_at(x, y, 1, 1), Color(x * 6, y * 8, (x * 7 + y * 13) % 256));
            }
          }
        });
        fill_rect(whole_screen, Color{0, 0, 90});
        if (on_card) {
          EXPECT_EQ(each.on_card(turn), each.card_draws);
        } else {
          // The same pieces as on the card, pasted in memory, serve as the measure.
          surface.paste_slivers(each.in_memory(turn), 100, 100);
        }
      });
    };
    // Both pictures of a pair use the same turn, so it is counted up only after the second. The
    // angles 0, 30 and -75 thus get turns 0, 1 and 2.
    for (int turn = 0; const double angle : {0.0, 30.0, -75.0}) {
      SCOPED_TRACE(testing::Message() << each.name << ", the view turned " << angle);
      view().angle = angle;
      const Image card = drawn(true, turn);
      const Image memory = drawn(false, turn);
      ++turn;
      int differing = 0;
      int painted = 0;
      for (std::size_t i = 0; i < card.pixels.size(); ++i) {
        differing += card.pixels[i] != memory.pixels[i];
        painted += card.pixels[i] != Pixel{{0, 0, 90}, 255};
      }
      EXPECT_EQ(differing, 0);
      // Two empty pictures would be equal too, so more than 400 pixels must have been painted.
      EXPECT_GT(painted, width * height / 3);
    }
  }
}

// Captures the screen at the end step and draws it back a little off its place, so that the
// layers beneath show in the gaps.
class capturer : public Kind<capturer> {
 public:
  // Switched off, everything is drawn afresh each time, which gives the pictures to compare with.
  bool shares = true;

 private:
  // capture_screen runs the draw handlers, this object's among them. The flag tells on_draw that
  // it is inside the capture, where it must offer the layers below for sharing instead of drawing
  // the unfinished capture.
  void on_end_step() override {
    capturing = true;
    capture.capture_screen();
    capturing = false;
  }
  void on_draw() override {
    if (!capturing) return capture.draw(3, -2);
    if (shares) share_lower_layers();
  }

  Surface capture;
  bool capturing = false;
};

// The screen may keep the layers that a capture drew beneath it, but only when it would have
// drawn the very same: whatever it draws otherwise, the picture is as if it had drawn them all.
TEST(SharedLayersTest, TheScreenKeepsACapturesLowerLayersOnlyWhenItWouldDrawThemAlike) {
  const struct {
    const char* name;
    // The layers beneath the capture, drawn with the count of draws so far: even in a capture,
    // odd on the screen.
    std::function<void(int draws, const Surface& picture)> lower;
    int kept;  // of four frames, the first of which paints the picture
  } cases[] = {
      {"the same each time",
       [](int, const Surface& picture) {
         fill_rect(whole_screen, Color{20, 60, 90});
         picture.draw(50, 40, {.scale_x = 4, .scale_y = 4});
         draw_sprite(spr_pea_normal, 200, 150);
       },
       3},
      {"in another colour on the screen",
       [](int draws, const Surface&) {
         fill_rect(whole_screen, draws % 2 ? Color{20, 60, 90} : Color{90, 60, 20});
       },
       0},
      {"more on the screen, which keeps what it shares and draws the rest",
       [](int draws, const Surface&) {
         fill_rect(whole_screen, Color{20, 60, 90});
         if (draws % 2) draw_sprite(spr_pea_normal, 200, 150);
       },
       4},
      {"less on the screen",
       [](int draws, const Surface&) {
         fill_rect(whole_screen, Color{20, 60, 90});
         if (draws % 2 == 0) draw_sprite(spr_pea_normal, 200, 150);
       },
       0},
      {"from a picture painted again between the two",
       [](int, const Surface& picture) {
         fill_rect(whole_screen, Color{20, 60, 90});
         picture.draw(50, 40, {.scale_x = 4, .scale_y = 4});
       },
       0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Each run has a game, a picture and counters of its own, so that the one with sharing and the
    // one without start alike.
    const auto frames = [&](bool shares) {
      TestGame game{bare_game()};
      Surface picture(20, 20);
      int lower_draws = 0;
      int upper_draws = 0;
      painter& lower = create<painter>();
      // Depths 10 and -10 put the two painters beneath and above the capturer, whose depth is not
      // changed.
      lower.depth = 10;
      lower.drawing = [&] { each.lower(lower_draws++, picture); };
      create<capturer>().shares = shares;
      painter& upper = create<painter>();
      upper.depth = -10;
      upper.drawing = [&] {
        const bool again = std::string_view(each.name).starts_with("from a picture");
        // The picture is painted after the lower layer has been drawn in the first capture. On the
        // screen of that frame the lower layer then draws a different picture, so just 3 of the 4
        // frames can be shared. Painting again in each draw spoils them all.
        if (upper_draws++ == 0 || again) {
          picture.paint([&] { fill_rect({0, 0, 20, 20}, Color(upper_draws * 40, 200, 0)); });
        }
        fill_rect({300, 200, 340, 240}, colors::red, 0.5);
      };
      std::vector<Image> pictures;
      for (int frame = 0; frame < 4; ++frame) pictures.push_back(game.picture());
      // The second value counts the frames in which the screen kept the shared layers.
      return std::pair(pictures, game.engine().canvas.screens_shared());
    };
    const auto [shared, times_kept] = frames(true);
    const auto [drawn, never_kept] = frames(false);
    EXPECT_EQ(never_kept, 0);
    EXPECT_EQ(times_kept, each.kept);
    for (std::size_t frame = 0; frame < shared.size(); ++frame) {
      EXPECT_TRUE(shared[frame].pixels == drawn[frame].pixels) << "frame " << frame;
    }
  }
}

// The left half of the surface is opaque and the right half empty. Red laid over both must colour
// the left and leave the right transparent, so that the blue ground shows there.
TEST_F(DrawingTest, TheDestinationAlphaBlendMakesASilhouette) {
  const Image image = picture_of([] {
    Surface surface(20, 20);
    surface.paint([] {
      fill_rect({0, 0, 10, 20}, Color{0, 90, 0});
      const Blending blending(Blend::dest_alpha);
      fill_rect({0, 0, 20, 20}, colors::red);
    });
    fill_rect(whole_screen, Color{0, 0, 200});
    surface.draw(100, 100);
  });
  expect_color(image, 105, 105, colors::red);
  expect_color(image, 115, 105, {0, 0, 200});
}

TEST_F(DrawingTest, TheViewMovesAndTurnsThePictureCounterclockwise) {
  view().x = 100;
  view().angle = 90;
  const Image image = picture_of([] {
    // The circle is placed from the view's own centre, so moving the view does not shift it. A
    // quarter turn carries a point 50 to the right of the centre to 50 above it: 240 - 50 = 190.
    fill_circle(view().center() + Point{50, 0}, 5, colors::red);
  });
  expect_color(image, 320, 190, colors::red);
}

TEST_F(DrawingTest, DrawHandlersRunWithoutAPictureAndAgainInACaptureWhichNeverNests) {
  int draws = 0;
  Surface capture;
  artist.drawing = [&] {
    ++draws;
    // Asked for from within a draw handler, this must do nothing, or the handler would call itself
    // without end. One frame and one capture therefore make 2 draws.
    redraw_screen();
    fill_rect({0, 0, 10, 10}, colors::yellow);
  };
  game.wait(1);
  capture.capture_screen();
  EXPECT_EQ(draws, 2);

  const std::string file = working_file("picture.png");
  save_picture(file, redraw_screen);
  const std::optional<Surface> loaded = Surface::load(file);
  ASSERT_TRUE(loaded);
  // Doubled in width, the yellow square covers 30 to 50. Column 48 would be empty at its plain
  // size.
  expect_color(picture_of([&] { loaded->draw(30, 0, {.scale_x = 2}); }), 48, 5, colors::yellow);

  // A file cut off after 100 bytes must be refused by an empty result, not by an exception.
  write_file(file, read_file(file)->substr(0, 100));
  EXPECT_FALSE(Surface::load(file));
}

TEST(SheetTest, AKeptSheetIsReadAheadAndLetGoOnceTheGameMovesOnPastItsRoom) {
  TestGame game{bare_game({{"first"}, {"second"}, {"third"}})};
  const Sprite sheets[] = {spr_pea_normal};
  const auto held = [&] { return game.engine().sprites.holds(spr_pea_normal); };
  painter& artist = create<painter>();
  // The artist has to survive the changes of room to draw the sheet in the second one.
  artist.persistent = true;
  artist.drawing = [] { draw_sprite(spr_pea_normal, 100, 100); };
  EXPECT_FALSE(held());

  // Rooms are numbered from 0 in the order listed, so this is "second". The sheet must be held at
  // once, before anything has drawn it.
  keep_sheets(sheets, Room{1});
  EXPECT_TRUE(held());
  game.run("room second");
  const Image image = game.picture();
  EXPECT_TRUE(
      std::ranges::any_of(image.pixels, [](Pixel pixel) { return pixel.color != colors::black; }));
  game.run("room first\n room second");
  EXPECT_TRUE(held());
  game.run("room third");
  EXPECT_FALSE(held());

  // Kept for a room that is never reached, it is let go all the same.
  keep_sheets(sheets, Room{1});
  game.run("room first");
  EXPECT_FALSE(held());
}

// The widest line counts: two characters of 26 and a mark of 14 make 66, and \r\n is a single
// break. In the last measure each character is 16 wide; four would fit into 64, but the fourth
// moves down with the closing mark, which leaves 3 * 16 = 48.
TEST_F(DrawingTest, TextIsMeasuredInCharactersAndWrapsInBothLanguages) {
  EXPECT_EQ(measure_text(en_font, "Imp\r\n小鬼!"), (Rect{0, 0, 2 * 26 + 14, 60}));
  // "one two" takes 56 of the 60 pixels, so "three" goes to a second line.
  EXPECT_EQ(measure_text(en_font_say, "one two three", {.wrap = 60}), (Rect{0, 0, 56, 30}));
  // A closing mark takes the character before it along to the next line.
  EXPECT_EQ(measure_text(say_font, "花园很静。", {.wrap = 64}), (Rect{0, 0, 48, 32}));
  EXPECT_TRUE(can_draw(en_font, "獠牙泽"));
  EXPECT_FALSE(can_draw(en_font, "\U0001F331"));
}

// Two particles a frame that live 10 frames make a steady 20. They move 10 pixels a frame
// downwards from one point, so the farthest is seen at 90 and none reaches 100. Once the streams
// stop, 10 frames are enough for the last to die.
TEST_F(DrawingTest, ParticlesStreamMoveAndDie) {
  ParticleSystem& system = create<ParticleSystem>();
  system.stream({.life = {10}, .size = {0.1}, .speed = {10}, .heading = {270}},
                rect_at(50, 0, 0, 0), 2);
  game.wait(30);
  EXPECT_EQ(system.particle_count(), 20);
  const Image image = picture_of([] {});
  expect_color(image, 50, 90, colors::white);
  expect_color(image, 50, 100, colors::black);

  system.stop_streams();
  game.wait(10);
  EXPECT_EQ(system.particle_count(), 0);
}

}  // namespace
