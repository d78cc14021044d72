#include "game/app/services.h"

#include "game/content/so_container.h"
#include "game/records/db_controller.h"

namespace sous {

void BuildServices(Node& scene, const GameOptions& /*options*/) {
  scene.AddChild("DBController").Add<DBController>();
  scene.AddChild("SOContainer").Add<SOContainer>().LoadAssets();
}

}  // namespace sous
