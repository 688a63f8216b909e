// A new game's first battle. The player gets no turn: the Flower Pot gives its lesson, and
// Plantern cuts it short.
#include "encounters/flower_pot/flower_pot_battle.h"

#include "audio/world.h"
#include "battle/battle.h"
#include "encounters/flower_pot/faces.h"
#include "encounters/flower_pot/flower_pot.h"
#include "encounters/flower_pot/pellets.h"
#include "encounters/flower_pot/plantern.h"

namespace {

/// Too small for the soul to move in.
constexpr BoxEdges trap_box{310, 330, 312, 332};

// Hangs 36 seeds, one for every 10 degrees, 80 pixels from the middle of trap_box. Subtracting the
// polar offset puts each seed behind its own heading, so it points inward. No delay is passed, so
// the ring stays until seed_throw() launches it.
Cue seed_ring() {
  return cue("#n", 30, [] {
    mm_stop(mus_flower_pot_theme);
    flower_pot().snd = snd_flower_pot_say2;
    set_box(trap_box, 10);
    for (int heading = 0; heading < 360; heading += 10) {
      create_seed(Point{320, 322} - polar(80, heading), heading, 16);
    }
  });
}

/// The first seed to land resumes the script.
Cue seed_throw() {
  // Aims at where the soul is now, not at the ring's centre. Speed 16 falling by 0.2 a step
  // carries a seed about 640 pixels, far more than it needs to reach the box.
  return waiting_cue("#f", [] {
    for (obj_seed& seed : each<obj_seed>()) seed.throw_at(hit_box().position());
  });
}

// Waits for the Flower Pot's alarm to call dialog_resume(). The fireflies set off after 45 frames
// and cover their 60 pixels in about four more, so the knock at frame 50 comes just as they meet.
Cue firefly_rescue() {
  return waiting_cue("#p", [] {
    set_box(trap_box, 10);
    for (int heading = 0; heading < 360; heading += 10) {
      create_f_firefly(Point{320, 210} - polar(60, heading), heading, 16, 45);
    }
    flower_pot().knock_away_in(50);
  });
}

// He already stands off the screen at x 730; the slide of 410 pixels brings him to 320.
void plantern_enters() {
  mm_play(mus_plantern_theme);
  the<obj_plantern_battle_bracket>().slide_in();
}

// Advances the plot before leaving, so the count is already raised when the exit is asked for.
void end_battle() {
  ++gs().plot;
  exit_to_overworld(1);
}

// The whole battle is this one row. Each ring needs the throw after it, because a seed that lands
// clears the field and resumes the script. Four throws suit a soul with more than 15 and at most
// 20 HP: 20 goes to 15, 10 and 5, and the fourth seed is eaten, which is what the alarmed line
// after them speaks of. Other totals would put the meal at another throw.
Row lesson() {
  using namespace pot_faces;
  using namespace plantern_faces;
  return {
      line(doubtful, "Hm.| That little red thing is all you've got?",
           "唔。|你全身上下，\n就这么个小红点？"),
      line(smiling, "That's your soul, sprout. Try the arrow keys.| See it wriggle?",
           "那是你的灵魂，小苗。\n按按方向键，|\n瞧，它还会扭呢。"),
      line(alarmed, "But how pale it is!| Has nobody been feeding you?",
           "可它也太瘦弱了吧！|\n都没人喂过你吗？"),
      line(smiling, "Luckily, I keep seeds. Hundreds of them.| Not one ever came up.",
           "幸好我存了好多种子，\n足足几百颗呢。|\n一颗都没发过芽。"),
      line(sneering, "Years I watered them.| And then YOU pop out of the dirt, unasked.",
           "我浇了那么多年水。|\n可你呢，没人种，\n自己就从土里冒出来了。"),
      line(proud, "So I have worked out what my soil is missing.",
           "所以我总算想明白了，\n我的土里到底缺什么。"),
      line(sneering, "Hold still, now.| The lesson is just one little house rule.",
           "站好，别动。|\n想在这儿活下去，\n只有一条小规矩——"),
      seed_ring(),
      line(hollow, "What doesn't pay me| gets buried.", "没赚头的，|\n就埋掉。"),
      line(cackling, "AND YOU'LL MAKE LOVELY COMPOST!", "你一定会是\n上好的肥料！"),
      cue("#l", 1, [] { flower_pot().laugh(); }),
      seed_throw(),
      seed_ring(),
      seed_throw(),
      seed_ring(),
      seed_throw(),
      seed_ring(),
      seed_throw(),
      cue("#c", 60, enemy_turn),
      line(alarmed, "Did you just...| EAT that?!| Those were my best seeds!",
           "你刚才……|\n把它吃了？！|\n那可是我最好的种子！"),
      firefly_rescue(),
      speaker<obj_plantern_battle_bracket>(),
      line(stern, "Shoo!| Back to your shelf, you cracked old crock!",
           "去去去！|\n回你的架子上待着，\n你这个破瓦罐！"),
      cue("#m", 60, plantern_enters),
      line(kindly, "There now, little one.| I am Plantern. I light the lamps here.",
           "没事了，小家伙。|\n我是灯笼草，\n这儿的灯都归我点。"),
      line(beaming, "Zombie or not, nobody is left in the dark on my round.",
           "管你是不是僵尸，\n只要是我巡夜，\n就不会让谁摸黑走路。"),
      waiting_cue("#e", end_battle),
  };
}

// Plays lesson() from turn 0 and has no hooks for a player's turn. The Flower Pot becomes the
// speaker before the dialogue starts, since the first lines name no speaker of their own.
class flower_pot_encounter : public Kind<flower_pot_encounter, Encounter> {
  void on_create() override {
    director().say_obj = create<obj_flower_pot_battle>(arena_center.x);
    dialog_resume(1);
  }

  Script script() override { return {{0, lesson()}}; }
  bool soul_roams() const override { return true; }
};

}  // namespace

// Leaves the buttons out, as the script never hands over the turn.
void build_flower_pot_battle() {
  place_battle_frame({.backdrop = Backdrop::potting_yard, .buttons = false});
  create<flower_pot_encounter>();
}
