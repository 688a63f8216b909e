/*
 * Implements the projectiles of the soul turns and the functions that spawn them. A spawner
 * creates the object, whose on_create picks the sprite and temperature, and then sets the values
 * that differ from shot to shot, so those must not be needed in on_create. SoulBullet's step only
 * adds the spin; a class with its own step replaces that and must call the base or turn itself.
 * Several classes run small timelines through alarms, counters or their falling speed.
 */
#include "encounters/zompot/soul_bullets.h"

#include "art/zompot.h"
#include "attacks/hop.h"
#include "audio/attacks.h"
#include "audio/battle.h"
#include "audio/world.h"
#include "battle/battle.h"
#include "core/core.h"

namespace {

using enum Temperature;

// Aqua and purple.

class obj_pole : public Kind<obj_pole, SoulBullet> {
  void on_create() override { make(spr_pole); }
};
class obj_cold_pole : public Kind<obj_cold_pole, SoulBullet> {
  void on_create() override { make(spr_cold_pole, cold); }
};
class obj_puzzle : public Kind<obj_puzzle, SoulBullet> {
  void on_create() override { make(spr_puzzle); }
};

template <class T>
void create_spinner(Point from, double speed, double heading, double angle, double spin) {
  // `launch` takes the heading before the speed, the reverse of this function's own order.
  T& spinner = launch<T>(from, heading, speed);
  spinner.angle = angle;
  spinner.rotate_angle = spin;
}

/// A letter out of the newspaper. Its sprite is only its shape.
class obj_word : public Kind<obj_word, SoulBullet> {
  static constexpr int warning_frames = 15;

  void on_create() override {
    make(spr_word);
    letter = static_cast<char>(random_int('A', 'Z'));
    frame = random_int(0, 5);
  }
  void on_step() override {
    // Counts 0 to 14 sound the warning, and count 15 launches the letter. The drawing switches
    // from line to letter once the count reaches 16, in the same step as the leap.
    if (time < warning_frames) {
      ++time;
      mm_play(snd_warning);
    } else if (time == warning_frames) {
      ++time;
      set_vspeed(-20);
    } else {
      // From -20 the letter climbs roughly 400 pixels, turns after 40 steps and is destroyed after
      // 80, about when it is back at its starting height.
      set_vspeed(vspeed() + 0.5);
      if (vspeed() >= 20) destroy();
    }
  }
  void on_draw() override {
    if (time <= warning_frames) {
      draw_line({x, 0}, position(), 1, colors::warning(time));
    } else {
      // A single char has no terminating zero, so its length is passed along with the pointer.
      draw_text(en_font, {&letter, 1}, x, y,
                {.alpha = alpha, .align = Align::center, .valign = VAlign::middle});
    }
  }

  char letter = 'A';
  int time = 0;
};

// Orange.

class obj_football : public Kind<obj_football, SoulBullet> {
  void on_create() override {
    make(spr_football);
    set_speed(24);
    angle = random_real(0, 360);
  }
  void on_step() override {
    angle += 5 * scale_x;
    // Slows from 24 to 6 in 18 steps and then keeps that speed.
    if (speed() > 6) add_speed(-1);
    if (x < -50 || x > 690 || y < 0 || y > screen_height) destroy();
  }
};

class Glove : public Kind<Glove, SoulBullet> {
 public:
  void draw_back(double facing, double spin) {
    angle = facing;
    rotate_angle = spin;
    move_to(Point{create_x, create_y} - polar(200, facing));
  }

 protected:
  void wind_up(Sprite picture, Temperature to) {
    make(picture, to);
    // The target has to be recorded here, during creation, because the spawner calls draw_back
    // next and that moves the glove 200 pixels away.
    create_x = x;
    create_y = y;
    alpha = 0;
    // Any speed above 0 will keep on_step running. At 1 the glove creeps only about 20 pixels
    // closer during the wind-up, while a spin of 4 carries it 80 degrees round the target.
    set_speed(1);
    alarm[punch] = 20;
  }

 private:
  enum Alarm { punch, stop, fade };

  void on_alarm(int which) override {
    if (which == punch) {
      set_speed(20);
      alarm[stop] = 10;
    } else if (which == stop) {
      set_speed(0);
      mm_play(snd_fall);
      alarm[fade] = 1;
    } else {
      alarm[fade] = 1;
      fade_by(0.1);
    }
  }
  void on_step() override {
    // A stopped glove skips the rest, or the rise in alpha below would work against the fade.
    if (speed() == 0) return;
    // SoulBullet counts as harmful only at full alpha, so the glove can't hurt during the ten
    // frames in which it appears.
    alpha = approach(alpha, 1, 0.1);
    set_heading(angle);
    angle += rotate_angle;
    const Point target{create_x, create_y};
    // Keeps the present distance but puts the glove on the side that the new heading dictates, so
    // it swings round the target while its speed brings it closer.
    move_to(target - polar(distance(position(), target), heading()));
  }

  double create_x = 0;  // where it was made, which it punches through
  double create_y = 0;
};

class obj_football_glove : public Kind<obj_football_glove, Glove> {
  void on_create() override { wind_up(spr_football_glove, plain); }
};
class obj_hot_football_glove : public Kind<obj_hot_football_glove, Glove> {
  void on_create() override { wind_up(spr_hot_football_glove, hot); }
};

// Blue.

class Pogo : public Kind<Pogo, SoulBullet> {
  void on_step() override {
    hop(*this);
    // The pogo spawner starts them 88 pixels outside the screen, so this margin has to stay larger
    // than that.
    if (past_the_sides(position(), 100)) destroy();
  }
};

class obj_pogo : public Kind<obj_pogo, Pogo> {
  void on_create() override { make(spr_pogo); }
};
class obj_hot_pogo : public Kind<obj_hot_pogo, Pogo> {
  void on_create() override { make(spr_hot_pogo, hot); }
};
class obj_cold_pogo : public Kind<obj_cold_pogo, Pogo> {
  void on_create() override { make(spr_cold_pogo, cold); }
};

// Green.

class Spark : public Kind<Spark, SoulBullet> {
 protected:
  Spark() { set_speed(15); }

 private:
  void on_step() override {
    if (off_screen(position())) destroy();
    angle = heading();
  }
};

class obj_boom_effert : public Kind<obj_boom_effert, Spark> {
  void on_create() override { make(spr_boom_effert); }
};
class obj_hot_boom_effert : public Kind<obj_hot_boom_effert, Spark> {
  void on_create() override { make(spr_hot_boom_effert, hot); }
};

class Jackbox : public Kind<Jackbox, SoulBullet> {
  enum class State { closed, opening, ticking };
  static constexpr int sprung = 3;  // the frame

  void on_step() override {
    if (speed() > 0) add_speed(-1);
    // The exact comparison needs a whole starting speed above 8, as braking goes down by 1.
    // Launched at 20, the box begins to open after 12 steps, halts after 8 more and bursts 15
    // frames later.
    if (speed() == 8 && state == State::closed) {
      state = State::opening;
      frame_speed = 0.5;
      mm_play(snd_jack_surprise);
    }
    if (at_least(frame, sprung)) frame_speed = 0;
    // Moving on to `ticking` keeps later steps from setting the alarm again and putting off the
    // burst for ever.
    if (speed() == 0 && state == State::opening) {
      state = State::ticking;
      alarm[0] = 15;
    }
  }
  void on_alarm(int) override {
    mm_play(snd_jackbox_boom);
    const KindInfo& spark =
        temperature == hot ? kind_of<obj_hot_boom_effert>() : kind_of<obj_boom_effert>();
    const double first_heading = random_real(0, 360);
    // Twelve sparks 30 degrees apart close the full circle; only its starting angle is random.
    for (int i = 0; i < 12; ++i) create(spark, x, y).set_heading(first_heading + 30 * i);
    destroy();
  }

  State state = State::closed;
};

class obj_jackbox : public Kind<obj_jackbox, Jackbox> {
  void on_create() override { make(spr_jackbox); }
};
class obj_hot_jackbox : public Kind<obj_hot_jackbox, Jackbox> {
  void on_create() override { make(spr_hot_jackbox, hot); }
};

// Yellow.

class obj_basketball : public Kind<obj_basketball, SoulBullet> {
  void on_create() override { make(spr_basketball); }
  void on_step() override {
    // Called first, so the ball goes on spinning after its last bounce.
    SoulBullet::on_step();
    // Not an equality test: a corner counts as two bounces, which can take the count from 3 to 5.
    if (hit_cnt >= 4) return;
    // The check on direction lets a ball that is still past the edge after a bounce fly back in,
    // rather than be reversed again each step.
    if ((x <= 30 && hspeed() < 0) || (x >= 610 && hspeed() > 0)) {
      set_hspeed(-hspeed());
      ++hit_cnt;
    }
    if ((y <= 30 && vspeed() < 0) || (y >= 450 && vspeed() > 0)) {
      set_vspeed(-vspeed());
      ++hit_cnt;
    }
  }

  int hit_cnt = 0;  // bounces
};

}  // namespace

void SoulBullet::make(Sprite picture, Temperature to) {
  sprite = picture;
  temperature = to;
}

void create_pole(double x, double y, double speed, double heading, double angle, double spin) {
  create_spinner<obj_pole>({x, y}, speed, heading, angle, spin);
}

void create_cold_pole(double x, double y, double speed, double heading, double angle, double spin) {
  create_spinner<obj_cold_pole>({x, y}, speed, heading, angle, spin);
}

void create_puzzle(double x, double y, double speed, double heading, double angle, double spin) {
  create_spinner<obj_puzzle>({x, y}, speed, heading, angle, spin);
}

void create_football(Point from, double side) {
  auto& ball = create<obj_football>(from);
  // Aimed once, at the moment of the throw; the ball doesn't follow the soul afterwards.
  ball.set_heading(toward_hit_box(from));
  ball.scale_x = side;
}

void create_football_glove(double x, double y, double angle, double spin) {
  create<obj_football_glove>(x, y).draw_back(angle, spin);
}

void create_hot_football_glove(double x, double y, double angle, double spin) {
  create<obj_hot_football_glove>(x, y).draw_back(angle, spin);
}

void create_pogo(double x, double y, double speed, double heading) {
  launch<obj_pogo>({x, y}, heading, speed);
}

void create_hot_pogo(double x, double y, double speed, double heading) {
  launch<obj_hot_pogo>({x, y}, heading, speed);
}

void create_cold_pogo(double x, double y, double speed, double heading) {
  launch<obj_cold_pogo>({x, y}, heading, speed);
}

void create_word(double x, double y) { create<obj_word>(x, y); }

void create_jackbox(double x, double y, double speed, double heading) {
  // A quarter turn behind the heading, so a box sent along heading 90 is drawn unrotated.
  launch<obj_jackbox>({x, y}, heading, speed).angle = heading - 90;
}

void create_hot_jackbox(double x, double y, double speed, double heading) {
  launch<obj_hot_jackbox>({x, y}, heading, speed).angle = heading - 90;
}

void create_basketball(Point from) {
  auto& ball = create<obj_basketball>(from);
  ball.rotate_angle = random_real(-30, 30);
  ball.set_velocity({random_real(-15, 15), random_real(-15, 15)});
}
