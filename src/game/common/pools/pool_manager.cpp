/*
 * Routes requests by pool kind: FactoryFor looks the kind up in DictFactory, and with no factory
 * the spawning and giving-back calls work on plain copies instead. The static calls share the
 * state of one scene instance, whose dictionary OnInstanceCreated fills from ListPoolFactory. The
 * list must therefore be complete before the creation hook runs, since nothing here reads it
 * again.
 */
#include "game/common/pools/pool_manager.h"

#include <stdexcept>

#include "engine/core/json_asset.h"

namespace sous {

Node& PoolManager::Spawn(PoolType kind, const Template& prefab, const SpawnPlace& place,
                         bool active) {
  const Ref<PoolFactory> factory = FactoryFor(kind);
  return factory ? factory->Spawn(prefab, place, active) : SpawnUnpooled(prefab, place, active);
}

Node& PoolManager::SpawnLitePool(PoolType kind, const Template& prefab, const SpawnPlace& place,
                                 float lifetime, bool active) {
  Node& instance = Spawn(kind, prefab, place, active);
  // Arm receives null when the kind has no factory, just as Spawn falls back to a plain copy.
  LitePool::Arm(instance, FactoryFor(kind), lifetime);
  return instance.SetActive(active);
}

void PoolManager::DeSpawn(PoolType kind, const NodeRef& node) {
  if (const Ref<PoolFactory> factory = FactoryFor(kind)) {
    factory->ReturnToPool(node);
  } else if (node) {
    // Without a factory a null node is ignored; with one, ReturnToPool gets it as it is.
    node->Destroy();
  }
}

void PoolManager::ClearPoolType(PoolType kind) {
  if (const Ref<PoolFactory> factory = FactoryFor(kind)) factory->ClearAllPool();
}

void PoolManager::ClearAllPool() {
  if (!HasInstance()) return;
  for (const auto& [kind, factory] : Instance()->DictFactory) factory->ClearAllPool();
}

void PoolManager::OnInstanceCreated() {
  for (const PoolSO& setting : ListPoolFactory) {
    // Checked before a factory is made, as the assignment below would replace the first factory of
    // the kind.
    if (DictFactory.contains(setting.poolType)) {
      throw std::logic_error("The pool kind " + EnumName(setting.poolType) + " is listed twice");
    }
    PoolFactory& factory = PoolFactoryPrefab.Instantiate(GetNode());
    // The settings go in before the factory is entered, so a lookup finds it ready.
    factory.Initialized(setting);
    DictFactory[setting.poolType] = factory;
  }
}

Ref<PoolFactory> PoolManager::FactoryFor(PoolType kind) {
  // Things are also given back while a scene goes down, when no manager may be made.
  if (!HasInstance()) return nullptr;
  const auto& factories = Instance()->DictFactory;
  const auto found = factories.find(kind);
  return found == factories.end() ? nullptr : found->second;
}

Node& PoolManager::SpawnUnpooled(const Template& prefab, const SpawnPlace& place, bool active) {
  // Without a parent in `place`, the copy hangs directly under the current scene, and clearing the
  // pools does not reach it.
  Node& parent = place.ParentOr(World::Current().Scene());
  return place.Put(prefab.Instantiate(parent), parent).SetActive(active);
}

PoolManager& BuildPoolManager(Node& scene) {
  // Through a template, so that the list is set before the creation hook wherever this is called.
  const TemplateOf<PoolManager> manager("PoolManager", [](Node& node) {
    node.Add<PoolManager>().ListPoolFactory =
        LoadJsonAsset<std::vector<PoolSO>>("settings/pools.json");
  });
  return manager.Instantiate(scene);
}

}  // namespace sous
