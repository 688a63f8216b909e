/*
 * Builds the Sunflower's dialogue as numbered rows of spoken lines and cues, and picks the box
 * text for the current turn. Rows 1 to 8 bear the same numbers by which start_turn chooses an
 * attack. Rows 2 to 6 stop at she_attacks and leave the rest to that attack. Rows 1, 7 and 8 go on
 * behind it from a mark, which the attack or the blue turner names in dialog_resume_at.
 */
#include "encounters/sunflower/script.h"

#include "audio/sunflower.h"
#include "battle/battle.h"
#include "encounters/sunflower/blue_turner.h"
#include "encounters/sunflower/sunflower.h"

using enum obj_sunflower_battle_head::Face;

namespace {

// Handed to both turn cues to put back the proud face, whatever face the lines before had called
// for.
void compose_herself() { sunflower().frame = proud; }

// Row 1 has this behind the planted mark, after the blue turner's finish() has stopped the old
// theme; called earlier, it would start the new track over the old. Setting action also starts the
// head's timer, on which the sway of head and stem depends.
void begin_in_earnest() {
  sunflower().action = true;
  start_track(mus_sunflower_ne_battle);
}

// Used by last_words_row alone, as its closing cue.
void wilt() {
  win_battle(sunflower());
  sunflower().death = true;
  exit_to_after_battle(50);
}

}  // namespace

// Row 1 shows the longest path: three lines, the cue that creates the blue turner, the attack, a
// jump to planted when finish() resumes, one more line, then begin_in_earnest and your turn. Marks
// have to stay behind she_attacks, since resuming at one placed ahead of it would run into the
// attack again.
Script sunflower_script() {
  const Cue she_attacks = enemy_turn_cue(compose_herself);
  // Closes rows 0, 1, 7 and 8, the ones that do not leave their ending to an attack; the last
  // words end in wilt instead.
  const Cue your_turn = my_turn_cue(compose_herself);

  // clang-format off
  return {
    // Only the first Flirt leads here.
    {0, {
      line(blushing, "W-what?!| You can't just SAY that to a flower!",
           "什、什么？！|\n这种话怎么能\n随便对花说！"),
      line(looking_away, "I turn my head for the sun.| Only the sun.| That's the rule.",
           "我只为太阳转头。|\n只为太阳。|\n这是规矩。"),
      line(flustered, "And I am NOT blushing.| It's sunburn!",
           "还有，我才没脸红。|\n这是晒的！"),
      line(proud, "Ahem.| I am Head of Daylight for this entire lawn.",
           "咳咳。|\n整片草坪的日照\n都归本小姐管。"),
      line(proud, "So stand up straight and be caught properly.",
           "所以给我站直了，\n规规矩矩地被逮住。"),
      your_turn,
    }},
    {1, {
      line(proud, "Halt!| Nobody shuffles across my lawn without a permit.",
           "站住！|\n没有通行证，\n谁也别想踩我的草坪。"),
      line(stern, "And look at you, drifting about.| No roots at all!",
           "瞧瞧你，飘来飘去的。|\n一条根都没有！"),
      line(proud, "Hold still.| I'll teach you to keep your feet on the ground.",
           "别动。|\n我来教教你\n什么叫脚踏实地。"),
      cue("#b", 1, [] { create<obj_blue_turner>(); }),
      she_attacks,
      mark(planted),
      line(gentle, "There.| Planted.| You may press UP to hop, but do come back down.",
           "好，|种下去了。|\n准你按上键蹦一蹦，\n记得落回来。"),
      cue("#a", 1, begin_in_earnest),
      your_turn,
    }},
    {2, {
      line(proud, "Lesson one:| the sun rises when I say so.",
           "第一课：|\n我说日出，才算日出。"),
      she_attacks,
    }},
    {3, {
      line(stern, "Not so much hopping!| You're flattening the clover.",
           "少蹦两下！|\n三叶草都让你踩扁了。"),
      she_attacks,
    }},
    {4, {
      line(proud, "Now, the garden tour.| Keep to the path.| The path will be moving.",
           "现在参观花园。|\n请勿离开小路。|\n小路自己会走。"),
      she_attacks,
    }},
    {5, {
      line(peeved, "Still standing?| Fine.| Let's see how you like high noon.",
           "还站得住？|行。|\n那就尝尝正午的滋味。"),
      she_attacks,
    }},
    {6, {
      line(peeved, "Do you know how long it takes to grow ONE of those?",
           "你知道攒一颗阳光\n要花多久吗？"),
      line(peeved, "A whole morning.| And you just step over them.",
           "整整一个早上。|\n你倒好，抬腿就跨。"),
      line(shouting, "THAT WAS MY ENTIRE SUMMER!",
           "那可是我\n一整个夏天啊！"),
      she_attacks,
    }},
    {7, {
      line(gentle, "No, no.| Deep breath.| A lady does not shout.| She focuses.",
           "不行不行，|深呼吸。|\n淑女不发火。|\n淑女只聚光。"),
      she_attacks,
      mark(dazzled),
      line(proud, "Ha!| Dazzled?| And I've saved the best for last.",
           "哈！|晃眼吧？|\n好戏还在后头呢。"),
      your_turn,
    }},
    {8, {
      line(flustered, "I'm not running out!| Who said I was running out?",
           "我才没用光呢！|\n谁说我快用光了？"),
      line(proud, "Behold:| every last drop of daylight I own!",
           "看好了：|\n这是我压箱底的\n每一滴阳光！"),
      she_attacks,
      mark(spent),
      line(flustered, "Hah...| hah...| That was...| all of it.",
           "呼……|呼……|\n真的……|一滴不剩了。"),
      line(proud, "I hereby declare you caught.| And released.| On my own authority.",
           "现在我宣布：\n你被逮住了。|\n然后被释放了。|\n我批准的。"),
      line(gentle, "Go on, then.| It's getting dark.| Mind the clover.",
           "走吧。|天快黑了。|\n当心三叶草。"),
      your_turn,
    }},
    {last_words_row, {
      line(pained, "Oh...| But I was going to let you go...",
           "啊……|\n我明明都要\n放你走了……"),
      line(looking_away, "Who will tell the lawn when it's morning?",
           "以后谁来告诉草坪，\n天亮了呢？"),
      line(gentle, "Turn me to the east...| would you...?",
           "把我……|转向东边……|\n好吗……", 20),
      waiting_cue("#d", wilt),
    }},
  };
  // clang-format on
}

// The tests take turns up to 0, exactly 1, and 8 or more, so the last line is left with what lies
// between, turns 2 to 7.
std::string sunflower_flavour_line() {
  if (gs().turn <= 0) return tr("Sunflower blocked the way!", "向日葵挡住了去路！");
  if (gs().turn == 1) return tr("Battle began!", "战斗开始了！");
  if (gs().turn >= 8) return tr("Sunflower is sparing you...", "向日葵打算放你一马……");
  return tr("Sunflower is getting ready\r\nfor the next attack...", "向日葵正在酝酿下一轮攻势……");
}
