#include "game/common/pools/pool_factory.h"

#include <cstddef>
#include <utility>

#include <boost/algorithm/string/erase.hpp>

#include "engine/tween/tweens.h"

namespace sous {
namespace {

/// Marks an instance of a component pool, so that it finds its way back there whether it is given
/// back as a node or as a component.
class ComponentPoolMember : public Component {};

std::string KeyOf(const std::string& name) { return boost::erase_all_copy(name, kCloneSuffix); }

}  // namespace

void PoolFactory::Initialized(const PoolSO& asset) {
  setting = asset;
  CreatePoolParent();
  GetNode().SetName(EnumName(asset.poolType));
}

void PoolFactory::CreatePoolParent() {
  DespawnParent = GetNode().AddChild("DespawnParent");
  PoolParent = GetNode().AddChild("PoolParent");
  GetNode().SetActive(true);
}

std::string PoolFactory::GetPrefabName(Node& node) {
  node.SetName(KeyOf(node.Name()));
  return node.Name();
}

PoolFactory::Pool& PoolFactory::GetPoolFor(const Template& prefab) {
  return FindOrAddPool(DictGameObjectPools, KeyOf(prefab.Name()), prefab);
}

void PoolFactory::ReturnToPool(const NodeRef& node) {
  if (!node) return;
  node->SetParent(*DespawnParent);
  if (node && node->IsActiveInHierarchy()) {
    Pools& pools = node->Get<ComponentPoolMember>() ? DictPools : DictGameObjectPools;
    // Blocks and cells take the name of their place while they are out.
    if (node->Origin()) node->SetName(node->Origin().Name());
    FindOrAddPool(pools, GetPrefabName(*node), node->Origin()).Release(*node);
  }
  // Last, since the hooks that ran on the way may have started more of them.
  if (node) tween::KillSubtree(*node);
}

void PoolFactory::ClearAllPool() {
  for (const Ref<Node>& instance : PoolParent->Children()) ReturnToPool(instance);
}

void PoolFactory::ClearGameObjectPool(const Template& prefab) {
  for (const Ref<Node>& instance : PoolParent->Children()) {
    if (instance && KeyOf(instance->Name()) == KeyOf(prefab.Name())) ReturnToPool(instance);
  }
}

PoolFactory::Pool& PoolFactory::GetComponentPoolFor(const Template& prefab) {
  return FindOrAddPool(DictPools, KeyOf(prefab.Name()), prefab);
}

PoolFactory::Pool& PoolFactory::FindOrAddPool(Pools& pools, const std::string& key,
                                              const Template& source) {
  // A node that was built by hand has no template, and leaves the choice to the first spawn.
  if (Template& known = sources[key]; !known) known = source;
  if (const auto found = pools.find(key); found != pools.end()) return found->second;

  const bool ofComponents = &pools == &DictPools;
  Pool::Setup setup{
      .create = [this, key, ofComponents]() -> Node& { return CreateInstance(key, ofComponents); },
      .onGet = [](Node& instance) { instance.SetActive(true); },
      .onRelease = [](Node& instance) { instance.SetActive(false); },
      .destroy = &Node::Destroy,
      .collectionCheck = setting.CheckPool,
      .capacity = static_cast<std::size_t>(setting.Capacity),
      .maxSize = static_cast<std::size_t>(setting.MaxSize),
  };
  return pools.emplace(key, std::move(setup)).first->second;
}

Node& PoolFactory::CreateInstance(const std::string& key, bool forComponentPool) {
  Node& instance = sources.at(key).Instantiate(*PoolParent).SetActive(false);
  if (forComponentPool) instance.Add<ComponentPoolMember>();
  return instance;
}

Node& PoolFactory::Take(Pool& pool, const SpawnPlace& place, bool active) {
  return place.Put(pool.Get(), *PoolParent).SetActive(active);
}

}  // namespace sous
