#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "app/game.h"
#include "platform/display.h"
#include "platform/speakers.h"
#include "runtime/files.h"

namespace {

/// Spaces frames evenly, whatever the display's own rate.
class Metronome {
 public:
  void wait(int frame_rate) {
    using namespace std::chrono_literals;
    due_ += std::chrono::nanoseconds(1s) / frame_rate;
    // Make up for a late frame or two, but do not race after a stall.
    due_ = std::max(due_, Clock::now() - 70ms);
    std::this_thread::sleep_until(due_);
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point due_ = Clock::now();
};

volatile std::sig_atomic_t ending_signal = 0;

/// The frame loop ends the game, so that the temporary folder is removed as on any other way out.
void note_ending_signal(int signal) { ending_signal = signal; }

void end_on_signals() {
  for (const int signal : {SIGTERM, SIGHUP}) std::signal(signal, note_ending_signal);
}

/// Ends as the signal would have ended the game without a handler, for whoever started it.
void pass_on_ending_signal() {
  if (ending_signal == 0) return;
  std::signal(ending_signal, SIG_DFL);
  std::raise(ending_signal);
}

/// Nothing, or the error that the error screen showed until the game ended.
std::optional<std::string> play(const GameDefinition& game) {
  const std::unique_ptr<Display> display = Display::open_window(game.caption);
  const std::unique_ptr<SoundCard> card = open_sound_card();
  const PrivateFolder temporary;
  Engine engine(game, {executable_folder(), std::filesystem::current_path(), temporary.path()},
                [&]() -> Renderer& { return *display; });
  engine.mixer.attach(card.get());
  engine.random = Random(std::random_device()());
  engine.debug_mode = TUSKMERE_DEBUG_MODE;
  engine.start();
  engine.warm_up();

  for (Metronome metronome; engine.running() && ending_signal == 0;
       metronome.wait(engine.window.frame_rate)) {
    display->poll(engine.input);
    engine.run_frame(Engine::Picture::made);
    display->obey(engine.window);
    display->present(*engine.canvas.screen().texture);
  }
  // The game ends once what it wrote is on the disk, and a write that failed there is its error.
  wait_for_writes();
  if (std::optional<std::string> failure = failed_write(); failure && !engine.last_error) {
    engine.last_error = std::move(failure);
  }
  return engine.last_error;
}

}  // namespace

int main() {
  const GameDefinition game = tuskmere();
  end_on_signals();
  try {
    const std::optional<std::string> error = play(game);
    pass_on_ending_signal();
    if (!error) return 0;
    std::fprintf(stderr, "%s\n", error->c_str());
    return 1;
  } catch (const std::exception& error) {
    pass_on_ending_signal();
    // The temporary folder is gone by now, so a signal may end the game while its box is shown.
    for (const int signal : {SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    report_fatal_error(game.caption, error.what());
    return 1;
  }
}
