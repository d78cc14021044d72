/*
 * Runs a countdown on a spawned node, then returns the node to its factory or destroys it.
 */
#include "game/common/pools/lite_pool.h"

#include <utility>

#include "game/common/pools/pool_factory.h"
#include "game/common/wait_for.h"

namespace sous {

void LitePool::Arm(const NodeRef& node, Ref<PoolFactory> factory, float lifetime) {
  node->GetOrAdd<LitePool>().OnInitialized(std::move(factory), lifetime);
}

void LitePool::OnInitialized(Ref<PoolFactory> factory, float lifetime) {
  poolFactory = std::move(factory);
  HideTime = lifetime;
  // A reused node keeps its component, so a countdown still running from before would end the new
  // lifetime early.
  HideCoroutine.Stop();
  HideCoroutine = StartRoutine(ReturnAfterLifetime());
}

Task<> LitePool::ReturnAfterLifetime() {
  co_await WaitFor::Seconds(HideTime);
  if (poolFactory) {
    poolFactory->ReturnToPool(*this);
  } else {
    GetNode().Destroy();
  }
}

}  // namespace sous
