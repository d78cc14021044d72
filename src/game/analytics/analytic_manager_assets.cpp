/*
 * Reads settings/analytics.json into a local struct and hands its fields to AnalyticManager, whose
 * Initialize then searches the list for an active service.
 */
#include <utility>

#include "engine/core/json_asset.h"
#include "engine/core/json_tagged.h"
#include "game/analytics/analytic_manager.h"
#include "game/analytics/firebase_analytic_service.h"

namespace sous {

// FirebaseAnalyticService is the one concrete type named here; another kind of service has to be
// made known here before the settings can create it.
static void ReadJson(const JsonReader& reader, std::shared_ptr<AnalyticService>& service) {
  ReadTagged<FirebaseAnalyticService>(reader, service);
}

namespace {

struct AnalyticSettings {
  std::vector<std::shared_ptr<AnalyticService>> ListAnalyticServices;
  bool IsActiveAnalytic = false;
};
BOOST_DESCRIBE_STRUCT(AnalyticSettings, (), (ListAnalyticServices, IsActiveAnalytic))

}  // namespace

void AnalyticManager::LoadAssets() {
  // Has to happen before Initialize, which would otherwise see the default IsActiveAnalytic of
  // false and treat analytics as off.
  auto settings = LoadJsonAsset<AnalyticSettings>("settings/analytics.json");
  ListAnalyticServices = std::move(settings.ListAnalyticServices);
  IsActiveAnalytic = settings.IsActiveAnalytic;
}

}  // namespace sous
