#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "engine/core/find.h"
#include "engine/scene/singleton.h"
#include "game/content/so_container.h"

namespace sous {

/// Base of the effect players. Each has its `List` of records in the effect settings, and tells
/// them apart by `KindOf`; the first record of a kind wins.
template <class Player, auto List, auto KindOf>
class EffectPlayer : public SceneSingleton<Player> {
 public:
  using Kind = std::invoke_result_t<decltype(KindOf), const EffectSO&>;
  using RecordMap = std::map<Kind, const EffectSO*>;

  /// None when the settings have no such record.
  static const EffectSO* GetEffectSO(Kind kind) {
    if (Records().contains(kind)) return Records().at(kind);
    const auto* listed = FindFirst(SOContainer::EffectSO().*List, KindOf, kind);
    return listed ? listed->get() : nullptr;
  }

 protected:
  static RecordMap& Records() { return AppState<RecordMap>(); }

 private:
  void OnStart() override { this->Launch(ReadRecords()); }

  Task<> ReadRecords() {
    co_await Until(SOContainer::HasInstance);
    for (const auto& record : SOContainer::EffectSO().*List) {
      Records().try_emplace(std::invoke(KindOf, record), record.get());
    }
  }
};

}  // namespace sous
