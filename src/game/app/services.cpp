/*
 * Puts the long-lived nodes into the first scene, service by service, and finishes with the node
 * whose component starts the outside services. The order of the nodes is separate from the order
 * of starting, which PeristentMananger::StartServices sets by waiting for the records itself.
 */
#include "game/app/services.h"

#include "game/ads/ad_settings.h"
#include "game/analytics/analytic_manager.h"
#include "game/app/peristent_mananger.h"
#include "game/audio/audio_service.h"
#include "game/content/shop/iap_manager.h"
#include "game/content/so_container.h"
#include "game/guide/tutorial_view.h"
#include "game/play/customers/customers_view.h"
#include "game/play/effects/effects_view.h"
#include "game/records/db_controller.h"
#include "game/tutorials/tutorial_scripts.h"
#include "game/ui/hud/coin_hud_view.h"
#include "game/ui/loading_global_handler.h"
#include "game/ui/popups/message_popups_view.h"

namespace sous {
namespace {

// The component needs firebaseEventConfig before its OnStart, since StartServices calls through
// it. An option that is absent leaves the loader's url or caFile as AddRemoteConfigLoader made it.
void AddStartUpSequencer(Node& scene, const GameOptions& options) {
  Node& node = scene.AddChild("PeristentMananger");
  FirebaseEventConfig& loader = AddRemoteConfigLoader(node);
  if (options.remoteConfigUrl) loader.url = *options.remoteConfigUrl;
  if (options.remoteConfigCaFile) loader.caFile = *options.remoteConfigCaFile;
  node.Add<PeristentMananger>().firebaseEventConfig = loader;
}

}  // namespace

void BuildServices(Node& scene, const GameOptions& options) {
  RegisterCustomerTemplates();
  RegisterEffectTemplates();
  scene.AddChild("DBController").Add<DBController>();
  scene.AddChild("SOContainer").Add<SOContainer>().LoadAssets();
  BuildAudioService(scene);
  scene.AddChild("AnalyticManager").Add<AnalyticManager>().LoadAssets();
  scene.AddChild("IAPManager").Add<IAPManager>().LoadAssets();
  RegisterCoinSprites();
  AddPersistentPopups(scene);
  AddSceneCover(scene);
  AddTutorialManager(scene).createSequence = CreateTutorialSequence;
  AddAdvertisements(scene);
  AddStartUpSequencer(scene, options);
}

}  // namespace sous
