/*
 * Finds a booster's record by its type through the shared settings-table lookup.
 */
#include "game/content/catalogues/booster_menu.h"

#include "game/content/settings_table.h"

namespace sous {

const BoosterDataSO* BoosterMenuSO::GetBoosterData(BoosterType type) const {
  return FindSetting(boosters, &BoosterDataSO::boosterType, type);
}

}  // namespace sous
