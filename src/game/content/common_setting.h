/*
 * Declares the table that pairs each listed currency with its icon, described field by field for
 * reflection.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/draw/sprite.h"
#include "game/common/game_enums.h"

namespace sous {

struct CurrencyData {
  // Qualified because the member hides the type's name.
  sous::CurrencyType CurrencyType{};
  Sprite CurrencyIcon;
};
BOOST_DESCRIBE_STRUCT(CurrencyData, (), (CurrencyType, CurrencyIcon))

struct CommonSettingSO {
  Sprite GetSpriteCurrency(CurrencyType type) const;

  std::vector<CurrencyData> currencyDatas;
};
BOOST_DESCRIBE_STRUCT(CommonSettingSO, (), (currencyDatas))

}  // namespace sous
