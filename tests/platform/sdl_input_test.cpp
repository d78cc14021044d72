/*
 * Feeds hand-made SDL events to one SdlInput and compares what comes out, as lines of text, with
 * the expected list. Click and Touch build the events. Translated handles them in order and takes
 * the results once at the end, so finger numbers and the mouse position carry over between events.
 */
#include "platform/desktop/sdl_input.h"

#include <array>

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/sdl.h"
#include "sandbox/scoped_variable.h"

namespace sous {
namespace {

using testing::ElementsAre;

SDL_Event Click(Uint32 type, Uint8 button, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = button, .x = 30, .y = 40}};
}

// Positions are fractions of the window: 0.5 of 200 pixels and 0.25 of 400 both come out as 100.
SDL_Event Touch(Uint32 type, SDL_FingerID finger, SDL_TouchID screen = 7) {
  return {.tfinger = {.type = type, .touchId = screen, .fingerId = finger, .x = 0.5f, .y = 0.25f}};
}

/// In a window with two pixels to the unit.
std::vector<std::string> Translated(std::initializer_list<SDL_Event> events) {
  // Indexed by the value of the kind, so the names must keep that enumeration's order.
  constexpr std::array kKinds{"down", "move", "up", "wheel", "key", "lost"};
  // Must be set before video starts, so that SDL needs no display.
  const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
  const SdlSubsystem video(SDL_INIT_VIDEO);
  SdlInput input;
  for (const SDL_Event& event : events) input.Handle(event, {100, 200}, {200, 400});
  std::vector<std::string> texts;
  for (const auto& [kind, finger, position, wheel] : input.TakeEvents()) {
    texts.push_back(fmt::format("{} {} {},{} {}", kKinds.at(static_cast<std::size_t>(kind)), finger,
                                position.x, position.y, wheel));
  }
  return texts;
}

// The right button's release and the repeated key give nothing, so eight events leave six lines.
// The wheel takes its place from the move before it.
TEST(SdlEvents, TheMouseIsFingerZeroInPixelsAndOtherButtonsAreKeys) {
  EXPECT_THAT(Translated({Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                          Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                          Click(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
                          Click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
                          {.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 2}},
                          {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -0.5f}},
                          {.key = {.type = SDL_KEYDOWN}},
                          {.key = {.type = SDL_KEYDOWN, .repeat = 1}}}),
              ElementsAre("down 0 60,80 0", "key 0 0,0 0", "up 0 60,80 0", "move 0 2,4 0",
                          "wheel 0 2,4 -0.5", "key 0 0,0 0"));
}

// Mouse events made from touches, and touches made from the mouse, are dropped. Lifting finger 900
// frees number 1, which 901 takes while finger 0 still holds 2. After the focus is lost, lifting
// finger 0 gives nothing.
TEST(SdlEvents, EachTouchComesOnceAndKeepsItsNumber) {
  EXPECT_THAT(
      Translated({Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                  {.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID}},
                  Touch(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID),
                  Touch(SDL_FINGERDOWN, 900),
                  Touch(SDL_FINGERDOWN, 0),
                  Touch(SDL_FINGERUP, 900),
                  Touch(SDL_FINGERMOTION, 0),
                  Touch(SDL_FINGERDOWN, 901),
                  {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
                  Touch(SDL_FINGERUP, 0)}),
      ElementsAre("down 1 100,100 0", "down 2 100,100 0", "up 1 100,100 0", "move 2 100,100 0",
                  "down 1 100,100 0", "lost 0 0,0 0"));
}

}  // namespace
}  // namespace sous
