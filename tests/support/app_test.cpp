/*
 * Starts an app whose one scene is registered with a builder that adds nothing, and requests that
 * scene again to drop what a test has built.
 */
#include "support/app_test.h"

#include "engine/ui/canvas.h"

namespace sous {

AppTest::AppTest(const HeadlessOptions& options) : DriverTest(options) {
  Start([] {
    World::Current().RegisterScene(kSceneName, [](Node& /*scene*/) {});
    World::Current().RequestScene(kSceneName);
  });
}

Node& AppTest::AddCanvas() { return Scene().AddChild("Canvas").Add<Canvas>().GetNode(); }

void AppTest::ReloadScene() {
  World::Current().RequestScene(kSceneName);
  Frames();
}

}  // namespace sous
