/*
 * Holds the boss's last talk as three constant tables of spoken lines and stage cues, meant to be
 * gone through from the first entry to the last. last_offer runs up to the cue for the choice, and
 * each of the other two tables is the road behind one answer: the cry for help ends with the boss
 * breaking apart, giving in ends with the kill. An entry's place in its table is all that sets its
 * moment, so moving a cue moves it between the words around it.
 */
#include "encounters/zompot/finale_script.h"

// A line in the big box has two rows of 24 English or 11 Chinese characters. Over the caged soul
// the first row has 32 or 16, but the second must stop short of the cage, after 11 or 4.

namespace {

using enum Expression;
using enum Voice;
using enum FinaleCue;

constexpr FinaleLine say(Expression face, Voice voice, const char* english, const char* chinese) {
  return {face, voice, {english, chinese}};
}

}  // namespace

FinaleScript last_offer() {
  static constexpr FinaleEntry entries[] = {
      say(reeling, monster, "That total| is wrong.||\r\nSix is MORE than one!",
          "这账|不对。||\r\n六个怎么会输给一个！"),
      say(reeling, monster, "Fine, sprout. You win.||\r\nFair and square.",
          "好吧，小苗，你赢了。||\r\n赢得堂堂正正。"),
      say(reeling, monster, "I...| I only w-wanted|\r\nto g-grow s-some...",
          "我……|我只、只是想|\r\n长、长出点什么……"),
      reborn,
      say(grin, monster, "Sales talk!|| I'm all but a god.||\r\nI regrow.",
          "骗你的！||我可是半个神，|砍了还长。"),
      attack,
      attack,
      attack,
      attack,
      attack,
      attack,
      say(jeering, salesman, "Still expecting a delivery of\r\nhelp?|| Aww.",
          "还等着谁给你送救兵呢？||真可爱。"),
      say(hoarding, salesman, "All six souls are MY stock.||\r\nThey obey.",
          "六个灵魂都是我的存货，||全听我的。"),
      buttons,
      say(winking, salesman, "But for you, sprout: a choice.||\r\nToday only!",
          "不过小苗，||今日特惠，让你二选一！"),
      say(sweet, salesman, "Give in, and I'll show mercy.||\r\nPromise.",
          "乖乖认输，|我就饶了你。||我保证。"),
      say(deadly, monster, "Or cry for help, to no one,||\r\nand DIE.",
          "要么就喊救命，|白喊一场，||然后死。"),
      FinaleCue::choose,
  };
  // The span points at the table and owns nothing, so the table has to be static: a plain local
  // array would be gone before the caller could read it.
  return entries;
}

FinaleScript help_road() {
  static constexpr FinaleEntry entries[] = {
      say(smug, salesman, "Hear that?|| Me neither.||\r\nNot a single taker.",
          "听见了吗？||我也没听见。||\r\n一个搭理你的都没有。"),
      say(grin, monster, "Closing time, sprout.||\r\nHold still.",
          "打烊了，小苗。||\r\n站好，别动。"),
      false_kill,
      say(bewildered, monster, "What?|| Why won't it cut?||\r\nWho let my STEAM out?",
          "咦？||怎么砍不动了？||\r\n我的锅炉怎么熄火了？"),
      flee,
      say(afraid, monster, "You six!|| Where are you\r\noff to?|| I OWN you!",
          "你们六个！||要去哪儿？||\r\n你们可是我的！"),
      say(afraid, monster, "You're...| still mine?||\r\nDon't leave me empty...",
          "你们……|还听我的吧？||\r\n别让我又空下来……"),
      break_apart,
  };
  return entries;
}

FinaleScript submit_road() {
  static constexpr FinaleEntry entries[] = {
      say(smug, salesman, "An excellent choice!||\r\nI knew you had taste.",
          "选得好！||\r\n我就知道你识货。"),
      say(winking, salesman, "Now, do you recall my\r\none little house rule?",
          "那么，还记得我那条\r\n小规矩吗？"),
      say(deadly, monster, "What doesn't pay me||\r\ngets buried.", "没赚头的，||\r\n就埋掉。"),
      FinaleCue::kill,
  };
  return entries;
}
