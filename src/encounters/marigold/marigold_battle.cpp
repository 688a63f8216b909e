// Marigold's two rooms, and where her battle departs from the plain rules.
#include "encounters/marigold/marigold_battle.h"

#include "audio/marigold.h"
#include "battle/battle.h"
#include "battle/fight_effects.h"
#include "encounters/marigold/attacks/attacks.h"
#include "encounters/marigold/checkpoint.h"
#include "encounters/marigold/marigold.h"
#include "encounters/marigold/script.h"
#include "encounters/marigold/show/color_show.h"
#include "encounters/marigold/show/menu_attack.h"
#include "encounters/marigold/show/stage.h"

namespace {

// Plays to the empty house: she is introduced as a black silhouette, and her script brings her
// into the light.
class marigold_entrance : public Kind<marigold_entrance, Encounter> {
  void on_create() override {
    the<box>().alpha = 0;  // it would stand among the seats
    create<marigold_stage>().frame = marigold_stage::empty_house;
    introduce(place_marigold());
    dialog_resume(90);
  }

  Script script() override { return marigold_entrance_script(); }
};

class marigold_encounter : public Kind<marigold_encounter, Encounter> {
  void on_create() override {
    create<marigold_stage>().frame = marigold_stage::dimmed;
    place_backdrop_bands();
    introduce(place_marigold());
    // Tints all three parts of her, so it has to follow place_marigold().
    marigold().reveal();
    create<marigold_attack>();
    start_track(mus_marigold_pe_battle_p1);
    // Must exist before color_show() is asked for below. Its creation also turns the colour flag
    // off, which start() turns on again.
    create<marigold_pe_battle_p1_player>();
    refuse_deaths();

    // A resumed battle opens the show at once, and start() gives the player the turn. A first run
    // stores the inventory in item_live and plays the opening instead, while the show waits for
    // the music.
    if (past_the_overture()) {
      color_show().start();
    } else {
      gs().item_live = gs().item_list;
      dialog_resume(1);
    }
  }

  Script script() override { return marigold_script(); }
  std::string flavour_line() const override { return marigold_flavour_line(); }
  // Clears away what on_my_turn() created.
  void before_entry() override { destroy_all<obj_menu_attack>(); }

  void on_my_turn() override {
    color_show().announce_next_color();
    // Set before the menu attack exists, so a death to that attack already leads back to this
    // turn.
    set_checkpoint();
    // Besides the fade, this ends the reduced damage of Hope.
    marigold().reappear();
    create<obj_menu_attack>();
  }

  bool allows_suicide() const override { return false; }

  // Every strike misses.
  void after_slash(enemy_record& target) override { show_miss_above(*target.main); }
  void follow_through() override { pass_turn(); }
};

}  // namespace

void build_marigold_appear() {
  place_battle_frame({.buttons = false, .hud = false, .masked = false});
  create<marigold_entrance>();
}

void build_marigold_pe_battle() {
  // The frame opens at the stored turn, so a resumed battle goes on from there and not from the
  // beginning.
  place_battle_frame({.first_turn = gs().turn});
  create<marigold_encounter>();
}
