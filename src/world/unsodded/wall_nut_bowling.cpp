// The bowling green. Spikes shut the walker in, wall-nuts roll at him, and the last key ends it.
// The only way to the far keys leads over the first, so nobody finishes with the spikes still up.
#include "art/world.h"
#include "audio/sounds.h"
#include "world/puzzle_mode.h"
#include "world/spikes.h"
#include "world/unsodded/unsodded.h"
#include "world/world.h"

namespace {

class obj_wall_nut_bowling : public Kind<obj_wall_nut_bowling, PuzzleHazard> {
  int power() const override { return 6; }

  void on_create() override {
    sprite = spr_wall_nut_bowling;
    alpha = 0;
    // Headings are in degrees, with 180 pointing left, so each nut sets out leftwards, at most 70
    // degrees up or down from level.
    set_heading(random_int(110, 250));
    angle = random_real(0, 360);
  }

  void on_step() override {
    // Fading in is limited to the first steps. Without the limit it would give back each frame the
    // 0.2 that fading out takes below x 300, and the nut would never vanish.
    if (age <= 5) alpha = approach(alpha, 1, 0.2);
    if (x <= 300) {
      alpha -= 0.2;
      if (at_most(alpha, 0)) return destroy();
    }
    // Headings below 180 lead up and those above lead down, so a nut is turned only while it is
    // still moving towards the wall. Without that test, one slightly past the line would flip back
    // and forth every frame. Mirroring keeps the sideways motion: 120 becomes 240.
    if ((y <= 160 && heading() < 180) || (y >= 740 && heading() > 180)) {
      set_heading(360 - heading());
      mm_play(snd_bowling_impact);
    }
    // From rest it takes 65 steps to reach the full speed of 13, and the spin below quickens with
    // it.
    set_speed(approach(speed(), 13, 0.2));
    angle -= speed();
    ++age;
  }

  int age = 0;
};

class obj_wall_nut_shooter : public Kind<obj_wall_nut_shooter> {
  enum Alarm { volley };

  void on_create() override { alarm[volley] = 1; }

  void on_alarm(int) override {
    mm_play(snd_plant);
    // The count is raised after the volley, so the first one sees 0. Volleys 0 to 29 send one nut,
    // 30 to 89 two, and later ones three. The pause shortens separately, from 50 frames to 30 at
    // volley 60.
    const int nuts = volleys < 30 ? 1 : volleys < 90 ? 2 : 3;
    for (int i = 0; i < nuts; ++i) create<obj_wall_nut_bowling>(1820, random_int(170, 730));
    alarm[volley] = volleys < 60 ? 50 : 30;
    ++volleys;
  }

  int volleys = 0;
};

/// A bobbing key. It flashes when the walker reaches it; a decoy does no more than that. It is
/// lit above the dimmed field while the nuts roll, and stands in the room like anyone else after.
class obj_key : public Kind<obj_key, obj_trigger> {
  enum KeyAlarm { turn_key = 1 };

  // Empty by default, which is what makes a key a decoy: keys 2, 4 and 5 do not override it and
  // stay in the room after their flash.
  virtual void unlock() {}

  void on_create() override {
    sprite = spr_key;
    rest_y = y;
    set_depth();
  }
  void on_step() override {
    obj_trigger::on_step();
    // The offset is taken from the resting height, not from the last y, so the bobbing cannot
    // drift. It swings 2 pixels either way, once in about 63 frames.
    y = rest_y + 2 * std::sin(age++ / 10.0);
    // Repeated every step because the keys are made before puzzle_start and remain after the
    // puzzle ends. Sorting uses rest_y, so bobbing cannot move a key in front of the walker and
    // back.
    set_depth();
  }
  void set_depth() { depth = puzzle_running() ? puzzle_piece_depth : depth_by_walker(rest_y); }
  void on_draw() override { draw_self(); }

  // Any alarm but turn_key means the key was reached. It flashes at once and acts one frame later,
  // through unlock.
  void on_alarm(int which) override {
    if (which == turn_key) return unlock();
    mm_play(snd_sword);
    create<black5>(view().center());
    alarm[turn_key] = 1;
  }

  double rest_y = 0;
  int age = 0;
};

// Clears the block only on the raised tiles the walker is touching; the others stay as they are.
void lower_spikes_underfoot() {
  for (obj_spiketile_on& tile : touching<obj_spiketile_on>(walker())) tile.blocked = false;
}

class obj_wnb_key1 : public Kind<obj_wnb_key1, obj_key> {
  void unlock() override {
    if (touches(walker())) lower_spikes();
    destroy();
  }
};

class obj_wnb_key2 : public Kind<obj_wnb_key2, obj_key> {};

class obj_wnb_key3 : public Kind<obj_wnb_key3, obj_key> {
  void unlock() override {
    lower_spikes_underfoot();
    destroy();
  }
};

class obj_wnb_key4 : public Kind<obj_wnb_key4, obj_key> {};
class obj_wnb_key5 : public Kind<obj_wnb_key5, obj_key> {};

class obj_wnb_key6 : public Kind<obj_wnb_key6, obj_key> {
  void unlock() override {
    lower_spikes_underfoot();
    // The shooter goes together with the nuts, or its next alarm would send a new volley into a
    // finished game.
    destroy_all<obj_wall_nut_shooter, obj_wall_nut_bowling>();
    puzzle_end();
    destroy();
  }
};

class obj_trigger_walling_nut_bowling_on
    : public Kind<obj_trigger_walling_nut_bowling_on, obj_trigger> {
  enum BowlingAlarm { begin = 1 };

  void on_create() override {
    obj_trigger::on_create();
    reach = Reach::vertical_line;
  }

  // The first alarm holds the walker, raises the spikes and silences the music, then leaves 20
  // frames before the game begins. The trigger stays alive in between, since it carries the begin
  // alarm.
  void on_alarm(int which) override {
    if (which == begin) return begin_game();
    gs().whoseTurn = WhoseTurn::dialog;
    raise_spikes();
    mm_stop_all();
    rumble();
    alarm[begin] = 20;
  }

  void begin_game() {
    create<obj_wnb_key1>(1380, 540);
    create<obj_wnb_key2>(940, 420);
    create<obj_wnb_key3>(900, 220);
    create<obj_wnb_key4>(1780, 500);
    create<obj_wnb_key5>(1660, 180);
    create<obj_wnb_key6>(1700, 260);
    create<obj_wall_nut_shooter>();
    puzzle_start(mus_wall_nut_bowling);
    destroy();
  }
};

}  // namespace

void build_unsodded_wall_nut_bowling() {
  create<TownRoom>().lay_out(spr_room_unsodded_wall_nut_bowling, map_unsodded_wall_nut_bowling);
  place_save_point({180, 180}, {tr("The sound of machines...", "机器的轰鸣声……")});
  for (const Point place : {Point{20, 220}, {20, 260}, {1740, 140}, {1780, 140}}) {
    place_works_sign(place);
  }
  create<obj_trigger_walling_nut_bowling_on>(380, 220);
  open_room();
}
