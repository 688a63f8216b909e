/*
 * Plays a driver script from the file named as the argument, or from standard input when there is
 * none, in the current folder; a failure is printed to standard error and gives exit code 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/game.h"
#include "driver/driver.h"

int main(int argc, char** argv) {
  try {
    if (argc > 2) throw std::runtime_error("usage: tuskmere_drive [SCRIPT]");
    std::ifstream file;
    if (argc == 2) {
      file.open(argv[1]);
      if (!file_exists(argv[1]) || !file)
        throw std::runtime_error(std::string("cannot read ") + argv[1]);
    }
    HeadlessGame game(tuskmere(), std::filesystem::current_path());
    Driver(game, std::cout).run(argc == 2 ? file : std::cin);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
