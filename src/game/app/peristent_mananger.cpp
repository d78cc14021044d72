/*
 * Starts the services from a single task: advertisements once the records are ready, then
 * analytics, and the shop last.
 */
#include "game/app/peristent_mananger.h"

#include "engine/core/game_time.h"
#include "game/ads/ad_factory.h"
#include "game/analytics/analytic_manager.h"
#include "game/content/shop/iap_manager.h"
#include "game/records/db_controller.h"

namespace sous {
namespace {

/// The shop must open even when analytics never becomes ready.
constexpr double kLongestAnalyticsWait = 5;

}  // namespace

Task<> PeristentMananger::StartServices() {
  while (!DBController::IsInitialized()) co_await EndOfFrame();
  AdFactory::Initialize();
  // Launched, not awaited: the steps below go on without it.
  Launch(firebaseEventConfig->InitializeEventConfig());
  co_await EndOfFrame();

  AnalyticManager::Initialize();
  // The tolerance lets a sum of frame times just short of 5 end the wait.
  const double deadline = Time().elapsed + kLongestAnalyticsWait - kTimeTolerance;
  while (!AnalyticManager::Initialized() && Time().elapsed < deadline) co_await EndOfFrame();
  co_await IAPManager::Initialize();
}

}  // namespace sous
