#include <cstdlib>
#include <iostream>
#include <string>

#include "pilot/commands.h"
#include "pilot/options.h"

namespace sous {
namespace {

void AnswerAllLines(Driver& driver) {
  try {
    for (std::string line; std::getline(std::cin, line);) {
      std::cout << Answer(driver, line) << '\n' << std::flush;
    }
  } catch (const FatalError& error) {
    // Whoever sent the command is waiting for a line.
    std::cout << Refusal(error.what()) << '\n' << std::flush;
    throw;
  }
}

}  // namespace
}  // namespace sous

int main(int argc, char** argv) {
  using namespace sous;
  const PilotOptions options = ReadCommandLine(argc, argv, kPilotUsage, ParsePilotOptions);
  try {
    Driver driver(options.device);
    driver.StartGame(options.game);
    AnswerAllLines(driver);
    // The end of the input closes the game as a player does.
    driver.Stop();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "pilot: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
