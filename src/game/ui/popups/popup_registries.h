#pragma once

#include "engine/scene/singleton.h"
#include "game/ui/popups/notify_popup_handler.h"
#include "game/ui/popups/popup_handler.h"

namespace sous {

/// A registry that lives and dies with its scene.
template <class T>
class ScenePopupHandler : public PopupHandler {
 public:
  /// Empty in any other scene.
  static Ref<T> Instance() { return InstanceSlot<T>(); }

 private:
  void OnCreate() override { InstanceSlot<T>() = static_cast<T*>(this); }
};

class HomePopupHandler : public ScenePopupHandler<HomePopupHandler> {};

class GameplayPopupHandler : public ScenePopupHandler<GameplayPopupHandler> {};

/// For popups that must show over any scene's own.
class TopPopupHandler : public PopupHandler {
 public:
  static Ref<TopPopupHandler> Instance();
};

/// Keeps the two registries under it alive in every scene.
class DontDestroyObjectCustom : public PersistentSingleton<DontDestroyObjectCustom> {
 public:
  Ref<NotifyPopupHandler> notifyPopupHandler;
  Ref<TopPopupHandler> topPopupHandler;
};

inline Ref<TopPopupHandler> TopPopupHandler::Instance() {
  return DontDestroyObjectCustom::Instance()->topPopupHandler;
}

}  // namespace sous
