#pragma once

#include <any>

#include "engine/core/callback.h"
#include "engine/core/enums.h"

namespace sous {

BOOST_DEFINE_ENUM_CLASS(EventId, CurrencySilveCoin, CurrencyGoldCoin, ChangeCharacterSkin,
                        UpdateBoosterUI, OnQuestCompleted, StopAdServices, HomeButtonClick)

/// It leaves the bus by itself when its owner is destroyed. To remove it sooner, keep a copy.
using EventCallback = Callback<const std::any&>;

/// The game's event bus.
struct EventDispatcher {
  /// A callback that is registered twice is called twice.
  static void Register(EventId id, EventCallback callback);
  static bool HasExistEvent(EventId id);
  /// Calls the callbacks at once, in the order of their registration. What they register or remove
  /// counts from the next push.
  static void Push(EventId id, const std::any& argument = {});
  /// Removes the callback's latest registration.
  static void RemoveCallback(EventId id, const EventCallback& callback);
  static void RemoveEvent(EventId id);
  static void RemoveAll();
};

}  // namespace sous
