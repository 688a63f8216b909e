/*
 * Builds the battle's dialog as two tables of numbered rows, each a list of spoken lines and cues,
 * and supplies a line of text for most turns. peashooter_script picks the table by the turn
 * number, and the attempt changes single lines in rows 0 and 15. The cue he_attacks() hands over
 * to an attack; where more entries follow it in a row, the attack has to resume the dialog at a
 * mark. open_peashooter_script sets up the state for the attempt before it starts the talk, and
 * its entry numbers must stay in step with the tables.
 */
#include "encounters/peashooter/script.h"

#include "battle/battle.h"
#include "encounters/peashooter/cues.h"
#include "encounters/peashooter/peashooter.h"

using enum obj_peashooter_battle_head::Face;
using namespace peashooter_cues;

namespace {

// Counted from zero, three lines stand before challenge(), and a second try skips them. Adding or
// removing an entry above it in row 0 shifts this number.
constexpr int challenge_entry = 3;   // of row 0
// Entries 0 to 7 are the blackout, the speeches and a dodge, so 8 is last_stand(). An attempt that
// begins here passes over all of them, the blackout included.
constexpr int last_stand_entry = 8;  // of row 8

// clang-format off
Speech challenge(Attempt attempt) {
  // A returning player hears this without the three lines before it, so it has to work as the
  // opening line.
  if (attempt == Attempt::again) {
    return line(wry, "From the top, then.| Ready?",
                "那就从头再数。|\n准备好了？");
  }
  return line(glaring, "You don't get those.",
              "这四盏，\n你休想。", 20);
}

// Row 2 speaks this, and so does row 15 by way of rule_recalled, so a new wording has to suit both
// places.
Speech rule_of_the_watch() {
  return line(wry, "A watchman needn't win.| He only has to last until morning.",
              "守夜的不用赢。|\n撑到天亮就行。");
}

/// A player who starts in the second phase may never have heard the rule that he harks back to.
Speech rule_recalled(Attempt attempt) {
  if (attempt == Attempt::from_second_phase) return rule_of_the_watch();
  return line(wry, "Until morning, I said.| I never did check when that is.",
              "我说撑到天亮。|\n可我从来没查过，\n天到底几点亮。");
}

// Rows 0 to 7. Rows 1 to 6 finish on he_attacks(), and turns 4 to 6, for instance, close with
// end_turn. In row 7 he goes on talking after the attack, so whole_pod resumes the dialog at
// empty_pod instead; the two dodges must then come before he_is_struck, which closes the row. The
// Chinese text carries its own line breaks, while the English is written without any.
Script first_phase(Attempt attempt) {
  return {
    {0, {
      line(eyes_closed, "Four thousand, three hundred and eighty nights on this roof.",
           "这个屋顶，\n我守了\n四千三百八十夜。"),
      line(eyes_closed, "Each begins the same.| I fill my pipe, and I count the lamps.",
           "每一夜都一样：|\n装好吹管，\n数一遍灯。"),
      line(eyes_closed, "Tonight it didn't take long.| Four.| All of them behind me.",
           "今晚数得很快。|\n只剩四盏，|\n都在我身后。"),
      challenge(attempt),
      he_attacks(),
      line(wry, "Still there.| Pity.| That volley usually saves me a report.",
           "还站着。|可惜。|\n平时打完这一轮，\n报告都不用写。"),
      your_turn(),
    }},
    {1, {
      line(eyes_closed, "One.| You lift your elbow before you swing.",
           "第一下。|\n你出手之前，\n胳膊肘会先抬。"),
      line(surprised, "Did nobody down there get the chance to tell you?",
           "下面那么多人，\n没一个来得及\n告诉你？"),
      he_attacks(),
    }},
    {2, {
      line(watchful, "Two.| You'll have noticed that a pea doesn't hurt much.",
           "第二下。|\n你该发现了，\n一颗豌豆不怎么疼。"),
      line(eyes_closed, "Nor does a raindrop.| Ask the gutters how that ends.",
           "一滴雨也不疼。|\n你去问问檐下的石头。"),
      rule_of_the_watch(),
      he_attacks(),
    }},
    {3, {
      line(eyes_closed, "Three.| The Sunflower used to shout the dawn up at me.",
           "第三下。|\n以前天一亮，\n向日葵就冲楼上喊。"),
      line(looking_aside, "\"You may go to bed now!\"| As if she'd arranged it herself.",
           "“准你去睡了！”|\n好像太阳\n是她安排的。"),
      he_attacks(),
    }},
    {4, {
      line(eyes_closed, "Four.| There's an older page in my log, in my own hand.",
           "第四下。|\n值夜簿里有张旧页，\n是我的笔迹。"),
      line(eyes_closed, "It says a small zombie came through, and hurt nobody.",
           "上面写着：\n一只小僵尸路过，\n谁也没伤害。"),
      line(glaring, "I don't remember writing it.| I think you do.",
           "我不记得写过。|\n可我看，你记得。"),
      he_attacks(),
    }},
    {5, {
      line(eyes_closed, "Five.| You could put that down, you know.",
           "第五下。|\n那东西，\n其实是可以放下的。"),
      line(wry, "No?| I have to ask.| It's on the form.",
           "不放？|\n我总得问一句。|\n表格上有这一栏。"),
      he_attacks(),
    }},
    {6, {
      line(watchful, "Six.| I heard the Cactus from up here.| She took a long time.",
           "第六下。|\n仙人掌的声音，\n这儿也听得见。|\n她撑了很久。"),
      line(angry, "And I stayed at my post, and I COUNTED.",
           "而我守着岗位，\n一下一下地数！"),
      he_attacks(),
    }},
    {7, {
      line(wry, "Seven.| That's usually my tea break.",
           "第七下。|\n平时这会儿，\n我该喝茶了。"),
      line(wry, "So let's empty the whole pod and be done.",
           "那就把整个豆荚\n一次倒空吧。"),
      he_attacks(),
      line(spent, "Hah...| That was all of them.| Give me a moment to re-count.",
           "呼……|全打光了。|\n等一下，\n让我重新点个数。"),
      he_dodges(),
      line(glaring, "Eight.| That was out of tur-",
           "第八下。|\n还没轮到你——", 5),
      he_dodges(),
      line(spent, "Nine.| Wait, I can't keep-",
           "第九下。|\n等等，我跟不——", 5),
      he_is_struck("#th"),
    }},
  };
}

// Rows 8 to 17. Rows 12 and 14 hold nothing but the attack, and too_fast and brothers_barrage
// match that by finishing with end_turn. Rows 13 and 15 open with the attack and talk afterwards,
// so unseen and brothers_farewell resume at after_wordless. An entry added behind a closing
// he_attacks() therefore needs a change at the end of the attack too. The attempt matters in row
// 15 alone.
Script second_phase(Attempt attempt) {
  return {
    {8, {
      blackout(),
      line(glaring, ".|.|.|Ten.",
           "…|…|第十下。"),
      line(glaring, "So that's what it's like.| I always wondered what they felt.",
           "原来是这种感觉。|\n我一直想知道，\n他们当时疼不疼。"),
      line(spent, "There were four of us in this pod.| Three went to the war.",
           "这个豆荚里\n本来有四个。|\n三个上了战场。"),
      line(spent, "Somebody had to mind the roof.| We drew straws, and I-",
           "总得有人看屋顶。|\n我们抽了签，我——"),
      he_dodges(),
      line(glaring, "I am not finished.",
           "我还没说完。"),
      line(spent, "Twelve years I've gone over every leaf of them.| I have them by heart.",
           "十二年了，\n他们的每片叶子，|\n我都背得下来。"),
      last_stand(),
    }},
    {9, {
      line(eyes_closed, "A vine in a mask once taught me this.| IMITATE, it's called.",
           "这招是一根\n戴面具的藤教的。|\n叫作“模仿”。"),
      line(eyes_closed, "Miss someone exactly enough, and they stand up.",
           "只要想念得分毫不差，\n那个人就会站起来。"),
      line(wry, "It isn't her, of course.| She'd have said something by now.",
           "当然，那不是她。|\n是她的话，\n早就开口训人了。"),
      line(watchful, "But it burns the same.",
           "不过烫起来，\n是一样的。"),
      he_attacks(),
    }},
    {10, {
      he_attacks(),
      line(glaring, "Gone.| I lost the shape of one petal, and she went.",
           "没了。|\n我只记错一片花瓣，\n她就散了。"),
      line(wry, "No matter.| I've watched this whole town for years.",
           "不要紧。|\n整座镇子，\n我看了这么多年。"),
      your_turn(),
    }},
    {11, {
      line(eyes_closed, "Saturdays in Unsodded.| The bowling, the bells, the mallets.",
           "荒土镇的星期六。|\n保龄球，铃铛，木槌。"),
      line(wry, "I never got the night off.| You have a go for me.",
           "我一次也没轮上休假。|\n你替我玩一把。"),
      he_attacks(),
    }},
    {12, {he_attacks()}},
    {13, {
      he_attacks(),
      he_dodges(),
      line(eyes_closed, "I've been saving three.| I didn't want them to see me like this.",
           "还有三个，\n我一直没舍得用。|\n不想让他们\n看见我这副样子。"),
      line(wry, "Up you get, boys.| It's your watch.",
           "起来吧，哥哥们。|\n该你们值夜了。"),
      brothers_come(),
      your_turn(),
    }},
    {14, {he_attacks()}},
    {15, {
      he_attacks(),
      brothers_leave(),
      line(eyes_closed, "Two, three, four.| For a minute there, the count came out right.",
           "二，三，四。|\n刚才那一小会儿，\n人数总算对上了。"),
      rule_recalled(attempt),
      line(spent, "But nobody's left to call the dawn...| is there?",
           "可是，已经没有人\n来喊天亮了……|\n对吧。"),
      line(glaring, "Then I'm done lasting.",
           "那我就不撑了。"),
      line(glaring, "There's one plant I haven't copied.| I never liked him much.",
           "还有一株我没模仿过。|\n我一向不太喜欢他。"),
      your_turn(),
    }},
    {16, {
      line(spent, "Every night I stood up here, there was one of me.",
           "在这里站过的每一夜，\n都有一个我。"),
      line(glaring, "Four thousand, three hundred and eighty.| ALL HANDS TO THE ROOF.",
           "四千三百八十个。|\n全体，上屋顶！"),
      he_attacks(),
      line(eyes_closed, "That last pea was the one I was made of.",
           "最后那一颗，\n是我自己的那颗。"),
      line(grieving, "And it left you a hundredth.| Twelve years of sums, and I'm out by that.",
           "还给你剩了\n百分之一。|\n算了十二年，\n就差这么一点。"),
      line(eyes_closed, "Well.| Somebody should write it down.",
           "算了。|\n总得有人记一笔。"),
      line(eyes_closed, "\"Clear night.| Light wind.| One visitor.\"",
           "“夜，晴。|微风。|\n来客一名。”"),
      he_is_struck("#thh"),
    }},
    {17, {
      line(eyes_closed, "Oh.| Is that my relief on the stairs?| Three of them...",
           "啊。|楼梯上，\n是来换班的吗？|\n来了三个……"),
      line(eyes_closed, "You're late, boys.| Nothing...| to report.",
           "你们迟到了。|\n今夜……|平安无事。", 20),
      he_dies(),
    }},
  };
}
// clang-format on

}  // namespace

// The turn is read at the moment of the call, and the table is built afresh with the attempt's
// lines already in it. For the second table, gs().turn must have reached first_serious_turn
// beforehand.
Script peashooter_script(Attempt attempt) {
  return gs().turn < first_serious_turn ? first_phase(attempt) : second_phase(attempt);
}

void open_peashooter_script(Attempt attempt) {
  constexpr int delay = 40;
  switch (attempt) {
    case Attempt::first: return dialog_resume(delay);
    case Attempt::again: return dialog_resume_at(challenge_entry, delay);
    case Attempt::from_second_phase:
      peashooter().frame = spent;
      // Set before the dialog resumes: peashooter_script goes by this number, and the entry used
      // below belongs to row 8, which the first table lacks.
      gs().turn = first_serious_turn;
      return dialog_resume_at(last_stand_entry, delay);
  }
}

// Turns without a case, such as -1, 7 and 16, give an empty string. Breaks are written here as
// carriage return and line feed, where the speeches use a line feed alone.
std::string peashooter_flavour_line() {
  // clang-format off
  switch (static_cast<int>(gs().turn)) {
    case 0: return tr("The bright moonlight washed away\r\nyour sins,| the final battle\r\nbegan on the roof.",
                      "皎洁的月光洗去了你的罪孽，|\r\n最后的战斗在屋顶打响。");
    case 1: return tr("No matter,|he will expose his\r\nweakness.", "没关系，|他迟早会露出破绽。");
    case 2: return tr("The smell of peas is floating\r\nin the air.", "空气中飘着豌豆的气味。");
    case 3: return tr("Don't be disturbed by his words.|\r\nKeep attacking.",
                      "别被他的话扰乱心神。|\r\n继续攻击。");
    case 4: return tr("Just pretend we've never done\r\nthat before,|shall we?",
                      "就当我们从没做过那些事，|\r\n好吗？");
    case 5: return tr("He's just doing useless work.||\r\nWe never give up.",
                      "他只是在白费力气。||\r\n我们从不放弃。");
    case 6: return tr("Be vigilant.", "保持警惕。");
    case 8: return tr("The raging fire surrounds you.", "熊熊烈火将你包围。");
    case 9: return tr("Just an empty ghost,|\r\nDon't be scared to death by it.",
                      "不过是个空洞的幻影，|\r\n可别被它吓死了。");
    case 10: return tr("Smells like burnt peas.", "闻起来像烧焦的豌豆。");
    // Turn 11 has no text of its own and shares that of turn 12.
    case 11:
    case 12: return tr("End this stupid game!", "结束这场愚蠢的游戏！");
    case 13: return tr("War dead a dozen years ago.", "十二年前的战死者。");
    case 14: return tr("But just war dead forever.", "但也永远只是战死者了。");
    case 15: return tr("Time to determine the winner.", "是时候分出胜负了。");
    default: return {};
  }
  // clang-format on
}
