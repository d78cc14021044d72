#pragma once

#include <map>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/common/pools/pool_factory.h"

namespace sous {

/// The scene's object pools, ready before anything in the scene starts. A kind without a factory
/// still works: spawning makes a plain copy, and giving back destroys it.
///
/// An instance comes as its last user left it: set its place, scale and looks after spawning.
class PoolManager : public SceneSingleton<PoolManager> {
 public:
  static Node& Spawn(PoolType kind, const Template& prefab, const SpawnPlace& place, bool active);
  template <class T>
  static T& Spawn(PoolType kind, const TemplateOf<T>& prefab, const SpawnPlace& place,
                  bool active) {
    const Ref<PoolFactory> factory = FactoryFor(kind);
    return factory ? factory->Spawn(prefab, place, active)
                   : *SpawnUnpooled(prefab, place, active).template Get<T>();
  }

  /// The instance gives itself back after `lifetime` seconds, unless it is hidden before.
  static Node& SpawnLitePool(PoolType kind, const Template& prefab, const SpawnPlace& place,
                             float lifetime, bool active);

  /// Ends the node's tweens and routines. Leave hiding it to the pool: a node that is inactive
  /// itself is taken to be given back already, and is never used again.
  static void DeSpawn(PoolType kind, const NodeRef& node);

  /// These give back the instances that were spawned without a parent of their own.
  static void ClearPoolType(PoolType kind);
  static void ClearAllPool();

  /// No kind may be listed twice.
  std::vector<PoolSO> ListPoolFactory;
  TemplateOf<PoolFactory> PoolFactoryPrefab{"PoolFactory",
                                            [](Node& node) { node.Add<PoolFactory>(); }};

 private:
  void OnInstanceCreated() override;

  static Ref<PoolFactory> FactoryFor(PoolType kind);
  static Node& SpawnUnpooled(const Template& prefab, const SpawnPlace& place, bool active);

  std::map<PoolType, Ref<PoolFactory>> DictFactory;
};

/// For a scene's builder: adds a manager with the pools of the settings.
PoolManager& BuildPoolManager(Node& scene);

}  // namespace sous
