/*
 * Creates the advertisement and remote configuration components under a given node and fills them
 * from JSON assets. Each asset is read into a private structure first, whose values are then moved
 * or copied into the component's public fields.
 */
#include "game/ads/ad_settings.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json_asset.h"
#include "engine/core/json_tagged.h"
#include "game/ads/ad_factory.h"
#include "game/ads/ad_flow.h"
#include "game/ads/admob_service.h"

namespace sous {

// `AdService` is only a base, so the concrete type comes from a tag in the JSON. `AdmobService` is
// the one type offered here; another service has to be added to this list before settings can name
// it.
static void ReadJson(const JsonReader& reader, std::shared_ptr<AdService>& service) {
  ReadTagged<AdmobService>(reader, service);
}

namespace {

struct AdSettings {
  std::vector<std::shared_ptr<AdService>> ListAdService;
  VideoAdType videoAdType = VideoAdType::InterstialAd;
  bool UseTestAd = false;
  bool ActiveAdBreak = true;
  BOOST_DESCRIBE_CLASS(AdSettings, (), (ListAdService, videoAdType, UseTestAd, ActiveAdBreak), (),
                       ())
};

struct LoaderSettings {
  std::string url;
  std::string caFile;
  std::vector<FirebaseEventConfig::FirebaseConfig> firebaseConfigs;
  BOOST_DESCRIBE_CLASS(LoaderSettings, (), (url, caFile, firebaseConfigs), (), ())
};

}  // namespace

// One asset feeds two components. Both are added before their fields are assigned, so whatever
// they do while being added cannot rely on these settings.
void AddAdvertisements(Node& scene) {
  auto settings = LoadJsonAsset<AdSettings>("settings/ads.json");
  auto& front = scene.AddChild("AdFactory").Add<AdFactory>();
  front.ListAdService = std::move(settings.ListAdService);
  front.videoAdType = settings.videoAdType;
  front.UseTestAd = settings.UseTestAd;
  scene.AddChild("AdFlow").Add<AdFlow>().ActiveAdBreak = settings.ActiveAdBreak;
}

FirebaseEventConfig& AddRemoteConfigLoader(Node& parent) {
  auto settings = LoadJsonAsset<LoaderSettings>("settings/remote_config.json");
  auto& loader = parent.AddChild("FirebaseEventConfig").Add<FirebaseEventConfig>();
  loader.url = std::move(settings.url);
  loader.caFile = std::move(settings.caFile);
  loader.firebaseConfigs = std::move(settings.firebaseConfigs);
  // The caller starts the loader through `InitializeEventConfig`, which does nothing when the
  // `url` from the settings is empty.
  return loader;
}

}  // namespace sous
