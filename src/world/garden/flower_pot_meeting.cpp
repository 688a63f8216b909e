// The Flower Pot waylays Imp among the seed beds, and after their battle Plantern leads him on.
#include "art/flower_pot.h"
#include "art/world.h"
#include "audio/sounds.h"
#include "encounters/flower_pot/faces.h"
#include "world/garden/garden.h"
#include "world/plantern.h"
#include "world/story.h"
#include "world/world.h"

namespace {

// Where Flower Pot stands before the battle and Plantern after it.
constexpr Point moonlit_spot{320, 260};

class obj_flower_pot_overworld : public Kind<obj_flower_pot_overworld, Figure> {
  void on_create() override {
    sprite = spr_flower_pot_overworld;
    solid = true;
  }
  void on_step() override {
    // The build checks the plot only once; this removes the figure when the plot moves on while
    // the room still stands.
    if (gs().plot > plots::new_game) destroy();
    Figure::on_step();
  }
};

class obj_flower_pot_dialog : public Kind<obj_flower_pot_dialog, Talker> {
  void on_create() override {
    using namespace pot_faces;
    Talker::on_create();
    sprite = spr_flower_pot_dialog;
    portrait_place.y = 101;
    say_snd = snd_flower_pot_say1;
    sentence_list = {
        line(smiling, "Evening!| I'm Flower Pot,|\nyour very first friend!",
             "晚上好呀！|我是花盆，|\n你的第一个朋友！"),
        line(smiling, "Fresh out of the ground...|\nSay, are you a zombie?",
             "才刚从土里钻出来……|\n哎，你是只僵尸吧？"),
        line(alarmed, "Oh, my!|| A soft little\nzombie, hoping to survive\nin the Garden?!",
             "天哪！||这么弱的\n一只小僵尸，\n也想在花园里活下去？！"),
        line(doubtful,
             "With nobody to help you?\nI doubt you'd last until\nthe morning dew, sprout.",
             "要是没人帮你一把，\n我看你连明早的露水\n都见不着呢，小苗。"),
        line(proud, "Well, somebody had to care.|\nSo here I am!",
             "总得有人心疼你吧。|\n所以，我来啦！"),
        line(smiling, "Come a little closer.|\nI'll teach you how things\nstay alive around here.",
             "来，靠近一点。|\n我来教教你，\n在这儿该怎么活下去。"),
        cue(&obj_flower_pot_dialog::give_lesson),
    };
  }

  // The talk ends in battle, and SeedBeds::on_return picks up the story afterwards.
  void give_lesson() { start_battle(Room::flower_pot_battle); }
};

// Works in two stages: fire holds the walker and pans up, and greet, 15 frames after the pan,
// brings the music and the dialog.
class obj_trigger_meet_flower_pot : public Kind<obj_trigger_meet_flower_pot, obj_trigger> {
  enum MeetingAlarm { greet = 1 };

  void on_create() override {
    obj_trigger::on_create();
    reach = Reach::horizontal_line;
  }

  void on_alarm(int which) override {
    if (which == fire) {
      // Set before the pan, or Imp could walk on while the view moves.
      gs().whoseTurn = WhoseTurn::dialog;
      alarm[greet] = pan_view({0, -10}, 15) + 15;
    } else {
      mm_play(mus_flower_pot_theme);
      create<obj_flower_pot_dialog>();
      destroy();
    }
  }
};

// Plantern's talk after the battle: one line, then he leaves, the view pans back, and the done
// alarm finishes.
class PlanternInvitation : public Kind<PlanternInvitation, obj_plantern_dialog> {
  enum Alarm { done = 1 };

  void on_create() override {
    using namespace plantern_faces;
    obj_plantern_dialog::on_create();
    sentence_list = {
        line(beaming, "Follow me, little one.\nI'll light the way.",
             "跟我来吧，小家伙。\n我给你照着路。"),
        cue(&PlanternInvitation::lead_north),
        cue(&PlanternInvitation::pan_back),
    };
  }

  void on_alarm(int which) override {
    obj_plantern_dialog::on_alarm(which);
    if (which == done) finish();
  }

  void lead_north() {
    // He goes 5 pixels a frame upward, and nothing here stops him; the view starts back while he
    // is still walking.
    the<obj_plantern_overworld>().set_off(Facing::up, {0, -1});
    mm_stop(mus_plantern_theme);
    next_entry();
  }

  void pan_back() {
    step_back();
    // The finish has to wait for the pan, so the alarm is set to its length.
    alarm[done] = pan_view({0, 10});
  }
};

class SeedBeds : public Kind<SeedBeds, OverworldRoom> {
  void on_return() override {
    // The figure must be there before lead_north looks it up.
    create<obj_plantern_overworld>(moonlit_spot);
    create<PlanternInvitation>();
    // The walker has just been set free, so the talk must hold him again.
    gs().whoseTurn = WhoseTurn::dialog;
    view().y = 14;
  }
};

}  // namespace

void build_flower_pot_meeting() {
  create<SeedBeds>().lay_out(spr_room_flower_pot_meeting, map_flower_pot_meeting,
                             {{Room::unsodded_city_gate, {140, 795}}, {Room::gate, {140, 45}}});
  if (gs().plot == plots::new_game) {
    create<obj_trigger_meet_flower_pot>(320, 336);
    create<obj_flower_pot_overworld>(moonlit_spot);
  }
  // SeedBeds plays nothing of its own, so this tune, if brought in, would go on.
  mm_stop(mus_unsodded);
  open_room();
}
