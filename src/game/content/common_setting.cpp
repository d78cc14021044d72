/*
 * Finds a currency's icon in the common settings by matching its type against the table.
 */
#include "game/content/common_setting.h"

#include "game/content/settings_table.h"

namespace sous {

Sprite CommonSettingSO::GetSpriteCurrency(CurrencyType type) const {
  return FindSettingValue(currencyDatas, &CurrencyData::CurrencyType, type,
                          &CurrencyData::CurrencyIcon);
}

}  // namespace sous
