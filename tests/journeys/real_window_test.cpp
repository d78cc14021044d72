#include <csignal>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/json_reader.h"
#include "game/guide/tutorial_manager.h"
#include "game/records/db_controller.h"
#include "pilot/board_player.h"
#include "pilot/running_game.h"
#include "platform/store/prefs_file.h"
#include "sandbox/process.h"
#include "sandbox/temp_folder.h"
#include "sandbox/virtual_display.h"
#include "support/driver_test.h"

namespace sous {
namespace {

constexpr Vec2i kWindowSize{405, 720};
constexpr int kTowerHeight = 3;
constexpr int kTargetColumn = 2;
/// No new row holds an Overheat block, so this one can be found again whatever rows come.
constexpr BoosterType kMarker = BoosterType::Overheat;

/// Stores a game that the next start goes on with: the marker alone on top of a tower. The result
/// is where each of the board's cells lies in the window, by column and row.
std::vector<std::vector<Vec2i>> SaveAGame(const std::filesystem::path& folder) {
  Driver driver({.dataFolder = folder, .screenSize = kWindowSize});
  driver.StartGame();
  UserRecord().SetCompletedTutorial(kBoardTutorial);
  EXPECT_TRUE(driver.WaitUntil([] { return IsInScene(GameSceneType::GameScene); }));
  driver.Wait(1);

  std::vector<std::vector<Vec2i>> points(kTargetColumn + 1);
  for (int x = 0; x <= kTargetColumn; ++x) {
    for (int y = 0; y <= kTowerHeight + 2; ++y) points[x].emplace_back(ScreenPointOfCell({x, y}));
  }
  std::vector<IngredientBoardDB> blocks{{BlockType::Booster, kMarker, {0, kTowerHeight}, 1}};
  for (int y = 0; y < kTowerHeight; ++y) {
    blocks.emplace_back(BlockType::Ingredient, IngredientType::Ingredient1, Vec2i(0, y), 4);
  }
  RunRecord().SaveBoard(blocks);
  return points;
}

GameplayDB StoredRun(const std::filesystem::path& folder) {
  const auto stored = PrefsFile(folder / "prefs.db").ReadOne(DBKey::GAMEPLAY_DB);
  const auto& text = std::get<std::string>(stored.value());
  return FromJson<GameplayDB>(text, JsonRules::Stored);
}

Vec2i StoredMarker(const std::filesystem::path& folder) {
  const GameplayDB run = StoredRun(folder);
  const auto* marker = FindFirst(run.boardDatas, &IngredientBoardDB::boosterType, kMarker);
  return marker ? marker->gridPos : Vec2i(-1);
}

TEST(RealGame, SavesAMoveMadeWithTheMouse) {
  const TempFolder dataHome;
  const std::filesystem::path folder = dataHome.Path() / "sous-slide";
  const auto points = SaveAGame(folder);

  const ScopedVariable variable("XDG_DATA_HOME", dataHome.Path());
  const VirtualDisplay display;
  Process game({BuiltProgram("sous-slide")});
  const std::string window = VirtualDisplay::GameWindow();
  const auto moveTo = [&](int column, int row, const std::string& button) {
    const Vec2i point = points.at(column).at(row);
    VirtualDisplay::Xdotool({"mousemove", "--window", window, std::to_string(point.x),
                             std::to_string(point.y), button, "1"});
  };

  // A continued game pushes up a row first. A drag aimed before that would hit the tower.
  ASSERT_TRUE(Eventually([&] { return StoredRun(folder).boardDatas.size() > kTowerHeight + 1; }))
      << testing::PrintToString(game.Errors());
  // Only now: while the game sets its window up, it puts back the size that it chose itself.
  VirtualDisplay::Xdotool(
      {"windowsize", window, std::to_string(kWindowSize.x), std::to_string(kWindowSize.y)});
  // As an impatient player would: until the board is at rest, a drag does nothing.
  ASSERT_TRUE(Eventually([&] {
    const Vec2i marker = StoredMarker(folder);
    if (marker.x != 0) return true;
    moveTo(0, marker.y, "mousedown");
    moveTo(kTargetColumn, marker.y, "mouseup");
    return false;
  })) << testing::PrintToString(game.Errors());

  game.Signal(SIGTERM);
  EXPECT_EQ(game.ExitStatus(), 0);
  EXPECT_EQ(StoredMarker(folder).x, kTargetColumn);
}

}  // namespace
}  // namespace sous
