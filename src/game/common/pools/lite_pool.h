#pragma once

#include "engine/scene/node.h"

namespace sous {

class PoolFactory;

/// Gives its node back to a factory after a lifetime. Disabling the node calls that off.
class LitePool : public Component {
 public:
  /// Calls `OnInitialized` on the node's own `LitePool`, which is added when missing.
  static void Arm(const NodeRef& node, Ref<PoolFactory> factory, float lifetime);

  /// Starts the lifetime anew. Without a factory, its end destroys the node.
  void OnInitialized(Ref<PoolFactory> factory, float lifetime);

 private:
  Task<> ReturnAfterLifetime();

  Ref<PoolFactory> poolFactory;
  TaskHandle HideCoroutine;
  float HideTime = 0;
};

}  // namespace sous
