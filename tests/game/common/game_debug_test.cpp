#include "game/common/game_debug.h"

#include "support/app_test.h"

namespace sous {
namespace {

using DebugSwitches = AppTest;

TEST_F(DebugSwitches, AreShippedOffAndHoldForTheirSceneOnly) {
  EXPECT_EQ(BuildGameDebug(Scene())._debugStatus, DebugStatus::None);

  const std::tuple<const char*, bool, bool> cases[] = {
      {"DebugMode", false, true}, {"SkipTutorial", true, false}, {"All", true, false}};
  for (const auto& [status, skips, debugs] : cases) {
    device.content.files["settings/debug.json"] =
        fmt::format(R"({{"_debugStatus": "{}"}})", status);
    BuildGameDebug(Scene());
    EXPECT_EQ(GameDebug::IsSkipTutorial(), skips) << status;
    EXPECT_EQ(GameDebug::IsDebugMode(), debugs) << status;
    ReloadScene();
    EXPECT_FALSE(GameDebug::IsSkipTutorial() || GameDebug::IsDebugMode());
  }
}

}  // namespace
}  // namespace sous
