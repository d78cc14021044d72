#include "game/content/shop/package.h"

#include "engine/core/json_tagged.h"

namespace sous {

void PackageSO::Validate(const JsonReader& reader) const {
  reader.Require(amount > 0, "amount", "must be above 0");
}

void ReadJson(const JsonReader& reader, std::shared_ptr<const PackageSO>& item) {
  ReadTagged<CurrencyPackSO, BoosterPackSO, NoAdPackageSO>(reader, item);
}

}  // namespace sous
