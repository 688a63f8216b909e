// The after-battle room. Confirm on the chooser's first card does nothing for the chooser, which
// leaves the logo time to fade and restart the game.
#include <array>

#include "art/core.h"
#include "audio/sounds.h"
#include "core/box.h"
#include "core/core.h"
#include "core/front_end/front_end.h"
#include "core/front_end/replays.h"
#include "core/items.h"
#include "core/scenery.h"
#include "core/settings.h"
#include "core/stats.h"
#include "core/walker.h"

/// Restarts the game 20 frames after it is placed.
class restart_obj : public Kind<restart_obj> {
  enum Alarm { restart };

  void on_create() override { alarm[restart] = 20; }
  void on_alarm(int) override;
};

void restart_obj::on_alarm(int) { restart_game(); }

namespace {

class obj_logo : public Kind<obj_logo> {
  enum Alarm { restart };

  void on_create() override {
    sprite = spr_logo;
    set_box(hidden_box);
  }

  void on_step() override {
    y = 200 - 20 * std::sin(bob);
    bob += 0.1;
    go |= confirm_pressed();  // the confirm that spared an enemy is still down on arrival
    if (!go || alpha <= 0) return;
    alpha = approach(alpha, 0, 0.1);
    if (alpha <= 0) alarm[restart] = 10;
  }

  void on_alarm(int) override { restart_game(); }

  double bob = 0;
  bool go = false;  // once fading, it fades to the end
};

constexpr std::array<Bilingual, card_count> titles = {{
    {"[NE] Wall Nut Bowling", "[中立] 墙果保龄球"},
    {"[NE] Sunflower Fight", "[中立] 向日葵之战"},
    {"[NE] Fume Fight(Developing)", "[中立] 烟菇之战（开发中）"},
    {"[NE] Zompot Fight", "[中立] 僵盆之战"},
    {"[PE] Marigold Fight(Phase 1)", "[和平] 万寿菊之战（第一阶段）"},
    {"[GE] Undying Cactus Fight", "[屠杀] 不灭仙人掌之战"},
    {"[GE] Peashooter Fight", "[屠杀] 豌豆枪手之战"},
    {"GE Ending", "屠杀结局"},
}};

/// The one road to the final battle. Its scenes write the save.
void start_flower_pot_road() {
  game_state& game = gs();
  begin_at_level(1);
  game.arm = items::duros_shovel;
  game.armor = items::duros_pot;
  game.room_ = Room::flower_pot_room;
  game.pe = false;
  game.ge = false;
  go_to_room(read_setting(Setting::OFT) == 0 ? Room::flower_pot_tale : Room::omg_flower_pot_tip);
}

void play_card(Card card) {
  switch (card) {
    case Card::bowling: return;
    case Card::sunflower:
    case Card::fume:
    case Card::marigold: save_replay_preset(card); return go_to_room(gs().room_);
    case Card::cactus:
    case Card::peashooter:
      save_replay_preset(card);
      start_play();
      return;
    case Card::zompot: return start_flower_pot_road();
    case Card::ending: return go_to_room(Room::ge_ending);
  }
}

/// Writes on the backdrop's blank sign what confirm on the first card does.
void write_on_the_sign() {
  constexpr Color paper{248, 240, 208};
  constexpr Point middle{96, 66};
  draw_text(gs().english ? data_font : menu_font,
            tr("Z on the first\r\ncard returns\r\nto the start",
               "第一张卡片上\r\n按 Z 键\r\n即可回到开头"),
            middle.x, middle.y, {.fill = paper, .align = Align::center, .valign = VAlign::middle});
}

/// The older chooser. Its frame is the selected card.
class obj_battle_chooser : public Kind<obj_battle_chooser> {
  enum Alarm { play };

  void on_create() override {
    sprite = spr_battle_chooser;
    gs().whoseTurn = WhoseTurn::dialog_nk;
  }

  void on_step() override {
    if (key_pressed(Key::left)) select(-1);
    if (key_pressed(Key::right)) select(1);
    if (confirm_pressed()) {
      mm_play(snd_choose);
      alarm[play] = 1;
    }
  }

  int selected() const { return static_cast<int>(frame); }

  void select(int cards) {
    mm_play(snd_select);
    frame = (selected() + cards + card_count) % card_count;
  }

  void on_alarm(int) override { play_card(static_cast<Card>(selected())); }

  void on_draw() override {
    write_on_the_sign();
    const TextStyle style{.fill = colors::interface_green,
                          .align = Align::center,
                          .line_height = by_language(30.0, 36.0)};
    draw_text(box_font(), tr(titles.at(selected())), 320, 130, style);
    draw_text(box_font(),
              tr("<- and -> to select\r\nZ or ENTER to confirm", "左右键选择\r\nZ 或回车键确认"),
              320, by_language(367, 350), style);

    for (int card = 0; card < card_count; ++card) {
      if (card == selected()) continue;
      draw_sprite(sprite, x + 150 * (card - selected()), y,
                  {.frame = double(card), .scale_x = 0.8, .scale_y = 0.8, .alpha = 0.5});
    }
    draw_self();
  }
};

}  // namespace

void build_room25() {
  place_scenery(spr_room25_backdrop, 0, 0, 10);
  create<obj_logo>(320, 200);
  create<obj_battle_chooser>(320, 256);
  mm_play(snd_title);
}
