/*
 * Holds the words of the last scene as three lists, which the head plays in order. The offer
 * becomes the sentence list when the head is created, and one of the replies is added to its end
 * once the player has answered. A line pairs a face with the words in English and Chinese; a cue
 * calls a method of the head in place of speech. The lists steer the scene as well, since the
 * choice and both closes start from their last entries.
 */
#include "world/ending/raded.h"

using Raded = obj_raded_battle_head;

// clang-format off
std::vector<Raded::Entry> Raded::offer() {
  // The talk is to Imp until Raded turns to the one behind the glass, whom the choice then
  // addresses. No text takes more than three rows in either language. The ask cue has to stay
  // last, because the reply is appended behind it.
  return {
    line(clinical, "Subject is upright.|\r\nSubject is entirely alone.||\r\nGood evening, Imp.",
         "样本，直立。|\r\n样本，孑然一身。||\r\n晚上好，小鬼。"),
    line(delighted, "Congratulations!| Every leaf, every\r\nstalk, every seedling.| Not one\r\n"
                    "left over for a control group.",
         "恭喜！|每片叶，每根茎，每株苗，|\r\n杀得连个对照组都没给我留。"),
    line(delighted, "And with their souls you split\r\nthe Wall like a seed coat.|\r\n"
                    "Lovely, clean work.",
         "你还用他们的灵魂，\r\n像剥种皮一样破开了高墙。|\r\n手法真是干净。"),
    line(clinical, "Dr. Raded.| You won't know me.|\r\nI have been dead for some time,\r\n"
                   "in the tank behind me.",
         "雷德博士。|你不会认得我。|\r\n我死了有些日子了，\r\n一直泡在后面那口缸里。"),
    line(delighted, "But each time your LOVE went up,|\r\nsomething in there twitched.",
         "可你的 LOVE 每涨一级，|\r\n缸里就有什么抽动一下。"),
    line(delighted, "And all that determination!|\r\nIt soaked down through the soil\r\n"
                    "like warm spring rain.",
         "还有那么多的决心！|\r\n顺着泥土一路渗下来，\r\n像一场温热的春雨。"),
    line(ravenous, "I drank it to the last drop.||\r\nAnd I came up again.",
         "我一滴不剩，全喝了。||\r\n然后，我又发芽了。"),
    line(clinical, "My colleague Duro did not.|\r\nThere was only enough for one,|\r\n"
                   "and I have the longer root.",
         "我的同事杜罗就没醒过来。|\r\n雨水只够一个人喝，|\r\n而我的根比较长。"),
    line(delighted, "Dead for good, poor Duro,|\r\nand I owe it all to you.|\r\n"
                    "Do stop me if I gush.",
         "可怜的杜罗，这回死透了。|\r\n这一切全是托你的福。|\r\n抱歉，我有些失态。"),
    line(clinical, "One defect remains.| Under this\r\ncoat there is nothing but roots.||\r\n"
                   "I still need a body.",
         "只剩一处缺陷。|\r\n这件大褂底下，除了根须空无一物。||\r\n我还需要一具身体。"),
    line(clinical, "No, not you, Imp.| Hold still.||\r\nI am addressing the one behind\r\n"
                   "the glass,| with the fingers.",
         "不，没问你，小鬼。|别乱动。||\r\n我问的是玻璃后面那位，|\r\n长着手指的那位。"),
    line(delighted, "I propose a simple graft!| I kill\r\nthis little zombie of yours,|\r\n"
                    "and scrape you out of it.",
         "我提议做个简单的嫁接！|\r\n我杀掉你这只小僵尸，|\r\n再把你从里面刮干净。"),
    line(clinical, "Then I move in.| You had finished\r\nwith it, surely.| There is\r\n"
                   "nobody left to use it on.",
         "然后，我住进去。|\r\n反正你也用完了吧？|\r\n外面已经没有谁可杀了。"),
    line(clinical, "Bed after bed, row after row,|\r\nand not one leaf skipped.||\r\n"
                   "I do admire that determination.",
         "一畦接一畦，一垄接一垄，|\r\n连一片叶子都没漏下。||\r\n这份决心，我由衷钦佩。"),
    cue(&Raded::ask),
  };
}

std::vector<Raded::Entry> Raded::reply_to_agreement() {
  // The operate cue hides Raded, brings the slash and sets the end 100 frames off; without it
  // nothing would end the game.
  return {
    line(delighted, "Splendid.| So few donors\r\nare this reasonable.",
         "好极了。|\r\n这么通情达理的供体可不多见。"),
    line(ravenous, "Welcome to the practice, partner.||\r\nYou may feel a slight pinch.",
         "合作愉快，搭档。||\r\n可能会有一点点疼。"),
    cue(&Raded::operate),
  };
}

std::vector<Raded::Entry> Raded::reply_to_refusal() {
  // The last cue starts the rumbling, and the lunge that follows sets the end.
  return {
    line(delighted, "No?| After all that,|\r\nTHIS is where you draw the line?",
         "不？|都做到这一步了，|\r\n你倒在这里讲起底线来了？"),
    line(delighted, "Well.|.|.|| Hm.",
         "这个嘛……||嗯。"),
    line(ravenous, "Y|o|u| c|h|o|s|e| y|o|u|r| f|a|t|e|.",
         "这|下|场|是|你|自|己|选|的|。"),
    cue(&Raded::call_the_voduza),
  };
}
// clang-format on
