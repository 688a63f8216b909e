// The slot machine. Two or three of a symbol win gold, Candy, or rainbows dropped on the winner.
#include <fmt/format.h>

#include "art/world.h"
#include "audio/battle.h"
#include "audio/world.h"
#include "core/items.h"
#include "world/puzzle_mode.h"
#include "world/spikes.h"
#include "world/unsodded/unsodded.h"
#include "world/world.h"

namespace {

/// Warns with a flickering line, then lands where it was dropped.
class obj_slot_rainbow : public Kind<obj_slot_rainbow, PuzzleHazard> {
  static constexpr int fade_point = -10;

  int power() const override { return 10; }
  // Harmful only between landing and fading: cnt lands at 0 and the fade starts at -10, after
  // which alpha drops below 1.
  bool armed() const override { return cnt <= 0 && at_least(alpha, 1); }

  void on_create() override {
    sprite = spr_slot_rainbow;
    frame_speed = 0.5;
    tint = colors::red;
  }

  void on_step() override {
    if (cnt <= fade_point) fade_by(0.1);
  }

  void on_draw() override {
    // The count runs down in the drawing, not in the step. From 5, four draws show the line and
    // the fifth lands.
    if (--cnt > 0) {
      return draw_line({x, y - 1000}, position(), 2, colors::warning(cnt));
    }
    if (cnt == 0) mm_play(snd_fall);
    draw_self();
  }

  int cnt = 5;  // frames until it lands
};

// A sign whose script takes payment and then spins three reels. Cues start the stages, alarms time
// them, and go_on_with rewrites the rest of the list once a stage's outcome is known.
class obj_slot_machine : public Kind<obj_slot_machine, obj_sign> {
  enum Frame { idle, spinning };
  enum Symbol { gold, candy, rainbow, symbol_count };
  // The three pay alarms have to keep the order of Symbol, because stop_reels adds the symbol to
  // pay_gold.
  enum Alarm { reroll = 1, rattle, yes, no, stop, pay_gold, pay_candy, pay_rainbow, strike, calm };
  static constexpr int price = 5;

  void on_create() override {
    obj_sign::on_create();
    sprite = spr_slot_machine;
    depth = walker_depth + 1;
    roll();
  }

  void on_alarm(int which) override {
    // The last reading left its own entries in the list, so the prompt is written afresh before
    // the base class plays entry 0.
    if (which == show_entry && sentence_cnt == 0) write_prompt();
    obj_sign::on_alarm(which);
    switch (which) {
      case yes: take_payment(); break;
      case no:
        close_choice();
        close();
        break;
      case reroll: reroll_reels(); break;
      case rattle:
        // stop_reels ends the rattling by setting change_cnt to 0. In the first frame reroll has
        // to be handled before rattle, or the count would still be 0 and the shaking would not
        // start.
        if (change_cnt == 0) break;
        angle = random_int(-3, 3);
        alarm[rattle] = 2;
        break;
      case stop: stop_reels(); break;
      case pay_gold: give_gold(); break;
      case pay_candy: give_candy(); break;
      case pay_rainbow: give_rainbows(); break;
      case strike: drop_rainbow(); break;
      case calm:
        puzzle_end();
        lower_spikes();
        // This path doesn't go through close. puzzle_end gives the walking turn back, but without
        // this reset the next reading would not start at the prompt.
        sentence_cnt = 0;
        break;
    }
  }

  void on_draw() override {
    draw_self();
    for (int reel = 0; reel < std::ssize(reels); ++reel) {
      // Frames run by reel, then by symbol: a rainbow on the last reel is 2 * 3 + 2 = 8.
      draw_sprite(spr_packet, x, y,
                  {.frame = 1.0 * reel * int{symbol_count} + reels[reel], .angle = angle});
    }
  }

  void write_prompt() {
    // A reference into the game state, so the long explanation is given once and not once per
    // machine. It is set only after the list has been built from it.
    int& explained = gs().flag[0];
    sentence_list = {
        explained ? line("Pay 5g to lottery draw?", "要花5金币抽一次奖吗？")
                  : line("This is a slot machine,||\r\npay 5g to lottery draw?",
                         "这是一台老虎机，||\r\n要花5金币抽一次奖吗？"),
        cue(&obj_slot_machine::offer_draw),
    };
    explained = 1;
  }

  /// Goes on from the present cue with these entries, and closes after them.
  void go_on_with(const std::vector<Entry>& entries, int delay = 1) {
    // Cuts what follows the current cue. At offer_draw sentence_cnt is 1, so two entries stay, the
    // new ones start at index 2, and next_entry moves there.
    sentence_list.resize(sentence_cnt + 1);
    sentence_list.insert(sentence_list.end(), entries.begin(), entries.end());
    sentence_list.push_back(cue(&obj_slot_machine::close));
    next_entry(delay);
  }

  void offer_draw() {
    const Point corner = open_band();
    show_options(tr("Yes", "好"), tr("No", "算了"), corner + band_text);
    open_choice(*this, corner + Point{26, 34});
  }

  void take_payment() {
    close_choice();
    if (gs().gold < price) {
      return go_on_with({line("You haven't got enough gold...", "你的金币不够……")});
    }
    gs().gold -= price;
    // spin doesn't move the script on, so the close placed after it isn't reached; the go_on_with
    // of the result cuts it off.
    go_on_with({cue(&obj_slot_machine::spin)});
  }

  void spin() {
    hide_box();
    frame = spinning;
    mm_play(snd_black);
    alarm[reroll] = 15;
    alarm[rattle] = 15;
  }

  void roll() {
    for (int& symbol : reels) symbol = random_int(0, symbol_count - 1);
  }

  /// Twenty quick changes, then ten that come ever more slowly.
  void reroll_reels() {
    mm_play(snd_black);
    roll();
    // The reels have already been rolled when the count is tested, so the 31st roll is the result.
    // Delays are 2 frames up to a count of 20, then grow from 13 at 21 to 22 at 30.
    if (change_cnt == 30) {
      alarm[stop] = 1;
    } else {
      ++change_cnt;
      alarm[reroll] = change_cnt <= 20 ? 2 : change_cnt - 8;
    }
  }

  void stop_reels() {
    mm_play(snd_black);
    frame = idle;
    angle = 0;
    change_cnt = 0;
    for (const int symbol : {gold, candy, rainbow}) {
      const auto alike = std::ranges::count(reels, symbol);
      // Three reels can hold only one symbol twice or more, so the first match is the only one.
      // Rainbow, 2, raises pay_gold + 2, which is pay_rainbow.
      if (alike < 2) continue;
      prizes = alike == 3 ? 3 : 1;
      alarm[pay_gold + symbol] = 20;
      return;
    }
    go_on_with({line("You got nothing...", "你什么也没抽到……")}, 15);
  }

  void give_gold() {
    // A pair wins back the price of 5; a trio wins 15.
    const int won = 5 * prizes;
    gs().gold += won;
    go_on_with({line(fmt::format("You got {}g.", won), fmt::format("你得到了{}金币。", won))});
  }

  void give_candy() {
    int stored = 0;
    // Counts what item_add reports as stored. A trio with room for two gives 2, and the report
    // then adds that only 2 were kept.
    for (int i = 0; i < prizes; ++i) stored += item_add(items::candy);

    const auto candies = [](int count) {
      return std::to_string(count) + tr(" ", "个") + item_name(items::candy);
    };
    const auto short_of_space = [](const std::string& english, const std::string& chinese) {
      return line("But because of deficient space,||\r\n" + english,
                  "可是口袋装不下了，||\r\n" + chinese);
    };
    std::vector report{
        line("You got " + candies(prizes) + ".", "你得到了" + candies(prizes) + "。")};
    if (stored == 0) {
      report.push_back(short_of_space("You got nothing.", "你什么也没拿到。"));
    } else if (stored < prizes) {
      report.push_back(short_of_space("You only got " + candies(stored) + ".",
                                      "你只拿到了" + candies(stored) + "。"));
    }
    go_on_with(report);
  }

  // Leaves the script waiting at its cue: from here the strike alarm repeats until no prizes are
  // left, and calm ends the puzzle.
  void give_rainbows() {
    mm_stop(mus_unsodded);
    puzzle_start();
    raise_spikes();
    alarm[strike] = 10;
  }

  void drop_rainbow() {
    // For a trio, counted from give_rainbows, drops come at frames 10, 25 and 40; the strike at 55
    // finds none left, and calm follows at 85.
    if (prizes == 0) {
      alarm[calm] = 30;
      return;
    }
    --prizes;
    create<obj_slot_rainbow>(walker().position());
    alarm[strike] = 15;
  }

  std::array<int, 3> reels{};  // a Symbol each
  int change_cnt = 0;          // re-rolls so far in this spin
  int prizes = 0;              // still to hand out: one for a pair, three for a trio
};

}  // namespace

void build_unsodded_slot_machine() {
  create<TownRoom>().lay_out(spr_room_unsodded_slot_machine, map_unsodded_slot_machine,
                             {{Room::unsodded_room_2, {45, 260}}});
  create<obj_slot_machine>(300, 180);
  open_room();
}
