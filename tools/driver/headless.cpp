/*
 * Runs the engine against an off-screen display that is opened at the first call to display() and
 * then reused. Both picture() and timed_frame() move the game on by a frame.
 */
#include "driver/headless.h"

#include <algorithm>
#include <chrono>
#include <utility>

HeadlessGame::HeadlessGame(GameDefinition game, const std::string& working_folder)
    : engine(std::move(game), {executable_folder(), working_folder, temporary_.path()},
             [this]() -> Renderer& { return display(); }) {
  engine.start();
}

Display& HeadlessGame::display() {
  if (!display_) display_ = Display::open_offscreen();
  return *display_;
}

Image HeadlessGame::picture() {
  engine.run_frame(Engine::Picture::made);
  return engine.canvas.read(engine.canvas.screen(), screen_width, screen_height);
}

double HeadlessGame::timed_frame() {
  // exchange gives the old value, so the warm-up runs once, before the clock starts, and stays out
  // of the first time.
  if (!std::exchange(warm_, true)) engine.warm_up();
  const auto start = std::chrono::steady_clock::now();
  engine.run_frame(Engine::Picture::made);
  engine.canvas.read(engine.canvas.screen(), 1, 1);  // makes the renderer finish
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

Spread spread_of(std::vector<double> times) {
  if (times.empty()) return {};
  std::ranges::sort(times);
  // Of 300 sorted times these are at indexes 150, 296 and 299. No times at all give zeros.
  return {times[times.size() / 2], times[(times.size() - 1) * 99 / 100], times.back()};
}
