/*
 * Lets scripts reach the fields of the game's state by name, through a table of probes built at
 * the first lookup and kept until the program ends. Plain fields go in under their own spelling,
 * arrays with one entry for each element, and two enums with their values spelled as words. The
 * probes hold pointers to members, not addresses, and call gs() at each use, so the table stays
 * right if another state object takes the place of the first.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "core/game_state.h"
#include "driver/field_probe.h"

namespace {

using Probes = std::map<std::string, Probe>;

/// A probe of an enum, whose values are spelled by `names` in their order: the list that makes it.
template <class Enum>
Probe named(Enum game_state::*member, std::vector<std::string> names) {
  // at() throws for a value beyond the list instead of reading past its end.
  return {[=] { return names.at(static_cast<std::size_t>(gs().*member)); },
          [=](const std::string& text) {
            const auto found = std::ranges::find(names, text);
            if (found == names.end()) throw std::runtime_error("unknown value " + text);
            // The place in the list becomes the value, so the enum has to count up from 0 without
            // gaps, in the order of the names.
            gs().*member = static_cast<Enum>(found - names.begin());
          }};
}

template <class Value, class Record>
void add(Probes& probes, const std::string& name, Value Record::*member) {
  // The lambda returns a reference to the member, from which probe_of learns its type and so
  // whether to treat it as text or as a number.
  probes[name] = probe_of([=]() -> auto& { return gs().*member; });
}

// Chosen over the overload above for arrays of int, being the more specialized. An array named "a"
// with two elements gives "a[0]" and "a[1]", and no entry for "a" alone.
template <std::size_t size, class Record>
void add(Probes& probes, const std::string& name, std::array<int, size> Record::*member) {
  for (std::size_t i = 0; i < size; ++i) {
    probes[name + "[" + std::to_string(i) + "]"] =
        probe_of([=]() -> auto& { return (gs().*member)[i]; });
  }
}

Probes state_fields() {
  Probes probes;
// #name makes the script's name from the member's, so the two cannot drift apart. A new member can
// be reached from scripts only once it has a line here.
#define FIELD(name) add(probes, #name, &game_state::name)
  FIELD(name);
  FIELD(lv);
  FIELD(xp);
  FIELD(hp_max);
  FIELD(hp);
  FIELD(atk);
  FIELD(def);
  FIELD(atk_add);
  FIELD(def_add);
  FIELD(arm);
  FIELD(armor);
  FIELD(item_list);
  FIELD(spaceA_list);
  FIELD(spaceB_list);
  FIELD(phone_list);
  FIELD(gold);
  FIELD(kills);
  FIELD(meets);
  FIELD(time);
  FIELD(room_);
  FIELD(plot);
  FIELD(pe);
  FIELD(ge);
  FIELD(flag);
  FIELD(english);
  FIELD(intro);
  FIELD(mobile);
  FIELD(debug);
  FIELD(quit_time);
  FIELD(quit_image_alpha);
  FIELD(keepXPressing);
  FIELD(cur_room);
  FIELD(die);
  FIELD(die_x);
  FIELD(die_y);
  FIELD(death_ending_room);
  FIELD(menu_text_string);
  FIELD(menu_text_index);
  FIELD(say_text_string);
  FIELD(say_text_index);
  FIELD(skip);
  FIELD(left);
  FIELD(right);
  FIELD(top);
  FIELD(bottom);
  FIELD(timer);
  FIELD(invincible);
  FIELD(inv_cnt);
  FIELD(hope);
  FIELD(hot);
  FIELD(cold);
  FIELD(turn);
  FIELD(phase);
  FIELD(damage);
  FIELD(black_turn);
  FIELD(item_attack_cnt);
  FIELD(option);
  FIELD(enemy_option);
  FIELD(act_option);
  FIELD(item_option);
  FIELD(item_option_option);
  FIELD(mercy_option);
  FIELD(phone_option);
  FIELD(colorful);
  FIELD(turn_live);
  FIELD(item_live);
  FIELD(switches_ur1);
#undef FIELD
// Quotes a value's name and adds a comma, so that the enum's own list of values fills the braces.
// A comma after the last is allowed there.
#define NAME(value) #value,
  probes["whoseTurn"] = named(&game_state::whoseTurn, {TUSKMERE_WHOSE_TURNS(NAME)});
  probes["characteristic"] = named(&game_state::characteristic, {TUSKMERE_CHARACTERISTICS(NAME)});
#undef NAME
  return probes;
}

}  // namespace

std::optional<Probe> find_state_field(const std::string& name) {
  static const Probes probes = state_fields();
  const auto found = probes.find(name);
  return found == probes.end() ? std::nullopt : std::optional(found->second);
}
