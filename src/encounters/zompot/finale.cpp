/*
 * Runs the battle's ending as a script of lines and cues. After the final blow, the play_entry
 * alarm takes the next entry from ahead_: a line waits for confirm, while a cue acts and sets the
 * alarm for the entry after it. The choose cue sets no alarm, so the script rests until one of the
 * two buttons swaps in a new road and starts it again. The kill cue leads to the player's death,
 * and break_apart to another room. Hits, cries and exits have alarms of their own, so they can
 * fall between entries.
 */
#include "encounters/zompot/finale.h"

#include "art/zompot.h"
#include "audio/sounds.h"
#include "battle/battle.h"
#include "battle/fight_effects.h"
#include "core/settings.h"
#include "core/typewriter.h"
#include "encounters/zompot/buttons.h"
#include "encounters/zompot/effects.h"
#include "encounters/zompot/finale_script.h"
#include "encounters/zompot/layers.h"
#include "encounters/zompot/machine.h"
#include "encounters/zompot/six_souls.h"
#include "encounters/zompot/turns.h"

namespace {

constexpr Point below_the_words{320, 440};

void type_line(std::string text, Sound voice) {
  set_menu_text(std::move(text), by_language(150, 200), 320, {.voice = voice}).depth =
      layers::last_words;
}

void slash_soul() {
  attack& slash = create<attack>(soul().position());
  slash.group_num = attack::shovel;
  slash.tint = colors::red;
  mm_play(snd_attack);
}

/// Keeps the face white, whatever its animation does.
class obj_OMG_what : public Kind<obj_OMG_what> {
  // Applied at once, so the face is white before the first step.
  void on_create() override { on_step(); }
  void on_step() override { zompot().tint = colors::white; }
};

class zompot_finale : public Kind<zompot_finale> {
 public:
  enum Alarm { aftermath, close_line, play_entry, wound, kill, fail_to_kill, leave };

  void call_for_help() {
    type_line(tr("You called for help...", "你大声呼救……"), snd_other_say);
    ahead_ = help_road();
    // One frame before the next entry, because closing destroys every menu_text and would take a
    // new line with it.
    alarm[close_line] = 59;
    alarm[play_entry] = 60;
  }

  void submit() {
    ahead_ = submit_road();
    alarm[play_entry] = 20;
    write_setting(Setting::OFS, 1);
  }

 private:
  void on_alarm(int which) override;
  void on_step() override;

  void play(const FinaleLine& line);
  void play(FinaleCue cue);
  void land_final_blow();
  void be_reborn();
  void release_souls();
  void break_apart();

  // Only a view of entries kept elsewhere. A road must end in a cue that sets no play_entry alarm,
  // or front() would be called on an empty span.
  FinaleScript ahead_ = last_offer();
  bool reading_ = false;  // a line is up, and a key moves on from it
  Ref<obj_noise> noise;
};

/// Drops into a lower corner of the box. Only one of the two can be chosen.
class ChoiceButton : public Kind<ChoiceButton, LooseButton> {
 protected:
  // The speed falls by 1 a frame from 20, so the button drops about 200 pixels and comes to rest
  // near y 430.
  ChoiceButton() { set_vspeed(20); }
  virtual void decide(zompot_finale& finale) = 0;

 private:
  void on_step() override { set_vspeed(approach(vspeed(), 0, 1)); }
  void use() override {
    // Both are hidden before the decision is carried out. wanted() refuses a hidden button, so the
    // other one cannot be chosen as well.
    for (ChoiceButton& button : each<ChoiceButton>()) button.visible = false;
    mm_play(snd_choose);
    gs().whoseTurn = WhoseTurn::dialog;
    decide(the<zompot_finale>());
  }
};

class obj_act_button_choose : public Kind<obj_act_button_choose, ChoiceButton> {
  void on_create() override { label(spr_act_button_choose, spr_act_button_choose_zh); }
  void decide(zompot_finale& finale) override { finale.call_for_help(); }
};

class obj_mercy_button_choose : public Kind<obj_mercy_button_choose, ChoiceButton> {
  void on_create() override { label(spr_mercy_button_choose, spr_mercy_button_choose_zh); }
  void decide(zompot_finale& finale) override { finale.submit(); }
};

void zompot_finale::on_alarm(int which) {
  switch (which) {
    case aftermath: return land_final_blow();
    case close_line: return destroy_all<menu_text>();
    case play_entry: {
      const FinaleEntry& entry = ahead_.front();
      // Moved on before the entry is played. The reference stays good, since only the span changes
      // and not the entries.
      ahead_ = ahead_.subspan(1);
      return std::visit([this](const auto& next) { play(next); }, entry);
    }
    case wound:
      mm_play(snd_hurt);
      gs().hp /= 2;
      create<black5>(320, 240).tint = colors::red;
      break;
    case kill:
      mm_play(snd_hurt);
      start_death();
      break;
    case fail_to_kill:
      mm_stop(snd_flower_pot_laugh2);
      restore_hp();
      zompot().perform(Expression::short_circuit);
      break;
    case leave:
      mm_stop_all();
      // The finale turned the noise down to 0.1 and then 0.6, so its full volume is put back
      // before leaving.
      mm_set_volume(snd_noise, 1);
      write_setting(Setting::OFT, 0);
      go_to_room(Room::room25);
      break;
  }
}

void zompot_finale::on_step() {
  // Confirm counts only once the line is fully typed. Clearing reading_ makes one press move on by
  // one entry.
  if (!reading_ || !confirm_pressed() || !menu_text_done()) return;
  reading_ = false;
  destroy_all<menu_text>();
  alarm[play_entry] = 1;
}

void zompot_finale::play(const FinaleLine& line) {
  zompot().keep_performing(line.face);
  type_line(tr(line.text),
            line.voice == Voice::salesman ? snd_flower_pot_say1 : snd_flower_pot_say2);
  reading_ = true;
}

void zompot_finale::play(FinaleCue cue) {
  switch (cue) {
    case FinaleCue::reborn:
      be_reborn();
      alarm[play_entry] = 30;
      break;
    case FinaleCue::attack:
      slash_soul();
      mm_play(snd_flower_pot_laugh2);
      // The blow is felt 20 frames after the slash appears, and the script goes on 40 frames after
      // that.
      alarm[wound] = 20;
      alarm[play_entry] = 60;
      break;
    case FinaleCue::buttons:
      create<obj_mercy_button_choose>(433, 230);
      create<obj_act_button_choose>(153, 230);
      alarm[play_entry] = 10;
      break;
    case FinaleCue::choose:
      set_box(boss_box, 1);
      // Set only now, with the buttons already dropping for 10 frames. The alarm is left unset on
      // purpose: the choice sets it.
      gs().whoseTurn = WhoseTurn::omg_call;
      zompot().perform(Expression::waiting);
      break;
    case FinaleCue::kill:
      slash_soul();
      alarm[kill] = 20;
      break;
    case FinaleCue::false_kill:
      slash_soul();
      mm_play(snd_flower_pot_laugh2);
      zompot().perform(Expression::cackling);
      create<obj_OMG_what>();
      // The laugh is cut off after 20 frames, when the slash should have killed; the script
      // resumes at 120, leaving 100 frames for the face to falter.
      alarm[fail_to_kill] = 20;
      alarm[play_entry] = 120;
      break;
    case FinaleCue::flee:
      release_souls();
      alarm[play_entry] = 20;
      break;
    case FinaleCue::break_apart:
      break_apart();
      alarm[leave] = 70;
      break;
  }
}

void zompot_finale::land_final_blow() {
  zompot().action = false;
  zompot().perform(Expression::reeling);
  // The view may still be tilted from the last turn, and the words need it upright.
  view().angle = 0;
  drain_enemy_hp();

  noise = create<obj_noise>(320, 240);
  noise->alpha = 0.1;
  noise->depth = layers::faint_static;
  // Matches the faint picture, whose alpha is also 0.1.
  mm_set_volume(snd_noise, 0.1);

  // Out of the way of the words that come now; they are typed in front of it wherever it goes.
  soul().move_to(below_the_words);
  gs().whoseTurn = WhoseTurn::omg_call;
  alarm[play_entry] = 45;
}

void zompot_finale::be_reborn() {
  // Made by land_final_blow, so the reborn cue must come after it.
  noise.destroy();
  auto& boss = zompot();
  boss.action = true;
  boss.perform(Expression::grin);
  set_jaws(LowerJaw::State::sway);
  restore_hp();

  boss.hp = boss.hp_max;
  // The boss is put back as the only enemy, with full HP and no damage pending, before its bar and
  // number are created.
  gs().enemy_list = {boss};
  gs().damage = 0;
  create<enemy_hp_image_objects>(boss.position(), boss).remove_in(20);
  create<atk_num>(boss.position());

  cage_soul();
  gs().whoseTurn = WhoseTurn::dialog;
}

void zompot_finale::release_souls() {
  create<black5>(320, 240);
  // Measured from the view's corner, so the ring is centred on the screen at the boss's height
  // wherever the view has moved.
  create_soul_ring(view().corner() + Point{320, zompot().y}, 100);
  for (obj_all_soul& freed : each<obj_all_soul>()) {
    freed.visible = true;
    freed.hover();
  }
  mm_play(snd_slice);
  zompot().perform(Expression::afraid);
}

void zompot_finale::break_apart() {
  create<obj_OMG_laugh_surf>();
  mm_play(snd_noise);
  mm_play(snd_wind);
  mm_set_volume(snd_noise, 0.6);
  // These are the souls that release_souls made, so the flee cue has to play earlier or nothing
  // whirls.
  for (obj_all_soul& freed : each<obj_all_soul>()) freed.whirl_about(zompot());
  zompot().perform(Expression::reeling);
  pine().let_go();
  for (MachinePart& part : each<MachinePart>()) part.go_haywire();
  create<black6>(320, 240);
}

}  // namespace

// The controller sits idle until the aftermath alarm goes off. Start it once per battle, as the
// buttons look up a single finale.
void start_finale(int frames) { create<zompot_finale>().alarm[zompot_finale::aftermath] = frames; }
