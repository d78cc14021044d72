/*
 * Runs the app frame by frame on a device that outlives it. Waiting, input and the app's own
 * finishing all get their frames from RunFrame, so the hooks see each of them. Input goes through
 * Send, which notes where the finger is, queues the event and runs one frame.
 */
#include "pilot/driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/find.h"
#include "engine/draw/camera.h"

namespace sous {
namespace {

constexpr int kDragSteps = 8;

}  // namespace

void Driver::Start(std::function<void()> newSetUp) {
  // The old app finishes before setUp is replaced. The new one comes by value, so Restart can pass
  // setUp itself.
  Stop();
  setUp = std::move(newSetUp);
  app.emplace(device.Parts(), setUp);
}

void Driver::StartGame(const GameOptions& options) {
  Start([options] { SetUpGame(options); });
}

void Driver::Stop() {
  if (app) app->Finish(frameSeconds, [this](float seconds) { RunFrame(seconds); });
  Kill();
}

void Driver::Kill() {
  app.reset();
  // The device stays for the next run, so fingers, unread events and a suspended sound must not
  // carry over.
  fingers.clear();
  device.input.TakeEvents();
  device.sound.SetSuspended(false);
}

App& Driver::GetApp() {
  if (!app) throw std::logic_error("No app is running");
  return *app;
}

void Driver::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) RunFrame(frameSeconds);
}

void Driver::RunFrame(float seconds) {
  if (beforeFrame) beforeFrame();
  GetApp().Frame(seconds);
  if (afterFrame) afterFrame();
}

int Driver::FramesIn(float seconds) const {
  // At 60 frames a second 0.6 seconds are 36 frames, and 0.008 seconds are none.
  return static_cast<int>(std::lround(seconds / frameSeconds));
}

void Driver::Wait(float seconds) { Frames(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float limit) {
  // The condition is tested before the first frame and again after the last: a limit of 2 frames
  // allows 3 tests.
  for (int left = FramesIn(limit); !condition(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

void Driver::Send(const InputEvent& event) {
  fingers[event.finger] = event.position;
  device.input.Push(event);
  Frames();
}

void Driver::Down(Vec2 point, int finger) { Send({InputEvent::Kind::Down, finger, point}); }

void Driver::Move(Vec2 point, int finger) { Send({InputEvent::Kind::Move, finger, point}); }

void Driver::Up(int finger) { Send({InputEvent::Kind::Up, finger, fingers[finger]}); }

void Driver::TapAt(Vec2 point) {
  Down(point);
  Up();
}

void Driver::Tap(std::string_view buttonName) {
  const auto button = FindButton(buttonName);
  if (!button) throw std::invalid_argument(fmt::format("no button {} is shown", buttonName));
  TapAt(button->center);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Down(from);
  for (int step = 1; step <= kDragSteps; ++step) {
    // From x = 0 to 80 the steps are 10, 20 and so on to 80. The last one lands on the target,
    // where Up then lets go; the whole drag takes 10 frames.
    Move(glm::mix(from, to, static_cast<float>(step) / kDragSteps));
  }
  Up();
}

std::optional<ShownButton> Driver::FindButton(std::string_view name) {
  const std::vector<ShownButton> buttons = ShownButtons();
  const ShownButton* found = FindFirst(buttons, &ShownButton::name, name);
  // Copied, since found points into the local list.
  return found ? std::optional(*found) : std::nullopt;
}

bool Driver::ShowsText(std::string_view part) {
  return std::ranges::any_of(ShownTexts(), [part](const std::string& text) {
    return text.find(part) != std::string::npos;
  });
}

Vec2 Driver::ScreenPointOf(const NodeRef& node) {
  return Camera::Main().WorldToScreen(Apply(node->LocalToWorld(), node->LocalRect().Center()));
}

const DrawList& Driver::Draw() {
  // Draws first, so that LastDrawn belongs to the present frame.
  GetApp().Draw();
  return device.screen.LastDrawn();
}

Bitmap Driver::Render() {
  Draw();
  return device.screen.Render();
}

}  // namespace sous
