/*
 * Holds the fixed data of the items and the phone contacts, and answers lookups by number. A
 * number is simply a row's position in its table, and row 0 of each is the dash of an empty slot.
 * The player's record keeps item numbers, so inserting or reordering rows would turn the items of
 * existing saves into others. Each lookup uses at(), which throws std::out_of_range for a number
 * outside the table; a negative one becomes a huge index and throws as well.
 */
#include <array>

#include "core/items.h"
#include "core/language.h"

namespace {

// One row of the table. The meaning of effect depends on the kind of item: HP for food, attack for
// weapons, defence for armour; the two foods that recover all HP have 99. No field records the
// kind, only the grouping of the rows does. The descriptions spell out their numbers themselves,
// so a new effect needs new texts too. The row count must equal item_count: a surplus row does not
// compile, and a missing one would be filled with null texts.
struct Item {
  Bilingual name;
  int effect;
  const char* chinese_info;
  const char* english_info = nullptr;  // many items speak Chinese in both games
};

// clang-format off
constexpr std::array<Item, item_count> item_table = {{
    {{"-", "-"}, 0, ""},

    // Food.
    {{"Bandage", "绷带"}, 10,
     "“绷带” - +10HP。||\r\n黏糊糊的……|\r\n硬着头皮也能吃？",
     "\"Bandage\" - +10HP.||\r\nSticky...|\r\nBarely eat it?"},
    {{"Candy", "糖果"}, 10,
     "“糖果” - +10HP。||\r\n甜得獠牙发酸！",
     "\"Candy\" - +10HP.||\r\nReally sweet!"},
    {{"Pickled Star Fruit", "腌杨桃"}, 12,
     "“腌杨桃” - +12HP。||\r\n五个角，|一个比一个酸。"},
    {{"Star Fruit Bread", "杨桃面包"}, 24,
     "“杨桃面包” - +24HP。||\r\n每切一片，|就多一颗星星。"},
    {{"Chocolate Pie", "巧克力派"}, 99,
     "“巧克力派” - 回满HP。||\r\n一半是巧克力，\r\n另一半是爱。",
     "\"Chocolate Pie\" - recover all HP.||\r\nMade from chocolate\r\nand full of love."},
    {{"Wall Nut", "墙果"}, 45,
     "“墙果” - +45HP。||\r\n带它去最远的地方吧，|\r\n拜托啦 QwQ",
     "\"Wall Nut\" - +45HP.||\r\nTake it to the farthest place,|\r\nplz QwQ."},
    {{"Nice Cream", "暖心冰糕"}, 15,
     "“暖心冰糕” - +15HP。||\r\n冰的是牙，|\r\n暖的是心。",
     "\"Nice Cream\" - +15HP.||\r\nWarm your heart,|\r\neven if it is ice."},
    {{"Plant Food Noodles", "花肥拌面"}, 80,
     "“花肥拌面” - +88HP。||\r\n向日葵亲手做的！",
     "\"Plant Food Noodles\" - +88HP.||\r\nMade by Sunflower!"},
    {{"Taco", "玉米卷"}, 20,
     "“玉米卷” - +20HP。||\r\n辣酱能借我用用吗？",
     "\"Taco\" - +20HP.||\r\nCan I borrow your hot sauce?"},
    {{"Grass", "草"}, 17,
     "“草” - +17HP。||\r\n草。",
     "\"Grass\" - +17HP.||\r\nGrass."},
    {{"Running Sugar", "跑跑糖"}, 11,
     "“跑跑糖” - +11HP。||\r\n剥开糖纸以后，|\r\n得先追上它。"},
    {{"Pea Pie", "豌豆派"}, 40,
     "“豌豆派” - +40HP。||\r\n整整四十颗豌豆。|\r\n有人数过两遍。"},
    {{"Cattail Spike", "香蒲穗"}, 4,
     "“香蒲穗” - +4HP。||\r\n看着像烤肠，|\r\n咬开满嘴绒毛。"},
    {{"Instant Noodles", "方便面"}, 90,
     "“方便面” - +90HP。||\r\n用沼泽水泡三分钟。|\r\n别问汤为什么是绿的。"},
    {{"Hot Dog", "热狗"}, 11,
     "“热狗” - +11HP。||\r\n安安静静的一根。|\r\n请珍惜这一点。"},
    {{"Noisy Hot Dog", "吵闹热狗"}, 11,
     "“吵闹热狗” - +11HP。||\r\n啊啊啊啊啊啊啊啊啊啊！！！！",
     "\"Noisy Hot Dog\" - +11HP。||\r\nAhhhhhhhhhhhhhhhhhhhhhh!!!!!!!!"},
    {{"Trash Food", "垃圾食品"}, 20,
     "“垃圾食品” - +20HP。||\r\n堆肥箱直供，|\r\n名副其实。"},
    {{"Mike Tea", "麦克奶茶"}, 28,
     "“麦克奶茶” - +28HP。||\r\n杯上写着“麦克”。|\r\n麦克一直没来取。"},
    {{"Magnetic Humburger", "磁力汉堡"}, 36,
     "“磁力汉堡” - +36HP。||\r\n两片面包同极相斥。",
     "\"Magnetic Humburger\" - +36HP.||\r\n两片面包同极相斥。"},
    {{"Cola", "可乐"}, 45,
     "“可乐” - +45HP。||\r\n喝下去，\r\n连嗝都是快乐的。",
     "\"Cola\" - +45HP.||\r\nYou can feel happy \r\nafter drinking it."},
    {{"Magnet?", "磁铁？"}, 60,
     "“磁铁？” - +60HP。||\r\n长得像磁铁的三明治。",
     "\"Magnet?\"- +60HP.||\r\nA sandwich looks like a magnet."},
    {{"Last Dream", "最后的梦"}, 99,
     "“最后的梦” - 回满HP，|\r\n并延长无敌时间。||\r\n不肯放弃，才结出这一颗。",
     "\"Last Dream\" - recover all HP,|and\r\nextend invincible time.||\r\n"
     "The final product of determination."},
    {{"Gallowick", "灯芯酥"}, 45,
     "“灯芯酥” - +45HP。||\r\n吃之前记得先吹灭。",
     "\"Gallowick\" - +45HP.||\r\nBlow it out before you bite."},

    // Weapons.
    {{"Pole", "长竿"}, 3,
     "“长竿” - +3攻击。||\r\n原先是给豆藤爬的。|\r\n豆藤还在找它。"},
    {{"Football Glove", "橄榄球手套"}, 5,
     "“橄榄球手套” - +5攻击。||\r\n大了三号，|\r\n挥拳时请抓紧。"},
    {{"Pogo", "弹跳杆"}, 10,
     "“弹跳杆” - +10攻击。||\r\n打出去一下，|\r\n弹回来两下。"},
    {{"Obsolete Newspaper", "过期报纸"}, 12,
     "“过期报纸” - +12攻击。||\r\nHP越低，|\r\n伤害越高。",
     "“过期报纸” - +12攻击。||\r\nThe lower HP,|\r\nthe higher damage."},
    {{"Jackbox", "惊吓盒"}, 15,
     "“惊吓盒” - +15攻击。||\r\n曲子快摇完了。|\r\n最好递给别人。"},
    {{"Basketball Hoop", "篮球框"}, 18,
     "“篮球框” - +18攻击。||\r\n半自动发射篮球。",
     "“篮球框” - +18攻击。||\r\nLaunch basketballs\r\nsemi-automatically."},
    {{"Duro's Shovel", "杜罗的铲子"}, 20,
     "“杜罗的铲子” - +20攻击。||\r\n木柄磨得发亮。|\r\n它从前只用来种花。"},
    {{"Shovel of Brodd", "布罗德之铲"}, 99,
     "“布罗德之铲” - +99攻击。||\r\n它挖过的地方，|\r\n再也没长出过东西。"},

    // Armour.
    {{"Sports Turban", "运动头巾"}, 3,
     "“运动头巾” - +3防御。||\r\n吸汗。|\r\n可惜你不出汗。"},
    {{"Football Helmet", "橄榄球头盔"}, 5,
     "“橄榄球头盔” - +5防御。||\r\n面罩的缝隙，|\r\n刚好露出一颗獠牙。"},
    {{"Party Hat", "派对帽"}, 10,
     "“派对帽” - +10防御。||\r\n上面有明显的\r\n踩踏痕迹。",
     "\"Party Hat\" - +10def.||\r\nThere are obvious traces \r\nof trampling."},
    {{"Reading Glasses", "老花镜"}, 12,
     "“老花镜” - +12防御，|\r\n并延长无敌时间。||\r\n无敌的象征。",
     "\"Reading Glasses\" - +12def,|and\r\nextend invincible time.||\r\n"
     "The symbol of invincibility."},
    {{"White Robe", "白袍"}, 15,
     "“白袍” - +15防御。||\r\n在沼泽里还能这么白，|\r\n有点可疑。"},
    {{"Factory Uniform", "工厂制服"}, 18,
     "“工厂制服” - +18防御。||\r\n口袋里有张考勤卡，|\r\n只打了上班那一格。"},
    {{"Duro's Pot", "杜罗的锅"}, 20,
     "“杜罗的锅” - +20防御。||\r\n扣在头上，|\r\n还闻得到南瓜汤。"},
    {{"Abs Defensive Pot", "绝对防御锅"}, 99,
     "“绝对防御锅” - +99防御。||\r\n什么都透不进来，|\r\n连求饶声也是。"},
    {{"Thorns Armor", "荆棘甲"}, 20,
     "“荆棘甲” - +20防御。||\r\n请务必分清正反面。"},

    {{"Twig", "小树枝"}, 0,
     "“小树枝”||\r\n路边捡的。|\r\n你觉得它很像一把剑。"},
}};
// clang-format on

constexpr std::array<const char*, phone_count> phone_name_list = {"-",        "灯笼草", "向日葵",
                                                                  "豌豆枪手", "仙人掌", "万寿菊"};

}  // namespace

// Names exist in both languages for every row, so unlike the descriptions they need no fallback.
std::string item_name(int item) { return tr(item_table.at(item).name); }

// The English text is used only if the game is in English and the row has one. Item 1, Bandage,
// has both and follows the language; item 3, Pickled Star Fruit, has no English text and gives the
// Chinese one in either game. The null test must stay, since a std::string cannot be built from a
// null pointer.
std::string item_info(int item) {
  const Item& entry = item_table.at(item);
  return gs().english && entry.english_info ? entry.english_info : entry.chinese_info;
}

// Returns the bare number; the caller has to know whether it stands for HP, attack or defence.
int item_effect(int item) { return item_table.at(item).effect; }

// Contacts have a single name each, so the language setting plays no part here. Number 1 gives the
// first real contact, after the dash at 0.
std::string phone_name(int phone) { return phone_name_list.at(phone); }
