/*
 * Shows the sentences one at a time through two alarms that hand over to each other. One writes a
 * sentence; the other removes it when its reading time is up and arms the first for the next
 * frame. The index of the next sentence is the only progress kept.
 */
#include "encounters/fume/narration.h"

#include <array>

#include "battle/director.h"
#include "core/core.h"
#include "core/typewriter.h"

namespace {

// clang-format off
constexpr std::array<Bilingual, 4> sentence_list = {{
    {"The lamps end here.||\r\nThe path does not.|.|.",
     "灯，|||到这里就没有了。||||||\r\n路却还在往前||…||…"},
    {"Spores fall like slow snow.|\r\nNothing else moves.|.|.",
     "孢子落下来，|||像一场慢雪。||||||\r\n别的什么都不动||…||…"},
    {"Someone has waited so long|\r\nthat he began to melt.|.|.",
     "有谁在这里等了太久，||||||\r\n久得开始融化||…||…"},
    {"He does not look at you.||\r\nHe looks at your MERCY.",
     "他没有看你。||||||\r\n他在看你的||||“仁慈”。"},
}};
// clang-format on

}  // namespace

void obj_fume_shroom_tip::on_create() {
  dialog_resume(700);
  alarm[tell] = 1;
}

void obj_fume_shroom_tip::on_alarm(int which) {
  if (which == tell) return tell_next();
  destroy_all<menu_text>();
  alarm[tell] = 1;
}

void obj_fume_shroom_tip::tell_next() {
  gs().whoseTurn = WhoseTurn::dialog_nk;
  // Tested before the list is read, so the fifth call, after four sentences, ends the object.
  if (sentence_cnt == sentence_list.size()) return destroy();

  const std::string text = tr(sentence_list[sentence_cnt++]);
  set_menu_text(text, by_language(70, 100), 260).slow = true;
  alarm[clear] = auto_advance_time(text, 45);
}
