// Turns 3 to 8: one trick in each borrowed colour.
#include "encounters/marigold/attacks/attacks.h"
#include "encounters/marigold/attacks/repertoire.h"

using namespace repertoire;

namespace {

constexpr int wheel_steps = 14;  // of the footballs, while the box goes round
constexpr int coin_walls = 8;

// Both drift_box and canes_and_blasters end by this test. From 481, at 2 px a frame, the left edge
// needs 229 frames to pass 24.
bool box_drifting() { return gs().left > 24; }

int random_height(double top, double bottom) {
  return random_int(static_cast<int>(std::lround(top)), static_cast<int>(std::lround(bottom)));
}

/// A point on a circle that starts at the bottom and runs counterclockwise.
Point round_from_bottom(double width, double height, double radians) {
  // As y grows downward, 0 radians gives (0, height), the bottom, and a quarter turn gives (width,
  // 0), the right.
  return {width * std::sin(radians), height * std::cos(radians)};
}

void football_from_left(double y) { create_m_football(0, y, 0, 0, 0); }
void football_from_right(double y) { create_m_football(640, y, 180, 0, 0); }

/// Higher than the screen, with one gap that a jump can reach.
void coin_wall(double x, double heading, double spin) {
  // No coin is placed at the gap itself and the nearest are 30 px above and below it, which leaves
  // 60 px between their centres. A gap at 300 puts coins at 270, 240 and on to -90, and at 330,
  // 360 and on to 570.
  const int gap = random_height(gs().top + 44, gs().bottom - 14);
  // Chosen once for the whole wall, so that all its coins share one temperature.
  const auto toss = choose({create_coin, create_cold_coin, create_hot_coin});
  for (int y = gap - 30; y > -100; y -= 30) toss(x, y, heading, 6, spin, 255);
  for (int y = gap + 30; y < 580; y += 30) toss(x, y, heading, 6, spin, 255);
}

}  // namespace

// Cyan.

void marigold_attack::cyan_canes() {
  if (now()) {
    set_scene({190, 450, 130, 390}, {320, 260});
    turn_soul_aqua();
  }
  wait(10);
  if (now()) {
    for (double y : {180, 340}) create_m_pole(150, y, 0, 90, 3);
    create_m_pole(490, 260, 180, 90, -3);
    start(2, &marigold_attack::cold_shower, 20);
  }
  wait(5);
  for (int pair = 1; pair <= 5; ++pair) {
    if (now()) {
      create_stormstar(100, 100 + 50 * pair, 315, 25, 10, 14, 315);
      create_stormstar(540, 100 + 50 * pair, 225, 25, -10, 14, 225);
    }
    wait(3);
  }
}

void marigold_attack::cold_shower() {
  const int shift = 30 * repeats();
  // Each row starts 30 px higher than the one before, which has itself fallen 30 px in the 3
  // frames between them, so the rows come down 60 px apart and stepped 30 px to the right.
  for (int x = -100; x <= 600; x += 70) create_cold_coin(x + shift, -30 - shift, 270, 10, 18, 60);
  create_rainbow(gs().left, hit_box().y, 270, 40, -15);
  // Rows fall at repeats 0 to 3. The early return keeps the two streams below from being started
  // until the fourth, and so more than once.
  if (repeats() < 3) return again(3);
  start(3, &marigold_attack::drift_box, 50);
  start(4, &marigold_attack::canes_and_blasters, 50);
}

void marigold_attack::drift_box() {
  if (now()) {
    view().angle += 180;
    set_box(481, 616, 173, 308, 1);
  }
  wait(1);
  if (now() && box_drifting()) {
    // The x edges build on the box's present place, while the y edges are always taken from 173
    // and 308. The box therefore moves steadily left but only waves up and down, 100 px either
    // way, one wave to about 126 px of travel.
    pull_box({gs().left, gs().right, 173, 308}, {-2, 100 * std::sin((gs().left - 481) / 20)});
    again(1);
  }
  if (now()) end_turn(30);
}

void marigold_attack::canes_and_blasters() {
  if (!box_drifting()) return;
  for (int i = 0; i < 3; ++i) create_m_pole(20, random_height(gs().top, gs().bottom), 0, 90, 0);
  for (double x : {150, 490}) create_gun_blaster(x, 400, toward_hit_box({x, 400}), 5, 0.4);
  again(20);
}

// Orange.

void marigold_attack::orange_footballs() {
  if (now()) {
    set_scene({220, 420, 190, 390});
    turn_soul_orange();
    start(1, &marigold_attack::wheel_box, 10);
  }
  wait(15);
  for (int heading = 0; heading < 360; heading += 36) {
    if (now()) {
      // (320, 195) is the centre of the wheel that wheel_box turns the box on, so each ball starts
      // 370 px out and heads for the middle of the ring.
      const Point from = Point{320, 195} - polar(370, heading);
      create_m_football(from.x, from.y, heading, heading, 0);
    }
    wait(3);
  }
  wait(40);
  if (now()) {
    for (int y = 0; y <= 480; y += 80) football_from_right(y);
  }
  wait(10);
  if (now()) {
    // These rows lie halfway between the ones that came from the right.
    for (int y = 40; y <= 440; y += 80) football_from_left(y);
  }
  wait(40);
  wait(1);  // the wheel stops
  if (now()) {
    set_box(170, 470, 90, 390, 3);
    create_sword(170, 240, 0, 1, 6);
    create_sword(470, 250, 180, 1, 6);
    create_sword(320, 90, 270, 1, 6);
    create_sword(320, 390, 90, 1, 6);
    create_stormstar(170, 240, 315, 40, 14, 14, any_angle());
  }
  wait(30);
  for (int pass = 0; pass < 11; ++pass) {
    if (now() && pass % 2 == 0) {
      for (double y : {180, 300}) football_from_right(y);
    } else if (now()) {
      for (double y : {120, 240, 360}) football_from_left(y);
    }
    wait(10);
  }
  if (now()) end_turn(45);
}

void marigold_attack::wheel_box() {
  // Leaving without again ends the stream. It has to be over before orange_footballs gives the box
  // its last shape, which another pull would undo.
  if (attack_cnt >= wheel_steps) return;
  // The offset starts at (0, 95), and 95 to 295 moved down by 95 is the 190 to 390 of the opening
  // scene, so the box sets off without a jump. One round takes about 209 frames.
  pull_box({220, 420, 95, 295}, round_from_bottom(140, 95, 0.03 * repeats()));
  again(1);
}

// Blue.

void marigold_attack::blue_coin_walls() {
  if (now()) {
    set_scene(wide_box, {320, 370});
    turn_soul_blue_down();
    start(1, &marigold_attack::pogos, 10);
  }
  wait(10);
  for (int wall = 0; wall < coin_walls; ++wall) {
    if (now() && wall % 2 == 0) coin_wall(640, 180, -6);
    if (now() && wall % 2 == 1) coin_wall(0, 0, 6);
    wait(20);
  }
  wait(35);
  if (now()) {
    set_box(square_box, 3);
    create_sword(254, 450, 90, 1, 5);
    create_sword(389, 450, 270, -1, 5);
    create_rainbow(320, 390, 0, 12, -50);
  }
  wait(12);
  if (now()) view().angle += 270;
  wait(12);
  if (now()) {
    for (double y : {287, 337}) create_rainbow(254, y, 270, 20, -10);
    create_gun_blaster(370, 240, 270, 1, 0.4);
    end_turn(46);
  }
}

void marigold_attack::pogos() {
  if (attack_cnt >= coin_walls) return;
  // 728 is out of sight on the right but still inside the 100 px margin past which a pogo is
  // destroyed.
  create_m_pogo(728, random_real(0, 480), 6, 180);
  again(30);
}

// Purple.

void marigold_attack::purple_review() {
  if (now()) {
    set_scene({240, 500, 255, 390});
    turn_soul_purple();
    // The lines cut the box, 135 px high, into quarters of 33.75 px.
    set_purple_line(1, {288.75, 322.5, 356.25});
    create<obj_m_newspaper>(-200, 322.5);
    start(2, &marigold_attack::blasters_round_soul, 45);
  }
  wait(10);
  for (int shell = 0; shell < 30; ++shell) {
    if (now()) {
      const double x = random_int(190, 450);
      create_stormstar(x, 150, 225, 30, 15, 5, toward_hit_box({x, 150}));
    }
    wait(10);
  }
  wait(30);
  if (now()) {
    set_box(square_box, 10);
    destroy_all<obj_m_letter>();
  }
  wait(5);
  for (int spoke = 0; spoke < 28; ++spoke) {
    // Twelve spokes make a round, so 28 of them sweep twice round the middle and a third of the
    // way again.
    if (now()) create_gun_blaster(320, 322.5, 30 * spoke, 10, 0.3);
    wait(5);
  }
  if (now()) end_turn(45);
}

/// A cross and a saltire, by turns, each blaster 50 px from the hit-box and pointing at it.
void marigold_attack::blasters_round_soul() {
  // Both lists must keep the same length: the length is part of the array's type, and the choice
  // between them in the loop needs one type.
  constexpr std::array cross{0.0, 180.0, 270.0, 90.0};  // from the left, right, above, below
  constexpr std::array saltire{45.0, 135.0, 225.0, 315.0};

  // Twelve figures, six of each kind; without again the stream ends here.
  if (repeats() == 12) return;
  for (double heading : repeats() % 2 == 0 ? cross : saltire) {
    const Point at = hit_box().position() - polar(50, heading);
    create_gun_blaster(at.x, at.y, heading, 6, 0.3);
  }
  again(20);
}

// Green.

void marigold_attack::green_clowns() {
  if (now()) {
    set_scene({300, 340, 350, 390});
    turn_soul_green();
    start(1, &marigold_attack::orbit_box, 10);
  }
  wait(35);
  for (int clown = 0; clown < 20; ++clown) {
    if (now()) {
      const double heading = any_angle();
      const Point from = screen_center - polar(400, heading);
      create_m_jackbox(from.x, from.y, heading);
    }
    wait(10);
  }
  if (now()) {
    view().angle += 180;
    for (int x = 20; x <= 620; x += 100) {
      create_m_jackbox(x, 600, 90);
      create_m_jackbox(x, -120, 270);
    }
  }
  wait(60);
  if (now()) {
    view().angle += 90;
    for (int y = 0; y <= 480; y += 80) {
      create_m_jackbox(-100, y, 0);
      create_m_jackbox(740, y, 180);
    }
    end_turn(90);
  }
}

void marigold_attack::orbit_box() {
  // Bound to the attack and not to a step count, so the box goes on circling through both closing
  // volleys.
  if (!enemy_attacks()) return;
  // At the start the offset is (0, 130), which gives 350 to 390, just where green_clowns set the
  // box. An orbit takes about 126 frames.
  pull_box({300, 340, 220, 260}, round_from_bottom(130, 130, repeats() / 20.0));
  again(1);
}

// Yellow.

/// The countdown ends this turn.
void marigold_attack::yellow_basketballs() {
  if (now()) {
    set_scene({100, 540, 160, 390}, {320, 275});
    turn_soul_yellow_up();
    create<obj_m_timer>();
    for (double x : {190, 450}) create_gun_shot(x, 100, 3, 1, 30, 15);
  }
  wait(1);
  for (int ball = 0; ball < 15; ++ball) {
    if (now()) create<obj_m_basketball>(random_int(30, 610), -30);
    wait(15);
  }
}
