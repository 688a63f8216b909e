// The bridge over the mere, where the Sun Shroom catches up with Imp and stands his ground.
#include "world/fog_bridge/fog_bridge.h"

#include "art/cactus.h"
#include "art/world.h"
#include "audio/sounds.h"
#include "encounters/cactus/sun_shroom.h"
#include "world/fog.h"
#include "world/world.h"

namespace {

// Walks only as the dialog tells it, by its horizontal speed. It faces down until the alarm turns
// it right, toward Imp.
class obj_sun_shroom_overworld : public Kind<obj_sun_shroom_overworld, WalkingFigure> {
  enum Alarm { turn_to_imp = 3 };

  void on_create() override {
    sprite = spr_sun_shroom_overworld;
    solid = true;
    alarm[turn_to_imp] = 2;
  }
  void on_alarm(int) override { move_direction = Facing::right; }
};

// Plays the talk and moves both figures between its lines. Each cue must see to the next entry
// itself, at once or through halt, or the talk would stand still; challenge leaves for the battle
// instead.
class obj_sun_shroom_dialog : public Kind<obj_sun_shroom_dialog, Talker> {
  enum Alarm { halt = 2 };

  void on_create() override {
    using enum obj_sun_shroom_battle::Face;
    Talker::on_create();
    sprite = spr_sun_shroom_battle;
    say_snd = snd_other_say;
    alarm[show_entry] = 15;
    sentence_list = {
        line(friendly, "Hey!| You, in the scarf!|\nDo you need a light?",
             "喂——|戴围巾的！|\n要不要我给你照个亮？"),
        cue(&obj_sun_shroom_dialog::look_back),
        cue(&obj_sun_shroom_dialog::trot_closer),
        line(worried,
             "They say a zombie came\nthrough the lawns,| and now\nthe lawns are all quiet.",
             "大家都说，有只僵尸\n从草坪那边过来，|\n然后草坪就没声音了。"),
        line(friendly, "But you're hardly bigger\nthan me!| So it's not true.|\nIt's not, is it?",
             "可你也没比我高多少嘛！|\n所以那都是瞎说的。|\n是瞎说的，对吧？"),
        cue(&obj_sun_shroom_dialog::back_away),
        line(worried, "Um.|| Whose petals are those,\nstuck to your scarf?",
             "那个……||\n你围巾上粘着的，\n是谁的花瓣？"),
        cue(&obj_sun_shroom_dialog::back_away),
        line(frightened, "(It's true.| It's all true.|\nMy gills won't stop\nshaking.)",
             "（是真的。|全是真的。|\n我的菌褶抖个不停。）"),
        line(frightened, "(I could run.| But I glow.|\nHe'd follow me all the\nway home.)",
             "（我可以跑。|可我会发光。|\n他会一路跟着我，\n跟到家里去的。）"),
        line(frightened, "(Cactus says, stand still\nand be pointy.| But I'm\nround all over.)",
             "（仙人掌姐姐说过，\n站稳了，把刺竖起来。|\n可我浑身都是圆的。）"),
        line(brave, "Th-that's far enough!|\nI'm the lamp on this\nbridge, and I say STOP!",
             "站、站住！|\n我是这座桥上的灯，\n我说不许过，就不许过！"),
        line(frightened, "I'm warning you,| I might\nbe poisonous.| Nobody has\never checked.",
             "我警告你，|我说不定有毒。|\n还从来没人验过呢。"),
        line(worried, ".|||.|||.", "…|||…|||…"),
        line(brave, "F-FIGHT ME!", "来、来决斗吧！"),
        cue(&obj_sun_shroom_dialog::challenge),
    };
  }

  void on_alarm(int which) override {
    // Talker needs the other alarms, show_entry among them, to bring up the lines.
    if (which != halt) return Talker::on_alarm(which);
    the<obj_sun_shroom_overworld>().set_hspeed(0);
    walker().set_hspeed(0);
    next_entry(15);
  }

  void look_back() {
    step_back();
    // The pan's length comes back from pan_view, so the next entry waits until a frame after it.
    next_entry(pan_view({-10, 0}) + 1);
  }

  void trot_closer() {
    step_back();
    walker().move_direction = Facing::left;
    // At 4 pixels for 50 frames he comes from 400 pixels left of the trigger to about 200.
    the<obj_sun_shroom_overworld>().set_hspeed(4);
    alarm[halt] = 50;
  }

  /// Imp comes on twice as fast.
  void back_away() {
    step_back();
    // In 10 frames he gives way 80 pixels and Imp gains 160, so each call closes the gap by 80:
    // from about 200 to 120, then to 40.
    the<obj_sun_shroom_overworld>().set_hspeed(-8);
    walker().set_hspeed(-16);
    mm_play(mus_meet_sun_shroom);
    alarm[halt] = 10;
  }

  void challenge() { start_battle(Room::sun_shroom_battle); }
};

class obj_trigger_bmss : public Kind<obj_trigger_bmss, obj_trigger> {
  void on_alarm(int) override {
    gs().whoseTurn = WhoseTurn::dialog;
    // At the walker's own y, so that a purely horizontal speed brings him to Imp.
    create<obj_sun_shroom_overworld>(x - 400, walker().y);
    create<obj_sun_shroom_dialog>();
    destroy();
  }
};

class FogBridge : public Kind<FogBridge, OverworldRoom> {
  // Runs on entry and again after the battle; the new creator destroys the older one.
  void play_music() override { create<obj_fog_creator>(); }
  // He is solid, and left standing he would still bar his ground to Imp.
  void on_return() override { destroy_all<obj_sun_shroom_overworld>(); }
};

}  // namespace

void build_fog_bridge() {
  // No doors are given, so a warp in the map would throw.
  create<FogBridge>().lay_out(spr_room_fog_bridge, map_fog_bridge);
  for (double x : {20, 1420}) {
    for (double y : {220, 260, 300}) place_works_sign({x, y});
  }
  create<obj_trigger_bmss>(1000, 260);
  // Comes last, because it asks the room laid out above for its music.
  open_room();
}
