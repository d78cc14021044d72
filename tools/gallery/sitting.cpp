/*
 * Drives the game for the gallery: waits for conditions and buttons, presses, and saves numbered
 * shots in one folder. Whatever fails to appear in time is thrown from Await, on which Press and
 * PlayToLose both rest, so a sitting stops there instead of taking shots of the wrong screen.
 */
#include "gallery/sitting.h"

#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "engine/core/outside_text.h"
#include "game/play/gameplay_controller.h"
#include "pilot/board_player.h"

namespace sous {

Sitting::Sitting(Vec2i size, std::filesystem::path folder)
    : Driver({.screenSize = size}), folder(std::move(folder)) {
  std::error_code error;
  // The member is meant, as the parameter of the same name has been moved from. A folder that
  // already exists is no error.
  std::filesystem::create_directories(this->folder, error);
  if (error) {
    throw std::runtime_error(fmt::format("the folder {} cannot be made: {}",
                                         OutsidePath(this->folder), error.message()));
  }
}

void Sitting::Await(const std::function<bool()>& condition, std::string_view what) {
  if (!WaitUntil(condition)) throw std::runtime_error(fmt::format("{} never came", what));
}

void Sitting::Press(std::string_view button) {
  std::optional<Vec2> point;
  Await(
      [&] {
        for (const ShownButton& shown : ShownButtons()) {
          // If several buttons share the name, the last one that can be pressed is taken.
          if (shown.name == button && shown.CanBePressed()) point = shown.center;
        }
        return point.has_value();
      },
      button);
  TapAt(point.value_or(Vec2()));
}

void Sitting::Snap(std::string_view name, float delay) {
  Wait(delay);
  // The rising number keeps shots apart that are given the same name.
  Shot((folder / fmt::format("{:02}_{}.png", ++shotCount, name)).string());
}

void Sitting::PressAndSnap(std::string_view button, std::string_view name) {
  Press(button);
  Snap(name);
}

void Sitting::CheckLog() {
  for (const std::string& line : device.log.Take(LogLevel::Warning)) {
    // Only these two kinds of line fail the sitting; other warnings pass.
    if (line == "Mismatch data" || line.starts_with(kExceptionLogPrefix)) {
      throw std::runtime_error("the game logged: " + line);
    }
  }
}

void PlayToLose(Sitting& sitting) {
  const auto isLost = [] { return GameplayController::GameState() == GameState::Lose; };
  while (true) {
    // Waits for either one, since a lost game brings no further turn. The loss is looked at first,
    // so no move is sought on a lost board.
    sitting.Await([&] { return GameplayController::IsUserTurn() || isLost(); }, "a turn");
    if (isLost()) return;
    PlayMove(sitting, LegalMoves().back());
  }
}

}  // namespace sous
