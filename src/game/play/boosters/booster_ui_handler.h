#pragma once

#include <any>
#include <vector>

#include "engine/scene/component.h"
#include "game/common/event_dispatcher.h"

namespace sous {

class ButtonBoosterUI;

/// The bar of booster buttons. It is redrawn only when `UpdateBoosterUI` is pushed.
class BoosterUIHandler : public Component {
 public:
  Task<> InitializeNew();
  void UpdateBoosterUI(const std::any& data) const;

  std::vector<Ref<ButtonBoosterUI>> buttonBoosterUIs;

 private:
  void OnDestroy() override { EventDispatcher::RemoveCallback(EventId::UpdateBoosterUI, listener); }

  EventCallback listener{this, &BoosterUIHandler::UpdateBoosterUI};
};

}  // namespace sous
