// Shows that a battle can be won, by winning it. See docs/lookahead.md.
#include <iostream>

#include "app/game.h"
#include "driver/headless.h"
#include "driver/probes.h"
#include "lookahead/routes.h"

namespace {

struct Options {
  const Route* route = nullptr;
  int seed = 1;
  Effort effort;
  std::string script_file;
};

[[noreturn]] void refuse() {
  std::string usage =
      "usage: tuskmere_lookahead BATTLE [--script FILE] [--seed N] [--width N] [--horizon FRAMES] "
      "[--beat FRAMES]\nbattles:";
  for (const Route& route : routes()) usage.append(" ").append(route.name);
  throw std::runtime_error(usage);
}

// Takes whole numbers from 1 to 1e9, which fit an int: 12 passes, while 0 and 2.5 end in the usage
// text.
int positive(const std::string& text) {
  const double number = number_in(text);
  if (number < 1 || number > 1e9 || number != std::floor(number)) refuse();
  return static_cast<int>(number);
}

Options options_in(const std::vector<std::string>& words) {
  // The battle comes first and then pairs of name and value, so the count must be odd: "cactus
  // --seed 7" makes three words. An empty list is even and stops here, before words[0] is read.
  if (words.size() % 2 == 0) refuse();
  const auto route = std::ranges::find(routes(), words[0], &Route::name);
  if (route == routes().end()) refuse();

  Options options;
  options.route = &*route;
  for (std::size_t i = 1; i < words.size(); i += 2) {
    const std::string &name = words[i], &value = words[i + 1];
    if (name == "--script") {
      options.script_file = value;
    } else if (name == "--seed") {
      options.seed = positive(value);
    } else if (name == "--width") {
      options.effort.width = positive(value);
    } else if (name == "--horizon") {
      options.effort.horizon = positive(value);
    } else if (name == "--beat") {
      options.effort.beat = positive(value);
    } else {
      refuse();
    }
  }
  // The beam looks horizon / beat steps ahead. With 3 / 4 = 0 steps it would find no plan, and
  // Search::plan takes its first one without asking whether it exists.
  if (options.effort.horizon < options.effort.beat) refuse();
  return options;
}

bool win(const Options& options) {
  const PrivateFolder empty_folder;
  HeadlessGame game(tuskmere(), empty_folder.path());
  // The same seed goes to the game and into the first line of the script.
  game.engine.random = Random(options.seed);
  Ledger ledger(std::cout);
  Recording recording(options.seed);
  Player player(options.effort, ledger, recording);

  std::optional<std::string> failure;
  // A loss is caught here rather than in main, so that the ledger is still closed and the script
  // still written, up to where the game ended.
  try {
    options.route->play(player);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  ledger.close();
  std::cout << (failure ? "Lost: " + *failure : "Won") << ".\n";
  if (!options.script_file.empty()) write_file(options.script_file, recording.script());
  return !failure;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return win(options_in({argv + 1, argv + argc})) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
