// The item table and the inventory's actions. An item is its number, which the save file stores.
#pragma once

#include <string>

class menu_text;

/// The items that some rule names.
namespace items {
inline constexpr int none = 0;
inline constexpr int bandage = 1;  // a food, and the starting armour
inline constexpr int candy = 2;
inline constexpr int chocolate_pie = 5;
inline constexpr int wall_nut = 6;
inline constexpr int nice_cream = 7;
inline constexpr int plant_food_noodles = 8;
inline constexpr int taco = 9;
inline constexpr int hot_dog = 15;
inline constexpr int noisy_hot_dog = 16;
inline constexpr int mike_tea = 18;
inline constexpr int cola = 20;
inline constexpr int magnet = 21;
inline constexpr int last_dream = 22;
inline constexpr int gallowick = 23;
inline constexpr int pole = 24;
inline constexpr int football_glove = 25;
inline constexpr int obsolete_newspaper = 27;
inline constexpr int duros_shovel = 30;
inline constexpr int shovel_of_brodd = 31;
inline constexpr int football_helmet = 33;
inline constexpr int party_hat = 34;
inline constexpr int reading_glasses = 35;
inline constexpr int duros_pot = 38;
inline constexpr int abs_defensive_pot = 39;
inline constexpr int twig = 41;  // the starting weapon
}  // namespace items

inline constexpr int item_count = 42;
inline constexpr int phone_count = 6;

inline bool is_food(int item) { return item >= 1 && item <= 23; }
inline bool is_weapon(int item) { return item >= 24 && item <= 31; }
inline bool is_armor(int item) { return item >= 32 && item <= 40; }

std::string item_name(int item);
std::string item_info(int item);
/// HP healed by a food, or the bonus of a weapon or an armour.
int item_effect(int item);
std::string phone_name(int phone);

// These three act on the filled slot item_option, and report in the box as it stands.

/// Eats or equips, and leaves the state dialog_nk. The twig types nothing, so the answer is null;
/// menu_text_index is then 0, as after a text that has been typed out.
menu_text* use();
void explain();
void threw();

/// False when every slot is filled.
bool item_add(int item);
void item_delete(int slot);
int items_carried();

/// Whether the player owns any phone.
bool check_phone();
