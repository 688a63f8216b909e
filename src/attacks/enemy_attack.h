// The scheduler, which plays a battle's enemy turns.
//
// A sequence is a member function that reads top to bottom as the attack plays:
//
//   void turn_2() {
//     if (now()) set_box(wide_box, 10);
//     wait(60);
//     for (int row = 0; row < 4; ++row) {
//       if (now()) create_sunbeam(320, 378 - 12 * row, 0, 10);
//       wait(4);
//     }
//     if (now()) end_turn(45);
//   }
//
// Its waits cut it into steps. For each step the whole function runs again from the top, and
// `now()` is true only between the two waits that the sequence has got to. All that is kept is
// that number, which is why a snapshot can copy an attack in mid-flight. So:
//  - Whatever acts, or draws a random number, goes inside an `if (now())`. A run through the
//    function that creates or destroys an instance, draws a number or plays a sound anywhere but
//    in the step that is due is a runtime error, which names the kind and the step.
//  - The waits are passed in the same order every time: loops around them have fixed bounds.
//  - What one step leaves for another is a field.
//  - A step that returns before its wait ends the sequence.
//
// A stream is a sequence of one step, so it needs no `now()`:
//
//   void floor_of_peas() {
//     create_pea_normal(170 - 6 * repeats() % 26, 375, 0, 10);
//     again(2);
//   }
//
// Whatever a turn starts ends with it: once the soul is no longer under fire, a sequence's next
// firing does nothing. One that plays on past its turn says so where it is started.
#pragma once

#include <array>

#include "battle/turns.h"
#include "runtime/tally.h"

class enemy_attack : public Kind<enemy_attack, Attacker> {
 public:
  /// Steps of the main sequence done so far, its set-up aside; so within a step, that step's
  /// number. A repeat counts, and a step that ends in a beat does not.
  int attack_cnt = 0;

  /// In `frames` the view and the box's colour are put back, and the menu opens.
  void end_turn(int frames) { alarm[turn_over] = frames; }

  /// Lets the main sequence go on from `wait_for_resume`.
  void resume(int frames) { alarm[main_slot_] = frames; }

 protected:
  /// Whether a sequence may go on once its turn is over.
  enum class Lasting { with_turn, past_turn };

  /// Makes `turn` the main sequence and runs its first step, the set-up, at once.
  template <class Self>
  void play(void (Self::*turn)(), int slot = 1, Lasting lasting = Lasting::with_turn) {
    play_main(static_cast<Sequence>(turn), slot, lasting);
  }

  /// Starts a sequence in `frames`, in place of whatever that slot was running. The slots are the
  /// alarms 0 to 10, and those that are due in one frame run from the lowest up.
  template <class Self>
  void start(int slot, void (Self::*sequence)(), double frames,
             Lasting lasting = Lasting::with_turn) {
    load(slot, static_cast<Sequence>(sequence), lasting);
    alarm[slot] = frames;
  }

  bool now() const { return !pass_.over && pass_.cursor == pass_.due; }

  /// The next step comes `frames` after this one.
  void wait(double frames);
  /// A wait within what counts as one step.
  void beat(double frames);
  /// The next step comes when some prop calls `resume`.
  void wait_for_resume() { wait(0); }

  /// Runs this step once more in `frames`, instead of going on to the next.
  void again(double frames);
  /// How often this step has run before.
  int repeats() const { return tracks_[pass_.slot].repeats; }

  /// `while (looping()) { ... }` goes round its waits until a step returns.
  bool looping() const { return pass_.cursor <= pass_.due; }

  void on_alarm(int which) override;
  void on_step() override;

 private:
  using Sequence = void (enemy_attack::*)();
  static constexpr int turn_over = 11;  // the alarm

  struct Track {
    Sequence sequence = nullptr;
    int step = 0;
    int repeats = 0;
    Lasting lasting = Lasting::with_turn;
  };
  /// One run through a sequence's function.
  struct Pass {
    int slot = -1;       // none while no sequence runs
    int due = 0;         // the step to run
    int cursor = 0;      // the step that the function has got to
    bool over = true;    // the step has said what comes next
    bool counts = true;  // toward attack_cnt
    Tally seen;          // what had been done when the function last came to a wait
  };

  void load(int slot, Sequence sequence, Lasting lasting);
  void play_main(Sequence turn, int slot, Lasting lasting);
  /// Answers whether the step counts.
  bool run_step(int slot);
  /// Called at each wait that the function passes, and where it returns: what was done since the
  /// last such place must have been done by the step that is due.
  void check_stretch();

  std::array<Track, turn_over> tracks_;
  Pass pass_;
  int main_slot_ = 1;
};
