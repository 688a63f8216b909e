/*
 * Plays the pot's speech from one list of lines and cues, which the base class works through entry
 * by entry. A line is typed out with its face; a cue calls a method that changes the voice, the
 * music, the noise or the walker and then has to ask for the next entry itself. A second object
 * tears the screen until the last line begins. The final cue asks for no further entry and sends
 * the walker and the ring of souls into the battle.
 */
#include "world/broken_world/monologue.h"

#include "art/world.h"
#include "audio/sounds.h"
#include "battle/arena.h"
#include "core/effects.h"
#include "core/settings.h"
#include "core/typewriter.h"
#include "encounters/flower_pot/faces.h"
#include "encounters/zompot/six_souls.h"
#include "world/world.h"

namespace {

/// Tears the top of the screen, and stops short of the walker.
class obj_before_omg_surf : public Kind<obj_before_omg_surf, ScreenCapture> {
  // The strip overlaps the pot's words, which are left out of it and drawn in front, to be read.
  void on_end_step() override {
    // The words must be hidden before the base class takes its capture and shown again only after
    // it. This is done every frame, since each line may bring new words.
    for (menu_text& words : each<menu_text>()) words.visible = false;
    ScreenCapture::on_end_step();
    for (menu_text& words : each<menu_text>()) {
      words.visible = true;
      words.depth = depth - 1;
    }
  }

  void draw_capture(const Surface& screen) override {
    // A walker at y 300 leaves a strip 180 high; at 120 or less nothing is torn.
    const double height = std::min<double>(walker().y - 120, screen_height);
    if (height > 0) draw_color_split(screen, 15, height);
  }
};

class obj_flower_pot_before_omg : public Kind<obj_flower_pot_before_omg, sentence_script> {
  using Pot = obj_flower_pot_before_omg;
  // Numbered on from the base class's alarm, because both share the same set and on_alarm tells
  // them apart by number.
  enum Alarm { imp_halts = show_entry + 1 };

  void on_create() override {
    sprite = spr_flower_pot_before_omg;
    set_scale(3);
    // A higher depth lies further back, so the pot stands just behind the walker.
    depth = walker_depth + 1;
    say_snd = snd_flower_pot_say1;
    write_speech();
    // Kept in a field because fall_silent has to stop this same sound later.
    danger = load_sound("sound/danger.ogg");
    mm_play(danger);
    alarm[show_entry] = 10;
  }

  void write_speech();

  void say(const Entry& entry) override {
    // The list ends with a line and a cue, so in a list of 40 the last line has index 38, and 38 +
    // 2 is the size. Another cue at the end would need another figure here, or the tear would
    // stay.
    const bool last_line = sentence_cnt + 2 == std::ssize(sentence_list);  // only a cue follows
    if (last_line) destroy_all<obj_before_omg_surf>();
    frame = entry.face;
    type(entry.text, {by_language(100.0, 150.0), view().y + 240});
  }

  // The voice is set before moving on, so that the following lines speak with it. Without the call
  // to next_entry the speech would stop at this cue.
  void sweet_voice() {
    say_snd = snd_flower_pot_say1;
    next_entry();
  }

  void true_voice() {
    say_snd = snd_flower_pot_say2;
    next_entry();
  }

  void crackle() {
    create_noise(10);
    next_entry(10);
  }

  void imp_steps_up() {
    walker().set_vspeed(-2);
    // At 2 a frame, ten frames carry the walker about 20 up before on_alarm stops it. The next
    // entry is given the same delay, so the pot remarks on the step once it is taken.
    alarm[imp_halts] = 10;
    next_entry(10);
  }

  void fall_silent() {
    mm_stop(danger);
    next_entry();
  }

  void open_the_battle() {
    walker().alarm[Walker::encounter] = 1;
    // The ring has to exist before the loop, which reaches the souls through their kind.
    create_soul_ring(view().corner() + Point{320, 150}, 50);
    for (obj_all_soul& soul : each<obj_all_soul>()) {
      soul.depth = depths::blackout - 1;  // in front of the encounter's black
      soul.lead_into_battle(60);
    }
    // Written only over 0, so a player who comes this way again keeps any higher value: a 7 stays
    // 7.
    if (read_setting(Setting::OFT) == 0) write_setting(Setting::OFT, 1);
  }

  void on_alarm(int which) override {
    // The base class goes first, as its own alarm is what brings up the entries; without this call
    // the speech would not start.
    sentence_script::on_alarm(which);
    if (which == imp_halts) walker().set_vspeed(0);
  }

  Sound danger;
};

// Two lines at most: a third would cross Imp.
void obj_flower_pot_before_omg::write_speech() {
  using namespace pot_faces;
  // clang-format off
  sentence_list = {
    line(smiling, "Welcome to the back of the shop,\r\nsprout.| Mind the gaps.",
         "欢迎来到小店的后仓，小苗。|\r\n当心脚下，地缺了几块。"),
    line(winking, "Don't look so surprised.|\r\nI never lose a customer.",
         "别这么吃惊嘛。|\r\n我从不弄丢任何一位顾客。"),
    line(proud, "Every path has a pot beside it.|\r\nNobody ever looks at the pot.",
         "每条路边都摆着花盆。|\r\n可谁也不会多看花盆一眼。"),
    line(winking, "But the pot looks at you.|\r\nEvery step.| Every little yawn.",
         "花盆却一直看着你。|\r\n每一步，|每一个小哈欠。"),
    line(doubtful, "Just one old gardener stood in my\r\nlight, and I couldn't shift him.",
         "只有一个老园丁挡着我的光，\r\n我怎么也撬不动他。"),
    line(smiling, "Then along you came,|\r\nand wore him right out for me.",
         "然后你来了，|\r\n替我把他耗得干干净净。"),
    line(sneering, "All I had to do was fall\r\noff a shelf.| So:| thank you.",
         "我只需要从架子上掉下去。|\r\n所以，|多谢惠顾。"),
    cue(&Pot::true_voice),
    line(hollow, "He is dead,| sprout.||\r\nHe snapped like a dry twig.",
         "他死了，|小苗。||\r\n脆得像一根枯枝。"),
    line(cackling, "And the six souls he was keeping?|\r\nPotted.| MINE.",
         "他守着的那六个灵魂呢？|\r\n全都栽进盆里，|归我了！"),
    cue(&Pot::crackle),
    cue(&Pot::sweet_voice),
    line(proud, "Six souls!| Do you know what one\r\ncan grow in compost like that?",
         "六个灵魂！|你知道这么肥的土\r\n能种出什么来吗？"),
    line(proud, "Dr. Raded's Fearsome Voduza!|\r\nHe never could finish it.| I did.",
         "雷德博士的恐怖沃杜扎！|\r\n他到死没做完，|我做完了。"),
    line(doubtful, "I improved it, too.| And yet...|\r\nit still rings a little hollow.",
         "还顺手改良了一番。|可是……|\r\n敲一敲，里面还是有点空。"),
    line(sneering, "Room for exactly one more,\r\nI'd say.| Something small.",
         "我看，正好还能再装一个。|\r\n小小的就行。"),
    line(sneering, "A red little soul, say,|\r\nthat is standing on my floor.",
         "比如一个红红的小灵魂，|\r\n正站在我家地板上的那个。"),
    cue(&Pot::true_voice),
    line(cackling, "Then I will put down roots\r\nthrough every bed in the garden.",
         "到那时，我的根\r\n会钻透花园里的每一畦土。"),
    line(cackling, "Through the Wall.| The marsh.|\r\nThe underside of the sky.",
         "钻透高墙，|钻透沼泽，|\r\n一直钻到天的背面。"),
    line(cackling, "Nothing ever grew in me?|\r\nEVERYTHING will grow in me!",
         "我这盆里什么都没长过？|\r\n以后什么都得长在我盆里！"),
    line(cackling, "The whole world in one pot,|\r\nand I say when it gets water!",
         "整个世界栽进一只盆，|\r\n哪天浇水，我说了算！"),
    cue(&Pot::crackle),
    cue(&Pot::sweet_voice),
    line(doubtful, "Hm?| Looking for your save file?|\r\nIt just exploded.| No refunds.",
         "嗯？|在找你的存档？|\r\n刚才炸了。|概不退换。"),
    line(proud, "But do call again!| I will\r\nalways be right here, waiting.",
         "不过欢迎下次光临！|\r\n我会永远在这儿等你。"),
    cue(&Pot::true_voice),
    line(hollow, "And I will pull you up\r\nas often as you care to sprout.",
         "你冒一次头，\r\n我就连根拔一次。"),
    cue(&Pot::imp_steps_up),
    cue(&Pot::sweet_voice),
    line(alarmed, "Oh no!| He took a step!|\r\nSomebody fetch the manager!",
         "天哪！|他迈了一步！|\r\n快去叫掌柜的来！"),
    line(winking, "You mean to stop me, don't you?|\r\nI could put you in the window.",
         "你是想阻止我，对吧？|\r\n可爱得能摆进橱窗了。"),
    cue(&Pot::fall_silent),
    line(smiling, "N|o|t| p|o|s|s|i|b|l|e|.",
         "那|是|不|可|能|的|。"),
    cue(&Pot::open_the_battle),
  };
  // clang-format on
}

}  // namespace

void start_monologue(Point place) {
  // The pot's first entry waits 10 frames, so the tear is in place before the first word.
  create<obj_flower_pot_before_omg>(place);
  create<obj_before_omg_surf>(place);
}
