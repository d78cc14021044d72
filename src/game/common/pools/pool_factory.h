#pragma once

#include <map>
#include <string>

#include "engine/core/object_pool.h"
#include "engine/scene/node.h"
#include "game/common/pools/lite_pool.h"
#include "game/common/pools/pool_so.h"
#include "game/common/pools/spawn_place.h"

namespace sous {

/// The pools of one kind, found by their template's name. The game goes through `PoolManager`.
class PoolFactory : public Component {
 public:
  using Pool = ObjectPool<Node>;

  void Initialized(const PoolSO& asset);
  void CreatePoolParent();
  const PoolSO& Setting() const { return setting; }

  /// The node's name without the mark of a copy, which the node is also renamed to.
  static std::string GetPrefabName(Node& node);

  /// A template that is used both as a plain one and as a `TemplateOf` has two pools.
  Pool& GetPoolFor(const Template& prefab);
  template <class T>
  Pool& GetPoolFor(const TemplateOf<T>& prefab) {
    return GetComponentPoolFor(prefab);
  }

  Node& Spawn(const Template& prefab, const SpawnPlace& place, bool active) {
    return Take(GetPoolFor(prefab), place, active);
  }
  template <class T>
  T& Spawn(const TemplateOf<T>& prefab, const SpawnPlace& place, bool active) {
    return *Take(GetPoolFor(prefab), place, active).template Get<T>();
  }
  template <class T>
  T& SpawnLitePool(const TemplateOf<T>& prefab, const SpawnPlace& place, float lifetime,
                   bool active) {
    T& instance = Spawn(prefab, place, active);
    LitePool::Arm(instance, this, lifetime);
    return instance;
  }

  /// An inactive node counts as being in its pool already: it is put away, but not used again.
  void ReturnToPool(const NodeRef& node);
  /// These give back the instances that were spawned without a parent of their own.
  void ClearAllPool();
  void ClearGameObjectPool(const Template& prefab);

 private:
  using Pools = std::map<std::string, Pool>;

  Pool& GetComponentPoolFor(const Template& prefab);
  Pool& FindOrAddPool(Pools& pools, const std::string& key, const Template& source);
  Node& CreateInstance(const std::string& key, bool forComponentPool);
  Node& Take(Pool& pool, const SpawnPlace& place, bool active);

  PoolSO setting;
  /// Holds new instances, and spawned ones that have no other parent.
  Ref<Node> PoolParent;
  /// Holds the instances that were given back.
  Ref<Node> DespawnParent;
  Pools DictPools;
  Pools DictGameObjectPools;
  /// What the pools of each name copy.
  std::map<std::string, Template> sources;
};

}  // namespace sous
