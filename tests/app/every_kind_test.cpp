#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "core/room_table.h"
#include "core/walker.h"
#include "runtime/kind.h"
#include "support/test_battle.h"

namespace {

// Some kinds are only ever made by a debug key or by hand, or stand in the game only as the parent
// of others. Each must still live its life when it is made on its own, with nothing else of its
// scene around it. The kinds below are left out: each is a part of a scene, made together with the
// owner that it asks for.
struct Owned {
  std::string_view why;
  std::vector<std::string_view> kinds;
};

const Owned with_their_owners[] = {
    {"a part of a cactus, put together with the rest of it and its enemy record",
     {"CactusTopHalf", "CactusArm", "obj_cactus_battle_body_top_half", "obj_cactus_battle_left_arm",
      "obj_cactus_battle_right_arm", "obj_undying_cactus_battle_body_top_half",
      "obj_undying_cactus_battle_left_arm", "obj_undying_cactus_battle_right_arm",
      "obj_undying_cactus_battle_light"}},
    {"a part of Zompot's machine, built around his head",
     {"obj_OMG_flower_pot_arm", "obj_OMG_flower_pot_fog", "obj_OMG_flower_pot_fogmachine",
      "obj_OMG_flower_pot_hand", "obj_OMG_flower_pot_pine", "obj_OMG_flower_pot_robot_bottom_half",
      "obj_OMG_flower_pot_robot_eye", "obj_OMG_flower_pot_robot_top_half", "obj_OMG_flower_pot_tv",
      "obj_OMG_flower_pot_wire"}},
    {"Zompot's head, made by his battle's room together with the red mask that it warns with",
     {"obj_OMG_flower_pot_head"}},
    {"a stage of the final battle, made as it goes on, for Zompot's head and pine",
     {"obj_OMG_what", "obj_warning_mask", "omg_flower_pot_battle_p1_player",
      "omg_flower_pot_battle_p2_player"}},
    {"a part of the Sunflower, made with its leaves",
     {"obj_sunflower_battle_head", "obj_sunflower_battle_stem"}},
    {"a cue of the Sunflower's script, acting on its head", {"obj_blue_turner"}},
    {"a part of Marigold, made with her head",
     {"obj_marigold_battle_head", "obj_marigold_battle_leaves", "obj_marigold_battle_petal"}},
    {"a part of the Peashooter, made with his leaves",
     {"obj_peashooter_battle_head", "obj_peashooter_battle_stem"}},
    {"a cue or an attack of the Peashooter's battle, acting on his body or his attack",
     {"scripted_dodge", "scripted_strike", "obj_p_memory_surf", "obj_peashooter_attacker7"}},
    {"the Fume's shot at the MERCY button, made by his script's cue, from his mouth",
     {"obj_mercy_destroyer"}},
    {"a part of the figure at the end, made with its legs",
     {"obj_raded_battle_head", "obj_raded_battle_body"}},
    {"the ending's last scare, made for the figure's head", {"obj_fearsome_voduza"}},
    {"the walking test room itself, made by its builder with its tunnel", {"TestYard"}},
};

// These belong to the walking world and ask for the walker, so they are made in the garden.
const std::set<std::string_view> walking_kinds = {
    "sentence_script", "Talker", "obj_plantern_dialog", "obj_before_omg_surf", "obj_puzzle_system",
};

std::set<std::string_view> owned_kinds() {
  std::set<std::string_view> owned;
  for (const Owned& group : with_their_owners) owned.insert(group.kinds.begin(), group.kinds.end());
  return owned;
}

/// A new game's walker at the garden's gate.
class Garden : public TestGame {
 public:
  Garden() {
    wait(1);
    gs().player() = new_game_defaults();
    gs().english = true;
    save_file();
    create_walker(spawn_point(Room::gate));
    run("room gate");
    wait(15);
  }
};

template <class Place>
void live_alone(const KindInfo& kind, const char* then = "") {
  try {
    Place place;
    place.run(fmt::format("spawn {} 320 300", kind.name));
    place.wait(90);
    place.run(then);
  } catch (const std::exception& error) {
    ADD_FAILURE() << kind.name << ": " << error.what();
  }
}

}  // namespace

TEST(EveryKind, LivesOnItsOwnInAFittingRoom) {
  const std::set<std::string_view> owned = owned_kinds();
  for (std::string_view name : owned) EXPECT_TRUE(find_kind(name)) << name;
  for (std::string_view name : walking_kinds) EXPECT_TRUE(find_kind(name)) << name;

  int made = 0;
  for (const KindInfo* kind : all_kinds()) {
    if (!kind->make || owned.contains(kind->name)) continue;
    if (walking_kinds.contains(kind->name)) {
      // A talk with nothing to say lets the walker go.
      live_alone<Garden>(*kind, "expect whoseTurn walking");
    } else {
      live_alone<TestBattle>(*kind);
    }
    ++made;
  }
  EXPECT_GT(made, 300);
}
