// The roof, where the Peashooter keeps his watch and has been expecting Imp.
#include "world/roof/roof.h"

#include "art/world.h"
#include "audio/sounds.h"
#include "core/settings.h"
#include "encounters/peashooter/peashooter.h"
#include "world/roof/moonlight.h"
#include "world/world.h"

namespace {

using enum obj_peashooter_battle_head::Face;

// The watchman's body in the room. It has no lines of its own: obj_peashooter_dialog speaks for it
// with a separate portrait.
class obj_peashooter_overworld : public Kind<obj_peashooter_overworld, WalkingFigure> {
  void on_create() override {
    sprite = spr_peashooter_overworld;
    solid = true;
    move_direction = Facing::left;
  }
  void on_draw() override { draw_in_moonlight(*this); }
};

/// He has more of a feeling for earlier tries than he should.
class obj_peashooter_dialog : public Kind<obj_peashooter_dialog, Talker> {
  // Starts at 1 because the script's show_entry is 0. on_alarm has to pass on whatever isn't halt,
  // or no line would be shown and the battle would not be entered.
  enum Alarm { halt = 1 };

  void on_create() override {
    Talker::on_create();
    sprite = spr_peashooter_dialog;
    portrait_place = {71, 101};
    say_snd = snd_peashooter_say;
    // The order of these tests matters. PP2 equal to 1 wins over PDC, and the long warning plays
    // only when neither applies. With PP2 at 0, PDC at 2 and PLK at 1 he says back_again, and PLK
    // isn't read.
    if (read_setting(Setting::PP2) == 1) {
      sentence_list = past_talking();
    } else if (read_setting(Setting::PDC) > 0) {
      sentence_list = back_again();
    } else {
      sentence_list = first_warning();
      if (read_setting(Setting::PLK) == 1) sentence_list.push_back(heard_it_before());
    }
    // This has to be the last entry whichever list was picked: challenge doesn't call next_entry,
    // so nothing after it would be reached.
    sentence_list.push_back(cue(&obj_peashooter_dialog::challenge));
  }

  static std::vector<Entry> first_warning() {
    return {
        line(eyes_closed, "Ninety-six stairs.| You\ndidn't stop for breath.|\nNo, I suppose not.",
             "九十六级台阶，|\n你一口气都没喘。|\n也是，你用不着。"),
        line(looking_aside, "Fine view, isn't it?|\nYou can see every lawn\nfrom here to the mere.",
             "景色不错吧？|\n从这儿到沼泽，\n每片草坪都看得见。"),
        line(grieving, "So I saw the first one.|\nI thought, an accident.|\nI wrote \"accident\".",
             "所以头一个，我看见了。|\n我想，是意外吧。|\n就记了个“意外”。"),
        line(grieving, "By the bridge I had run\nout of page.| I've been\nusing the margins.",
             "等你走到桥上，\n那一页已经写满了。|\n后来的都记在页边。"),
        line(eyes_closed, "A watchman's job is to\nring the bell,| so that\nsomebody comes.",
             "守夜人的差事是敲钟。|\n钟一响，就会有人来。"),
        line(watchful, "I rang it for an hour.||\nYou came.", "我敲了一个钟头。||\n来的是你。"),
        line(eyes_closed,
             "My log has a last column,\nheaded \"action taken\".|\nDon't make me fill it in.",
             "值夜簿的最后一栏，\n写的是“处置”。|\n别逼我填上它。"),
        cue(&obj_peashooter_dialog::step_forward),
        line(glaring, ".|||.|||.", "…|||…|||…"),
        line(eyes_closed, "Twenty past midnight.|\nWatchman leaves his post.",
             "零点二十分。|\n守夜人离岗。"),
    };
  }

  static Entry heard_it_before() {
    return line(glaring, "Odd.| That's already in\nthe log.| Have I said\nall this before?",
                "怪了。|这一行已经写过了。|\n这些话，我是不是说过？");
  }

  static std::vector<Entry> back_again() {
    return {
        line(eyes_closed,
             "My pod's lighter than it\nshould be,| and you know\nwhere the loose tile is.",
             "我的豆荚比平时轻，|\n而你知道哪片瓦是松的。"),
        line(grieving, "So I stopped you,| and\nyou climbed all those\nstairs again.",
             "这么说，我拦住过你，|\n你却还是不死心，\n又爬了一遍楼。"),
        line(wry, "All right.| I'm paid by\nthe night.| Once more.",
             "行吧。|反正我按夜领工钱。|\n再来一次。"),
    };
  }

  static std::vector<Entry> past_talking() {
    return {
        line(eyes_closed, ".|.|.", "…|…|…"),
        line(glaring, "N|O|T|  |P|A|S|T|  |M|E|.", "休|  |想|  |过|  |去|。"),
    };
  }

  // A cue in the middle of first_warning. The walker moves for 10 frames until halt stops him, and
  // the next line comes 20 frames after the cue, so he stands still for 10 before it. Without
  // next_entry the script would stay here.
  void step_forward() {
    step_back();
    walker().set_hspeed(2);
    alarm[halt] = 10;
    next_entry(20);
  }

  void on_alarm(int which) override {
    if (which != halt) return Talker::on_alarm(which);
    walker().set_hspeed(0);
  }

  void challenge() { start_battle(Room::peashooter_ge_battle); }
};

/// Stops Imp, and slowly shows him who is waiting.
class obj_trigger_trial : public Kind<obj_trigger_trial, obj_trigger> {
  enum TrialAlarm { talk = 2 };

  void on_create() override {
    obj_trigger::on_create();
    // The trigger keeps to the walker's y, so its x alone decides: placed at 380, it catches him
    // from 360 to 400 at any height.
    reach = Reach::vertical_line;
  }

  void on_alarm(int which) override {
    if (which == talk) {
      create<obj_peashooter_dialog>();
      return destroy();
    }
    // The dialog turn begins here and not with the first line, so that it covers the pan as well.
    gs().whoseTurn = WhoseTurn::dialog;
    create<obj_peashooter_overworld>(740, walker().y);
    // The talk starts 50 frames after the count that pan_view returns.
    alarm[talk] = pan_view({13.5, 0}, 50) + 50;
  }
};

class Roof : public Kind<Roof, OverworldRoom> {
  // The figure outlives the trigger that made it, and nothing else here removes it. Without this
  // he would still stand there when the room is entered again.
  void on_return() override { destroy_all<obj_peashooter_overworld>(); }
  // Stairs on both sides, level between: -0.8 at 200, 0 at 500, 0.8 at 900. The bound 880 is the
  // roof's width of 1120 less 240.
  double slope_at(double at) const override { return at < 240 ? -0.8 : at >= 880 ? 0.8 : 0; }
  void draw_walker(const Instance& imp) const override { draw_in_moonlight(imp); }
};

}  // namespace

void build_roof() {
  create<Roof>().lay_out(spr_room_roof, map_roof);
  place_save_point({140, 260}, {tr("DETERMINATION.", "决心。")});
  // One sign at each end, 20 in from either side of the 1120 wide roof.
  for (double x : {20, 1100}) place_works_sign({x, 300});
  create<obj_trigger_trial>(380, 300);
  open_room();
}
