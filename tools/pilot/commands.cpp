/*
 * Turns one line of input into work on the driver and one line of JSON. Answer takes the first
 * word, FindCommand looks it up, and the function found reads the remaining arguments itself and
 * adds to an answer that starts as ok. When it throws, the partly filled answer is dropped and
 * Refusal builds another, except for a FatalError.
 */
#include "pilot/commands.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value_from.hpp>

#include "engine/core/find.h"
#include "engine/scene/world.h"
#include "pilot/game_commands.h"

namespace sous {
namespace {

namespace json = boost::json;

constexpr float kLongestWait = 7 * 24 * 60 * 60;
constexpr float kFarthestPoint = 1e6f;
constexpr int kLastFinger = 99;

// The finger may be left out and is then 0. This also ends the arguments, so it has to be the last
// one read.
int TakeLastFinger(Arguments& arguments) {
  const int finger = arguments.IsEmpty() ? 0 : arguments.Number("FINGER", 0, kLastFinger);
  arguments.End();
  return finger;
}

Vec2 TakePoint(Arguments& arguments) {
  // Braces evaluate from left to right, so X is taken before Y.
  return {arguments.Number("X", -kFarthestPoint, kFarthestPoint),
          arguments.Number("Y", -kFarthestPoint, kFarthestPoint)};
}

void RunWait(Driver& driver, Arguments& arguments, json::object& /*answer*/) {
  const float seconds = arguments.Number("SECONDS", 0.0f, kLongestWait);
  arguments.End();
  driver.Wait(seconds);
}

void RunDown(Driver& driver, Arguments& arguments, json::object& /*answer*/) {
  // Taken in a statement of its own, since the order in which a call's arguments are evaluated is
  // not fixed and the finger must be read after the point.
  const Vec2 point = TakePoint(arguments);
  driver.Down(point, TakeLastFinger(arguments));
}

void RunMove(Driver& driver, Arguments& arguments, json::object& /*answer*/) {
  const Vec2 point = TakePoint(arguments);
  driver.Move(point, TakeLastFinger(arguments));
}

void RunUp(Driver& driver, Arguments& arguments, json::object& /*answer*/) {
  driver.Up(TakeLastFinger(arguments));
}

void RunTap(Driver& driver, Arguments& arguments, json::object& /*answer*/) {
  // Takes the rest of the line, so a name may contain spaces and nothing is left for End to
  // refuse.
  driver.Tap(arguments.Rest("NAME"));
}

void RunState(Driver& driver, Arguments& arguments, json::object& answer) {
  arguments.End();
  answer["scene"] = World::Current().ActiveSceneName();
  DescribeGame(driver, answer);
  answer["texts"] = json::value_from(ShownTexts());
  json::array& buttons = answer["buttons"].emplace_array();
  for (const ShownButton& button : ShownButtons()) {
    buttons.push_back(json::object{{"name", button.name},
                                   {"label", button.label},
                                   {"x", std::lround(button.center.x)},
                                   {"y", std::lround(button.center.y)},
                                   {"enabled", button.enabled}});
  }
  answer["sounds"] = json::value_from(driver.device.sound.TakePlayed());
  answer["log"] = json::value_from(driver.device.log.Take());
}

void RunUtc(Driver& driver, Arguments& arguments, json::object& /*answer*/) {
  const DateTime time = ParseTime(arguments.Word("TIME"));
  arguments.End();
  driver.device.clock.SetUtc(time);
}

void RunShot(Driver& driver, Arguments& arguments, json::object& /*answer*/) {
  driver.Shot(arguments.Rest("FILE"));
}

constexpr auto kCommands = std::to_array<Command>({
    {"wait", RunWait},
    {"down", RunDown},
    {"move", RunMove},
    {"up", RunUp},
    {"tap", RunTap},
    {"state", RunState},
    {"utc", RunUtc},
    {"shot", RunShot},
});

const Command& FindCommand(std::string_view name) {
  // The commands of this file are searched first and would win over a game command of the same
  // name.
  for (const auto commands : {std::span<const Command>(kCommands), GameCommands()}) {
    if (const Command* command = FindFirst(commands, &Command::name, name)) return *command;
  }
  throw std::invalid_argument(fmt::format("there is no command {}", name));
}

/// An answer may quote a line or a save that is not UTF-8, and must be JSON all the same.
std::string ToLine(const json::object& answer) {
  std::string line = json::serialize(answer);
  const auto isNotAscii = [](char byte) { return static_cast<signed char>(byte) < 0; };
  json::error_code error;
  // Pure ASCII needs no check. Otherwise the line is parsed back, as the parser refuses broken
  // UTF-8. On failure each byte from 0x80 up becomes a question mark, the well-formed characters
  // included: a two-byte letter turns into two of them.
  if (std::ranges::any_of(line, isNotAscii)) json::parse(line, error);
  if (error) std::ranges::replace_if(line, isNotAscii, '?');
  return line;
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
  try {
    Arguments arguments(line);
    json::object answer{{"ok", true}};
    // For the line "down 10", RunDown takes X, Take finds nothing for Y and throws, and the answer
    // is a refusal saying "Y is missing". An empty line is refused with "the command is missing".
    FindCommand(arguments.Word("the command")).run(driver, arguments, answer);
    return ToLine(answer);
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    return Refusal(error.what());
  }
}

std::string Refusal(std::string_view reason) { return ToLine({{"ok", false}, {"error", reason}}); }

}  // namespace sous
