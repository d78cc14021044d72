#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/enums.h"
#include "engine/core/json_reader.h"

namespace sous {

/// `NFC` is for the customers' shells and `Character` for their models.
BOOST_DEFINE_ENUM_CLASS(PoolType, None, Cell, Ingredient, IngredientPrepare, NFC, Character, Item,
                        Effect, UI, ScoreFly, Others)

/// How the pools of one kind are set up.
struct PoolSO {
  PoolType poolType = PoolType::None;
  int Capacity = 10;
  /// The most idle instances that a pool keeps.
  int MaxSize = 100;
  /// Makes giving back an idle instance an error.
  bool CheckPool = false;

  void Validate(const JsonReader& reader) const {
    reader.Require(Capacity >= 0, "Capacity", "must not be negative");
    reader.Require(MaxSize >= 0, "MaxSize", "must not be negative");
  }
};
BOOST_DESCRIBE_STRUCT(PoolSO, (), (poolType, Capacity, MaxSize, CheckPool))

}  // namespace sous
