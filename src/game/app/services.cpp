#include "game/app/services.h"

#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_service.h"
#include "game/content/shop/iap_manager.h"
#include "game/content/so_container.h"
#include "game/records/db_controller.h"

namespace sous {

void BuildServices(Node& scene, const GameOptions& /*options*/) {
  scene.AddChild("DBController").Add<DBController>();
  scene.AddChild("SOContainer").Add<SOContainer>().LoadAssets();
  BuildAudioService(scene);
  scene.AddChild("AnalyticManager").Add<AnalyticManager>().LoadAssets();
  scene.AddChild("IAPManager").Add<IAPManager>().LoadAssets();
}

}  // namespace sous
