// The one record of everything game-wide. A field that only one kind needs belongs to that kind.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/rooms.h"
#include "runtime/color.h"
#include "runtime/kind.h"

class enemy_record;

/// The top-level control state: it decides what takes keys, what moves and which texts stay. This
/// list makes both `WhoseTurn` and the names that the driver reads and writes.
#define TUSKMERE_WHOSE_TURNS(STATE)                                                  \
  STATE(none) /* speeches, fades and animations: no menu and no walker takes keys */ \
                                                                                     \
  /* A box text waits for the player. */                                             \
  STATE(dialog)    /* cancel completes it */                                         \
  STATE(dialog_nk) /* nothing hurries it */                                          \
                                                                                     \
  /* In battle. */                                                                   \
  STATE(me) /* the command menu */                                                   \
  STATE(name_fight)                                                                  \
  STATE(fight)                                                                       \
  STATE(name_act)                                                                    \
  STATE(act)                                                                         \
  STATE(item)                                                                        \
  STATE(mercy)                                                                       \
  STATE(enemy)                                                                       \
  STATE(omg_call) /* the soul moves while a typed text stays */                      \
  STATE(won)                                                                         \
                                                                                     \
  /* In the overworld. */                                                            \
  STATE(walking)                                                                     \
  STATE(puzzle)                                                                      \
  STATE(into_battle)                                                                 \
  STATE(bag)                                                                         \
  STATE(bag_item)                                                                    \
  STATE(bag_item_option)                                                             \
  STATE(bag_state)                                                                   \
  STATE(bag_phone)

/// The soul's colour mode; the list makes `Characteristic` and the driver's names.
#define TUSKMERE_CHARACTERISTICS(MODE) \
  MODE(red)                            \
  MODE(blue_down)                      \
  MODE(blue_up)                        \
  MODE(blue_left)                      \
  MODE(blue_right)                     \
  MODE(orange)                         \
  MODE(green)                          \
  MODE(yellow_up)                      \
  MODE(purple)                         \
  MODE(aqua)

#define STATE_VALUE(name) name,
enum class WhoseTurn { TUSKMERE_WHOSE_TURNS(STATE_VALUE) };
enum class Characteristic { TUSKMERE_CHARACTERISTICS(STATE_VALUE) };
#undef STATE_VALUE

inline constexpr int inventory_size = 9;
/// Item numbers, packed toward slot 0; 0 is an empty slot.
using Inventory = std::array<int, inventory_size>;

/// What the save file holds.
struct PlayerRecord {
  std::string name = "Imp";
  int lv = 0;
  int xp = 0;
  int hp_max = 20;  // this, atk and def follow from lv in every frame
  double hp = 20;
  int atk = 0;
  int def = 0;
  int atk_add = 0;  // these two follow from arm and armor in every frame
  int def_add = 0;
  int arm = 0;
  int armor = 0;
  Inventory item_list{};
  std::array<int, 5> spaceA_list{};  // spare slots of the save file
  std::array<int, 4> spaceB_list{};
  std::array<int, 4> phone_list{};
  int gold = 0;
  int kills = 0;
  int meets = 0;
  int time = 0;                 // seconds of play
  Room room_ = Room::language;  // where play resumes
  int plot = 0;                 // the story's step
  bool pe = false;              // on the pacifist route
  bool ge = false;              // on the genocide route
  std::array<int, 1> flag{};    // 0: the slot machine has been explained

  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

struct game_state : PlayerRecord {
  PlayerRecord& player() { return *this; }

  // The run.
  WhoseTurn whoseTurn = WhoseTurn::none;
  bool english = true;
  bool intro = false;  // the disclaimer was shown in an earlier run
  bool mobile = true;  // the touch overlay is on
  bool debug = false;
  int quit_time = 0;  // frames that Esc has been held
  double quit_image_alpha = 0;
  bool keepXPressing = false;    // a menu has used this cancel, so it completes no text
  Room cur_room = Room::room25;  // where a battle returns to

  // Death.
  bool die = false;  // a death is under way
  double die_x = 0;  // where the heart breaks, on the screen
  double die_y = 0;
  const KindInfo* death_ending = nullptr;  // see end_deaths_with
  Room death_ending_room = Room::language;

  // The typed box text and the speech bubble: the whole text, and the characters still to type.
  std::string menu_text_string;
  int menu_text_index = 0;
  std::string say_text_string;
  int say_text_index = 0;
  bool skip = false;  // confirm does not advance the bubble

  // The box, in room pixels.
  double left = -10;
  double right = -10;
  double top = -10;
  double bottom = -10;

  // The soul.
  Characteristic characteristic = Characteristic::red;
  std::vector<double> purple_lines;  // the rails' heights, from the top down
  int timer = 0;                     // frames since the battle began
  bool invincible = false;
  int inv_cnt = 0;    // blinks left after a hit
  bool hope = false;  // the Last Dream lengthens the blinking
  bool hot = false;
  bool cold = false;

  // The battle.
  std::array<Ref<enemy_record>, 3> enemy_list;  // the occupied slots come first
  double turn = 0;                              // may be -1, or lie between two turns
  int phase = 1;
  int damage = 0;           // of the running FIGHT strike
  bool black_turn = false;  // the next player's turn opens at once
  int item_attack_cnt = 0;  // volleys left in a counter-attack

  // Menu cursors, of the battle and of the overworld.
  int option = 0;
  int enemy_option = 0;
  int act_option = 0;
  int item_option = 0;  // the slot that use, explain and threw act on
  int item_option_option = 0;
  int mercy_option = 0;
  int phone_option = 0;

  // Marigold's colour show, and the checkpoint that her battle resumes from.
  bool colorful = false;
  Color bg_color = colors::white;
  int turn_live = 0;
  Inventory item_live{};

  // The switch puzzle: the stands' numbers in the order pressed.
  std::array<int, 3> switches_ur1{};
};

/// The running game's state.
game_state& gs();
