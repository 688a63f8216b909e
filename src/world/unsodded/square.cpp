// The town square: three levers, pulled in the order seed, sprout, flower, lower the spikes.
#include "art/world.h"
#include "audio/battle.h"
#include "world/plantern.h"
#include "world/puzzle_mode.h"
#include "world/spikes.h"
#include "world/story.h"
#include "world/unsodded/unsodded.h"
#include "world/world.h"

namespace {

/// Keeps an eye on the walker while he works at the levers.
class WatchingPlantern : public Kind<WatchingPlantern, obj_plantern_overworld> {
  void on_step() override {
    // Once the square is open nothing is left to watch, and returning here at once keeps the base
    // step from running on a destroyed figure.
    if (gs().plot >= plots::square_open) return destroy();
    // She turns her head only between the tips and the solution, and only while standing, so the
    // facing she is given when she sets off is left alone. From (180, 280), a walker at (220, 180)
    // makes her look right. One at (140, 180) makes her look up, because y grows downwards.
    if (gs().plot == plots::tips_given && speed() == 0) {
      const Walker& imp = walker();
      move_direction = imp.x > 190 ? Facing::right : imp.y >= y ? Facing::down : Facing::up;
    }
    obj_plantern_overworld::on_step();
  }
};

class PlanternTips : public Kind<PlanternTips, obj_plantern_dialog> {
  void on_create() override {
    using namespace plantern_faces;
    obj_plantern_dialog::on_create();
    sentence_list = {
        line(kindly, "Mind your toes, little one.|\nFolk here build puzzles\nto keep zombies out.",
             "小心脚下，小家伙。|\n镇上的居民为了防僵尸，\n到处都设了机关。"),
        line(beaming,
             "No fretting! Take my tip:|\npull the levers as we grow.\nSeed, sprout, then flower.",
             "别怕，照我说的做：|\n按我们长大的顺序拉杆，\n先种子，再嫩芽，后开花。"),
        cue(&PlanternTips::advance_plot),
        cue(&PlanternTips::finish),
    };
  }
};

class PlanternPraise : public Kind<PlanternPraise, obj_plantern_dialog> {
  void on_create() override {
    using namespace plantern_faces;
    obj_plantern_dialog::on_create();
    sentence_list = {
        line(beaming, "Bright as a new wick!||\nCome along, let's see\nwhat's round the corner.",
             "真是个机灵的孩子！||\n走吧，我们再到\n下一个地方看看。"),
        cue(&PlanternPraise::lead_east),
        cue(&PlanternPraise::advance_plot),
        cue(&PlanternPraise::finish),
    };
  }

  // She has to set off before the next cue. Once the plot reaches square_open, WatchingPlantern
  // destroys itself in its step, so the entry after this one is put off by 100 to give her time to
  // walk. The call needs an obj_plantern_overworld in the room.
  void lead_east() {
    step_back();
    the<obj_plantern_overworld>().set_off(Facing::right, {1, 0});
    next_entry(100);
  }
};

class obj_trigger_puzzle_help : public Kind<obj_trigger_puzzle_help, obj_trigger> {
  void on_create() override {
    obj_trigger::on_create();
    reach = Reach::whole_room;
  }
  // The turn passes to the dialog before the tips are made, so the walker cannot reach a lever
  // while they are being told. The trigger then goes, and the tips come once.
  void on_alarm(int) override {
    gs().whoseTurn = WhoseTurn::dialog;
    create<PlanternTips>();
    destroy();
  }
};

/// A lever's lamp.
class obj_switch : public Kind<obj_switch, Figure> {
 public:
  bool state = false;  // lit

 private:
  void on_create() override { sprite = spr_switch; }
  // The lamp's bool serves as the frame number, 0 for dark and 1 for lit. It is copied at the end
  // of the step, after the step code that may have changed it.
  void on_end_step() override { frame = state; }
};

/// What makes a stand itself, whether it can be pulled or not.
struct Lever {
  // Numbers start at 1, because 0 marks an empty place in gs().switches_ur1.
  int number = 0;  // its place in the order
  Ref<obj_switch> switch_;
};

/// A stand that has been pulled, and is only a wall until a wrong order resets it.
class PulledStand : public Kind<PulledStand, obj_block> {
 public:
  // Carried along through the change of kind, so that reset_all can give the same number and lamp
  // back to the stand that can be pulled.
  Lever lever;
};

class obj_switch_ur1 : public Kind<obj_switch_ur1, obj_sign> {
 public:
  Lever lever;

 private:
  enum Alarm { praise = 1, reset, release };

  void on_create() override { mask = spr_switch_ur1; }

  // In a square that is already open, each stand lights its lamp and becomes a wall in its first
  // step, so a solved room looks solved on every later visit. Changing kind comes last, when
  // nothing more is asked of this object.
  void on_step() override {
    obj_sign::on_step();
    if (gs().plot < plots::square_open) return;
    lever.switch_->state = true;
    lower_spikes();
    stay_pulled();
  }

  void on_alarm(int which) override {
    switch (which) {
      case addressed: pull(); break;
      case praise:
        create<PlanternPraise>();
        stay_pulled();
        break;
      case reset:
        reset_all();
        alarm[release] = 10;
        break;
      case release: gs().whoseTurn = WhoseTurn::walking; break;
    }
  }

  // Writes the lever's number into the first empty place and judges the order only when all three
  // are filled. Pulling the middle, right and left levers gives {1, 2, 3} and opens the way.
  // Starting on the left gives {3, 0, 0}, which passes for now and fails at the third pull, say as
  // {3, 1, 2}. A free place must exist, which holds because a pulled stand cannot be pulled again
  // before a reset.
  void pull() {
    auto& order = gs().switches_ur1;
    gs().whoseTurn = WhoseTurn::dialog;
    *std::ranges::find(order, 0) = lever.number;
    lever.switch_->state = true;

    if (order == std::array{1, 2, 3}) {
      rumble();
      lower_spikes();
      alarm[praise] = 30;
      return;
    }
    mm_play(snd_black);
    // The third stand of a wrong order keeps its kind, since it still has to receive the reset
    // alarm and, ten frames later, the release. The walker stays held until then.
    if (order.back() != 0) {
      alarm[reset] = 10;
    } else {
      gs().whoseTurn = WhoseTurn::walking;
      stay_pulled();
    }
  }

  void stay_pulled() { change_kind<PulledStand>(*this).lever = lever; }

  // Lamps, stands and the recorded order go back together. If one were left behind, the next
  // attempt would start with a stand that cannot be pulled or with a place already taken.
  static void reset_all() {
    rumble();
    for (obj_switch& lamp : each<obj_switch>()) lamp.state = false;
    for (PulledStand& stand : each<PulledStand>()) {
      change_kind<obj_switch_ur1>(stand).lever = stand.lever;
    }
    gs().switches_ur1 = {};
  }
};

void place_lever(double x, int number) {
  create<obj_switch_ur1>(x, 180).lever = {number, create<obj_switch>(x, 96)};
}

}  // namespace

void build_unsodded_room_1() {
  create<TownRoom>().lay_out(
      spr_room_unsodded_room_1, map_unsodded_room_1,
      {{Room::unsodded_room_2, {140, 435}}, {Room::unsodded_city_gate, {300, 165}}});
  // The stands are built afresh with dark lamps, so an order left half done on an earlier visit
  // must be forgotten too.
  gs().switches_ur1 = {};
  place_lever(140, 3);
  place_lever(220, 1);
  place_lever(300, 2);

  // The two conditions differ on purpose: with the tips given but the puzzle unsolved, the spikes
  // are raised again and the tips are not repeated.
  if (gs().plot <= plots::rescued) create<obj_trigger_puzzle_help>();
  if (gs().plot < plots::square_open) {
    create<WatchingPlantern>(180, 280);
    raise_spikes();
  }
  open_room();
}
