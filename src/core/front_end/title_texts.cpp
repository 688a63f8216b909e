/*
 * Supplies the title's longer texts, each as an English and a Chinese version from which tr()
 * picks when the function is called. A text already on the screen therefore keeps its language
 * until its owner asks again. The key names are written out in several of these texts, so a change
 * of keys has to be made in each of them and in both languages.
 */
#include "core/front_end/title_texts.h"

#include "core/language.h"

std::string key_help() {
  return tr(
      "---Instruction---\r\n\t[Z or Enter] - Confirm\r\n\t[X or Shift] - Cancel\r\n"
      "\t[C or Ctrl] - Menu\r\n\t[F4] - Fullscreen\r\n\tHold [ESC] - Quit\r\n"
      "\tWhen HP is 0, you lose.",
      "---操作说明---\r\n\t[Z 或 Enter] - 确认\r\n\t[X 或 Shift] - 取消\r\n"
      "\t[C 或 Ctrl] - 菜单\r\n\t[F4] - 全屏\r\n\t长按 [ESC] - 退出\r\n"
      "\tHP 归零，你就输了。");
}

// Kept apart from the page below so that it can be shown by itself.
std::string return_hint() { return tr("(Press X or Shift to return)", "（按 X 或 Shift 返回）"); }

// The hint is the first line, and each line after it brings its own line break in front. The title
// asks for this text in every frame that it draws the page.
std::string about_text() {
  return return_hint() + tr("\r\nVersion number: v0.8.0"
                            "\r\nGrown by the Tuskmere gardeners"
                            "\r\nEngine: our own, on SDL2 and OpenAL Soft"
                            "\r\nFonts: Terminus, WenQuanYi, Unifont"
                            "\r\nInstruments: the FluidR3 soundfont"
                            "\r\nWith thanks to the games we grew up on",
                            "\r\n版本号：v0.8.2"
                            "\r\n制作：獠牙泽的园丁们"
                            "\r\n引擎：自制，基于 SDL2 与 OpenAL Soft"
                            "\r\n字体：Terminus、文泉驿、Unifont"
                            "\r\n乐器音色：FluidR3"
                            "\r\n感谢陪我们长大的那些游戏");
}

// The title computes the tomb's delay from this same string, so adding or removing characters,
// bars included, can also move the start of the new game.
std::string start_text() {
  return tr(
      "||||"
      "\r\n\tImp...||| Imp.|||"
      "\r\n\tThe marsh is warm, I know.|||"
      "\r\n\tBut the lamps are all lit,|"
      "\r\n\tand the gate is not locked.|||"
      "\r\n\tSome will call you a weed.||"
      "\r\n\tSome will call you worse.|||"
      "\r\n\tBe gentle with them,|| or not.|||"
      "\r\n\tNobody planted you,|"
      "\r\n\tso no one says how you grow.|||"
      "\r\n\tYour fate is in your own hands.||||"
      "\r\n\tNow,|| rise. ",
      // Where the English takes two lines the Chinese takes one: its wait allows one frame a
      // character while typing takes two, and the words must end before the new game begins.
      "||||"
      "\n小鬼……|||Imp。|||"
      "\n沼泽里很暖和，|我知道。|||"
      "\n可灯都亮了，|园门也没锁。|||"
      "\n有人会叫你杂草，||有人叫得更难听。|||"
      "\n对他们温柔点，||或者别。|||"
      "\n没人种下你，|也就没人管你怎么长。|||"
      "\n命运在你自己手里。||||"
      "\n现在，||起来吧。");
}

// Blank lines are made differently in the two versions: the English has a line with only a tab,
// the Chinese two line breaks in a row.
std::string older_start_text() {
  return tr(
      "||||"
      "\r\n\tUp you come, Imp.|||"
      "\r\n\tA few things before you wander off.|||"
      "\r\n\t"
      "\r\n\t[Z or Enter]| says yes.||"
      "\r\n\t[X or Shift]| says no, thanks.||"
      "\r\n\t[C or Ctrl]| turns out your pockets.||"
      "\r\n\tAt 0 HP,| you have lost.|||"
      "\r\n\t"
      "\r\n\tThe rest is not written anywhere.||"
      "\r\n\tYour fate is yours to carry,|"
      "\r\n\tso do try not to drop it.||||"
      "\r\n\tRun along now, little one. ",
      "||||起来啦，小鬼。|||"
      "\r\n乱跑之前，先听几句。|||\r\n"
      "\r\n[Z 或 Enter]| 是“好”。||"
      "\r\n[X 或 Shift]| 是“不了”。||"
      "\r\n[C 或 Ctrl]| 翻翻口袋。||"
      "\r\nHP 归零，|你就输了。|||\r\n"
      "\r\n别的事，哪儿都没写。||"
      "\r\n命运你自己拿着，|别弄掉了。||||"
      "\r\n去吧，小家伙。");
}
