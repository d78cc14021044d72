/*
 * Starts an Xvfb server, learns which display number it took and points DISPLAY at it for as long
 * as the object lives. The members depend on their order: the folder must exist before the
 * server's command names it, and the server must be ready before DISPLAY is set. Destruction
 * undoes this in reverse. The static xdotool helpers reach the server through that same variable.
 */
#include "sandbox/virtual_display.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace sous {
namespace {

/// The server prints the free number that it took, once it is ready.
std::string DisplayOf(Process& server) {
  // Only whole lines count as output, so a half-written number is not taken. A line of "99"
  // becomes ":99".
  if (!Eventually([&] { return !server.Output().empty() || server.HasEnded(); }) ||
      server.HasEnded()) {
    throw std::runtime_error("Xvfb did not start");
  }
  return ":" + server.Output().front();
}

std::vector<std::string> ServerCommand(int width, int height, const TempFolder* screenFolder) {
  std::vector<std::string> command{"Xvfb",
                                   "-displayfd",
                                   "1",
                                   "-noreset",
                                   "-screen",
                                   "0",
                                   fmt::format("{}x{}x24", width, height)};
  if (screenFolder) command.insert(command.end(), {"-fbdir", screenFolder->Path().string()});
  return command;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height, Screen screen)
    : screenFolder(screen == Screen::InFile ? std::make_unique<TempFolder>() : nullptr),
      server(ServerCommand(width, height, screenFolder.get())),
      display("DISPLAY", DisplayOf(server)) {}

std::filesystem::path VirtualDisplay::ScreenFile() const {
  if (!screenFolder) throw std::logic_error("the screen is kept in memory");
  // Xvfb names the file after the screen number, which is the 0 passed to "-screen".
  return screenFolder->Path() / "Xvfb_screen0";
}

std::string VirtualDisplay::GameWindow() {
  return Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Sous Slide$"}).at(0);
}

std::vector<std::string> VirtualDisplay::Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  Process xdotool(arguments);
  // A missing status, from a signal or a timeout, also differs from 0 and throws. Waiting here
  // also makes the output complete before it is read.
  if (xdotool.ExitStatus() != 0) throw std::runtime_error("xdotool failed to " + arguments[1]);
  return xdotool.Output();
}

}  // namespace sous
