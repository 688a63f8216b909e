/*
 * Holds Marigold's dialogue as rows of spoken lines and cues, with the functions that the cues
 * run. The entrance goes from silhouette to full light through two such functions and then leaves
 * for the next room. In the battle a row speaks, where it has lines, and then hands over to the
 * attack; the last row goes on after it to the farewell. The flavour lines are a separate table,
 * picked by turn, and have to be kept in step with the rows by hand.
 */
#include "encounters/marigold/script.h"

#include "audio/battle.h"
#include "audio/marigold.h"
#include "battle/battle.h"
#include "core/effects.h"
#include "encounters/marigold/marigold.h"

using enum obj_marigold_battle_head::Face;

namespace {

void lean_out_of_the_dark() {
  // A tint of 10 in each channel lifts her just off the pure black she was placed in. She stays
  // still, because `action` is not yet set.
  marigold().light({10, 10, 10});
  director().visible = true;  // she goes straight on, so the bubble must not flicker
}

void step_into_the_light() {
  create<black5>(320, 240);
  mm_play(snd_new);
  // Changes her voice too: the lines before this cue use snd_marigold_say1 and those after it
  // snd_marigold_say2.
  marigold().reveal();
}

void take_a_bow() {
  create<black6>(320, 240);
  // Comes before the star sound, which it would otherwise cut off.
  mm_stop_all();
  mm_play(snd_star);
  // The growth has no end of its own and goes on behind the exit below.
  marigold().swell();
  gs().death_ending = nullptr;  // cur_room goes on naming her stage, and no later death is hers
  exit_to_after_battle(120);
}

}  // namespace

// The first line is spoken before the first cue, while she is still wholly black.
Script marigold_entrance_script() {
  // clang-format off
  return {
    {0, {
      line(poised, "Ladies and gentlemen!| Weeds and worms!| Kindly take your seats.",
           "女士们，先生们！|\n杂草们，蚯蚓们！|\n请各位就座。"),
      cue("#a", 1, lean_out_of_the_dark),
      line(poised, "...Any seat.| Four hundred of them are free.",
           "……随便坐。|\n四百个位子\n都空着呢。"),
      line(poised, "Nine summers, and one ticket sold.| To a zombie.",
           "九个夏天，\n只卖出一张票。|\n还是卖给僵尸的。"),
      line(lonely, "No, don't get up.| Please.| I have rehearsed for so long.",
           "不，别起身。|\n求你了。|\n我排练了好久好久。"),
      cue("#g", 30, step_into_the_light),
      line(winking, "I am MARIGOLD!| And the doors,| my darling,| are locked!",
           "我就是万寿菊！|\n至于大门嘛，|\n亲爱的，|锁上啦！", 45),
      waiting_cue("#i", go_to_next_room),
    }},
  };
  // clang-format on
}

// The rows run one ahead of the menu's turn: the flavour line and soul_colors give cyan at turn 2,
// and the cyan lines stand in row 3. Moving an act means changing all three together. Row 8 quotes
// three shots and thirty seconds, which are shots_left_ and timer in basketball.h, so a change
// there needs new words here in both languages.
Script marigold_script() {
  // One cue shared by all ten rows. It puts the winking face back for the attack, whatever face
  // the last line used. In row 9 it is not the end: the curtain_call mark after it is where the
  // talk resumes.
  const Cue she_performs = enemy_turn_cue([] { marigold().frame = winking; });

  // clang-format off
  return {
    {0, {she_performs}},
    {1, {
      line(winking, "My first trick needs a volunteer.| Oh, look.| You.",
           "第一个魔术\n需要一位志愿者。|\n哎呀，|就你了。"),
      she_performs,
    }},
    {2, {
      line(laughing, "You stayed!| Nobody stays for the second trick!",
           "你居然没走！|\n从来没人看到\n第二个魔术！"),
      line(winking, "In which the lady saws the AUDIENCE in half.",
           "这个魔术叫：|\n大锯观众。"),
      she_performs,
    }},
    {3, {
      line(laughing, "Six colours up my sleeve,| and every one borrowed!",
           "我袖里藏着六种颜色，|\n全是借来的！"),
      line(winking, "Cyan first.| Left is right, darling.| Mind the poles.",
           "先来青色。|\n左就是右，亲爱的。|\n当心手杖。"),
      she_performs,
    }},
    {4, {
      line(winking, "Orange!| And the first rule of the stage:",
           "橙色！|\n舞台守则第一条："),
      line(laughing, "NEVER stop moving,| or you'll hear how quiet it is!",
           "千万别停下来，|\n不然就会听见\n台下有多安静！"),
      she_performs,
    }},
    {5, {
      line(winking, "Blue.| What goes up must come down.| Ask my career.",
           "蓝色。|\n有起必有落。|\n不信看看我的事业。"),
      she_performs,
    }},
    {6, {
      line(winking, "Purple.| My only review!| I'll read it to you letter by letter.",
           "紫色。|\n我唯一的一篇剧评！|\n我一个字一个字\n念给你听。"),
      she_performs,
    }},
    {7, {
      line(winking, "Green!| Meet my lovely assistants.",
           "绿色！|\n有请我可爱的助手们。"),
      line(laughing, "They laugh at all my jokes!| I wind them up myself!",
           "我讲什么他们都笑！|\n发条是我亲手上的！"),
      line(winking, "Stay in your seat,| and point that spear at the applause.",
           "坐着别动，|\n掌声从哪边来，\n矛就往哪边挡。"),
      she_performs,
    }},
    {8, {
      line(winking, "Yellow!| Fifteen balls, three shots each, thirty seconds.| Fire with Z!",
           "黄色！|十五个球，\n每个打三下，\n限时三十秒。|\n按Z开火！"),
      she_performs,
    }},
    {9, {
      line(laughing, "The finale!| Already?| No, no, it CAN'T be!",
           "压轴戏！|这么快？|\n不，不，这不可能！"),
      line(winking, "If the stage never stops turning,| the curtain can't fall.",
           "只要舞台转个不停，|\n幕布就落不下来。"),
      she_performs,
      mark(curtain_call),
      line(winking, "...And there you are.| Still in your seat.",
           "……你还在。|\n还坐在位子上。"),
      line(laughing, "Was that a clap?| Or did your hand fall off?",
           "刚才那是掌声吗？|\n还是你的手\n掉地上了？"),
      line(laughing, "I'll take it!| Oh,| I'll TAKE it!",
           "算！|都算！|\n我全当它是掌声！"),
      line(winking, "That was only Act One,| darling.| Keep your ticket.",
           "这才第一幕呢，|\n亲爱的。|\n票根可要收好。", 45),
      waiting_cue("#n", take_a_bow),
    }},
  };
  // clang-format on
}

std::string marigold_flavour_line() {
  // A line's place in the table is its turn, counted from 0.
  constexpr Bilingual lines[] = {
      {"This is the finale.", "终幕开演了。"},
      {"What happened?", "发生了什么？"},
      {"Cyan pole jumped up...", "青色的手杖一跃而起……"},
      {"Orange football moved quickly...", "橙色的橄榄球疾驰而过……"},
      {"Blue pogo was tough and\r\npowerful...", "蓝色的弹跳杆坚韧有力……"},
      {"Purple character was\r\nreorganized...", "紫色的文字重新排列……"},
      {"Green clown sparkled...", "绿色的小丑闪闪发光……"},
      {"Yellow basketball fell...", "黄色的篮球从天而降……"},
      {"Stay your determination...", "守住你的决心……"},
  };
  // Nine entries give the range 0 to 8, so turn 12 would show entry 8. The explicit int gives
  // clamp a single type, since its arguments differ.
  return tr(lines[std::clamp<int>(gs().turn, 0, std::ssize(lines) - 1)]);
}
