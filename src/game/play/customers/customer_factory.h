#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/json_reader.h"
#include "engine/draw/sprite.h"
#include "engine/scene/singleton.h"

namespace sous {

class CustomerNPC;

BOOST_DEFINE_ENUM_CLASS(CustomerType, None, Customer1, Customer2, Customer3, Customer4)

/// One look of customer.
struct CustomerDataSO {
  void Validate(const JsonReader& reader) const;

  CustomerType customerType{};
  Sprite Icon;
  /// The model, which carries a `CustomerModel`.
  Template Prefab;
};
BOOST_DESCRIBE_STRUCT(CustomerDataSO, (), (customerType, Icon, Prefab))

struct CustomerSetting {
  void Validate(const JsonReader& reader) const;

  std::vector<CustomerDataSO> ListCustomerData;
  Template CustomerNPCPrefab;
  /// The shell that every customer is made from.
  TemplateOf<CustomerNPC> NPCPrefab;
  /// Seconds from a failed order to the call for the next customer.
  float NextTurnDelayTime = 0;
  /// Seconds for a step up in the queue, during which the player cannot move.
  float MoveTime = 0;
};
BOOST_DESCRIBE_STRUCT(CustomerSetting, (),
                      (ListCustomerData, CustomerNPCPrefab, NPCPrefab, NextTurnDelayTime, MoveTime))

class CustomerFactory : public SceneSingleton<CustomerFactory>, public CustomerSetting {
 public:
  explicit CustomerFactory(CustomerSetting setting = {}) : CustomerSetting(std::move(setting)) {}

  /// A random one.
  const CustomerDataSO& GetCustomerData() const;
  /// An inactive shell.
  CustomerNPC& GetCustomerNPC(Node& parent) const;
  static void DeSpawnCustomerNPC(const CustomerNPC& customer);
};

}  // namespace sous
