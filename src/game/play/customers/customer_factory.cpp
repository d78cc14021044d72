/*
 * Checks the customer settings, draws random looks from them and moves customer shells in and out
 * of the NFC pool; the models inside them use a separate pool.
 */
#include "game/play/customers/customer_factory.h"

#include "game/common/pools/pool_manager.h"
#include "game/common/random_extensions.h"
#include "game/play/customers/customer_npc.h"

namespace sous {

void CustomerDataSO::Validate(const JsonReader& reader) const {
  reader.Require(static_cast<bool>(Prefab), "Prefab", "must name a template");
}

void CustomerSetting::Validate(const JsonReader& reader) const {
  // GetCustomerData draws from this list and needs at least one entry.
  reader.Require(!ListCustomerData.empty(), "ListCustomerData", "must list a customer");
  reader.Require(static_cast<bool>(NPCPrefab), "NPCPrefab", "must name a template");
  reader.Require(NextTurnDelayTime >= 0, "NextTurnDelayTime", "must not be negative");
  reader.Require(MoveTime >= 0, "MoveTime", "must not be negative");
}

const CustomerDataSO& CustomerFactory::GetCustomerData() const {
  return RandomExtensions::Rand(ListCustomerData);
}

CustomerNPC& CustomerFactory::GetCustomerNPC(Node& parent) const {
  // Spawned inactive, so that the caller can set it up before showing it.
  return PoolManager::Spawn(PoolType::NFC, NPCPrefab, parent, false);
}

void CustomerFactory::DeSpawnCustomerNPC(const CustomerNPC& customer) {
  PoolManager::DeSpawn(PoolType::NFC, customer);
}

}  // namespace sous
