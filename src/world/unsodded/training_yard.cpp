// The training yard, where the town's roads run out and a new game's story ends.
#include "art/flower_pot.h"
#include "art/world.h"
#include "audio/core.h"
#include "audio/world.h"
#include "battle/blackout.h"
#include "core/typewriter.h"
#include "world/plantern.h"
#include "world/story.h"
#include "world/unsodded/unsodded.h"
#include "world/world.h"

namespace {

class obj_training_jalapeno_overworld : public Kind<obj_training_jalapeno_overworld, Figure> {
  void on_create() override { sprite = spr_training_jalapeno_overworld; }
};

/// The Flower Pot as site foreman. He lets the player wait, then closes the story with a volley.
class obj_cnm : public Kind<obj_cnm, sentence_script> {
  enum Frame { talking, shouting, firing };
  enum Alarm { shoot = 1 };

  void on_create() override {
    sprite = spr_cnm;
    depth = walker_depth - 1;
    say_snd = snd_flower_pot_say1;
    sentence_list = {
        line(talking,
             "...Still standing there, sprout?|\nWhat are you waiting for?|\nThis is only a demo.",
             "还杵在那儿呢，小苗？|\n你到底在等什么？|\n这只是个试玩版。"),
        line(talking, "No lesson.| No more town.|\nThis is the end.",
             "没有教学，|也没有路了。|\n到这儿就结束了。"),
        line(shouting, "SO LONG, SPROUT!", "永别啦，小苗！"),
        cue(&obj_cnm::open_fire),
    };
    // The player is kept waiting 300 frames before the first entry, which is what that entry
    // remarks on.
    alarm[show_entry] = 300;
  }

  // The face of an entry is used directly as the sprite frame, so the faces in the list must be
  // values of Frame.
  void say(const Entry& entry) override {
    frame = entry.face;
    type(entry.text, open_band(DialogBand::bottom_only) + band_text);
  }

  void open_fire() {
    hide_box();
    alarm[shoot] = 2;
  }

  // The base class goes first because it serves show_entry and with it the whole script; only the
  // shoot alarm belongs to the volley.
  void on_alarm(int which) override {
    sentence_script::on_alarm(which);
    if (which != shoot) return;
    // Six shots come two frames apart, and the alarm after the sixth takes the last of the health.
    // Counted from open_fire, the shots fall on frames 2 to 12 and hp drops to 0 on frame 14.
    if (shoot_cnt == 0) {
      gs().hp = 0;
      return;
    }
    mm_play(snd_jackbox_boom);
    // The count is 6 at the first shot, so the frames run 2, 3, 2, 3, 2, 3. The second firing
    // picture is firing + 1, so firing has to stay the last name in Frame.
    frame = firing + shoot_cnt-- % 2;
    alarm[shoot] = 2;
  }

  int shoot_cnt = 6;
};

class PlanternLesson : public Kind<PlanternLesson, obj_plantern_dialog> {
  void on_create() override {
    using namespace plantern_faces;
    obj_plantern_dialog::on_create();
    sentence_list = {
        line(worried,
             "Wait, little one.| Not every\nplant stops at puzzles. Some\nwill fight you face to "
             "face.",
             "等等，小家伙。|\n有些植物可不只会设机关，\n它们会当面跟你打起来。"),
        line(kindly, "But never you fear.|\nI'll show you how to live\nthrough a battle, and win.",
             "不过你不用怕。|\n我来教你怎么在战斗里\n活下来，再打赢它。"),
        cue(&PlanternLesson::get_cut_short),
    };
  }

  // The last cue of the lesson. Nothing here hands the turn back to the walker, so he stays held
  // while obj_cnm takes over with a script of its own.
  void get_cut_short() {
    mm_stop(mus_unsodded);
    step_back();
    black_time(2);
    create<obj_cnm>(320, 240);
  }
};

class obj_trigger_battle_tutorial : public Kind<obj_trigger_battle_tutorial, obj_trigger> {
  void on_create() override {
    obj_trigger::on_create();
    reach = Reach::horizontal_line;
  }
  // The trigger goes as soon as the lesson exists, so walking over the line cannot start a second
  // one.
  void on_alarm(int) override {
    gs().whoseTurn = WhoseTurn::dialog;
    create<PlanternLesson>();
    destroy();
  }
};

/// A notice that shows once.
class obj_trigger_end_tip : public Kind<obj_trigger_end_tip, obj_trigger> {
  enum NoticeAlarm { type_notice = 1 };

  // Works in two stages: firing holds the walker and opens the band, and three frames later the
  // notice is typed into it. The trigger has to outlive both, because it owns the way out in
  // on_step.
  void on_alarm(int which) override {
    if (which == fire) {
      gs().whoseTurn = WhoseTurn::dialog;
      open_band(DialogBand::tall);
      alarm[type_notice] = 3;
    } else {
      notice =
          type_in_box(tr("If you see this text,|\r\nyou'll find you are\r\nat the end of TUSKMERE.",
                         "如果你看到了这段话，|\r\n就说明你已经走到了\r\n獠牙泽的尽头。"),
                      {.voice = snd_other_say});
    }
  }

  void on_step() override {
    obj_trigger::on_step();
    // The reference is empty until the notice has been made, so it is tested first. A confirm
    // pressed while the text is still being typed does not close it.
    if (!notice || !confirm_pressed() || !menu_text_done()) return;
    notice.destroy();
    close_dialog();
    destroy();
  }

  Ref<menu_text> notice;
};

}  // namespace

void build_unsodded_room_2() {
  create<TownRoom>().lay_out(
      spr_room_unsodded_room_2, map_unsodded_room_2,
      {{Room::unsodded_slot_machine, {595, 260}}, {Room::unsodded_room_1, {780, 85}}});
  place_works_sign({580, 300});
  place_works_sign({580, 340});
  create<obj_trigger_end_tip>(540, 320);
  create<obj_training_jalapeno_overworld>(460, 232);
  // Nothing in the lesson moves the plot on, so the trigger is built on every visit until the plot
  // has passed square_open.
  if (gs().plot <= plots::square_open) create<obj_trigger_battle_tutorial>(160, 180);
  open_room();
}
