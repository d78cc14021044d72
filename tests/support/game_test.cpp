#include "support/game_test.h"

#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"

namespace sous {

bool GameTest::WaitForScene(GameSceneType scene) {
  return WaitUntil([name = EnumName(scene)] { return World::Current().ActiveSceneName() == name; });
}

bool GameTest::WaitForButton(std::string_view name) {
  return WaitUntil([name] {
    const auto shown = FindButton(name);
    return shown && shown->enabled &&
           PointerRouter::Current().HandlerNodeAt(shown->center) == NodeRef(shown->button);
  });
}

}  // namespace sous
