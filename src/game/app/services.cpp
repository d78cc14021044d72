#include "game/app/services.h"

#include "game/analytics/analytic_manager.h"
#include "game/audio/audio_service.h"
#include "game/content/shop/iap_manager.h"
#include "game/content/so_container.h"
#include "game/guide/tutorial_view.h"
#include "game/records/db_controller.h"
#include "game/ui/hud/coin_hud_view.h"
#include "game/ui/loading_global_handler.h"
#include "game/ui/popups/message_popups_view.h"

namespace sous {

void BuildServices(Node& scene, const GameOptions& /*options*/) {
  scene.AddChild("DBController").Add<DBController>();
  scene.AddChild("SOContainer").Add<SOContainer>().LoadAssets();
  BuildAudioService(scene);
  scene.AddChild("AnalyticManager").Add<AnalyticManager>().LoadAssets();
  scene.AddChild("IAPManager").Add<IAPManager>().LoadAssets();
  RegisterCoinSprites();
  AddPersistentPopups(scene);
  AddSceneCover(scene);
  AddTutorialManager(scene);
}

}  // namespace sous
