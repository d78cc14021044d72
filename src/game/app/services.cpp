#include "game/app/services.h"

#include "game/content/so_container.h"

namespace sous {

void BuildServices(Node& scene, const GameOptions& /*options*/) {
  scene.AddChild("SOContainer").Add<SOContainer>().LoadAssets();
}

}  // namespace sous
