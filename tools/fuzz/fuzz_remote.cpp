// The input is the server's answer: a JSON object of keys and values.

#include "fuzz/mutators.h"
#include "fuzz/tour.h"
#include "game/ads/ad_flow.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

constexpr std::string_view kRealAnswer = R"({
  "ActiveGameConfig": {"firebaseGameConfigType": 1},
  "GameConfig": {"ListScore": [0, 8, 16, 24, 32, 48, 64, 96, 128]},
  "AdBreakConfig": {"adBreakType": 1, "FirstAdBreakTime": 5, "AdBreakTime": 5,
                    "currencyCostType": 1, "SkipCost": 60, "currencyBonusType": 0,
                    "AdBreakBonus": 50, "CountDownTime": 3, "BannerAdTime": 5},
  "BoosterLimitConfig": {"LimitBoosterUsed": 2}
})";

// Takes a copy, because looking up a missing key adds it with a null. The game then gets the text
// "null" for that setting.
void PlayWithValues(boost::json::object values) {
  Tour tour;
  tour.game.LaunchAtHome();
  MakeRich();
  // A nested object is serialized again, while a string is handed over as it stands. A member that
  // was mutated into a string can thus bring broken JSON to the game.
  RemoteRecord().SaveActiveGameConfig(TextOf(values["ActiveGameConfig"]));
  RemoteRecord().SaveFirebaseGameConfig(TextOf(values["GameConfig"]));
  AdFlow::OnLoadAdEventConfig(TextOf(values["AdBreakConfig"]));
  RemoteRecord().SaveLimitBoosterConfig(TextOf(values["BoosterLimitConfig"]));
  tour.PlayGame();
  // What has been stored must load again.
  tour.game.LaunchAtHome();
  tour.game.Quit();
}

}  // namespace
}  // namespace sous

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  // Parsed on the first mutation and kept, as the object to start from when the input is empty or
  // unreadable.
  static const boost::json::object kReal = sous::AsObject(sous::kRealAnswer);
  return sous::WriteInput(sous::MutateJson(sous::AsText(data, size), kReal, seed), {data, room});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Input that is no JSON object becomes an empty one, and the game is still played, with all four
  // settings null.
  sous::PlayWithValues(sous::AsObject(sous::AsText(data, size)));
  return 0;
}
