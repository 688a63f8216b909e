#include <chrono>
#include <filesystem>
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

void play(const GameDefinition& game) {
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

  for (Metronome metronome; engine.running(); metronome.wait(engine.window.frame_rate)) {
    display->poll(engine.input);
    engine.run_frame(Engine::Picture::made);
    display->obey(engine.window);
    display->present(*engine.canvas.screen().texture);
  }
}

}  // namespace

int main() {
  const GameDefinition game = tuskmere();
  try {
    play(game);
    return 0;
  } catch (const std::exception& error) {
    report_fatal_error(game.caption, error.what());
    return 1;
  }
}
