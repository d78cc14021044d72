// The input is a JSON object of store keys and what is stored under them.

#include <array>

#include "fuzz/mutators.h"
#include "fuzz/tour.h"
#include "game/records/db_controller.h"
#include "pilot/running_game.h"

namespace sous {
namespace {

constexpr std::array kHomeButtons{"ButtonQuest", "ButtonScore", "ButtonShop", "ButtonRecipe",
                                  "ButtonCharacterSkin"};

/// Of a player who has been everywhere and is in the middle of a second game.
boost::json::object RealRecords() {
  Tour tour;
  tour.game.LaunchAtHome();
  MakeRich();
  for (const char* button : kHomeButtons) tour.Visit(button);
  tour.PlayGame();
  while (!WatchedGame::BoardAwaitsInput()) {
    if (!tour.game.TryTap("ButtonPlay")) tour.game.Frames();
  }
  tour.game.Quit();

  boost::json::object records;
  for (const auto& [key, value] : tour.game.device.store.Committed()) {
    if (const auto* text = std::get_if<std::string>(&value)) records[key] = AsObject(*text);
  }
  return records;
}

void PlayRecords(const boost::json::object& records) {
  Tour tour;
  tour.game.recordsAreForeign = true;
  for (const auto& record : records) {
    tour.game.device.store.SetString(record.key(), TextOf(record.value()));
  }
  tour.game.Launch();
  while (!IsInScene(GameSceneType::HomeScene) && !WatchedGame::BoardAwaitsInput())
    tour.game.Frames();
  // The tour cannot follow a tutorial.
  if (!UserRecord().IsTutorialCompleted()) tour.game.LaunchAtHome();
  for (const char* button : kHomeButtons) tour.Visit(button);
  tour.PlayGame();
  tour.game.Quit();
}

}  // namespace
}  // namespace sous

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  static const boost::json::object kReal = sous::RealRecords();
  return sous::WriteInput(sous::MutateJson(sous::AsText(data, size), kReal, seed), {data, room});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sous::PlayRecords(sous::AsObject(sous::AsText(data, size)));
  return 0;
}
