#pragma once

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace sous {

/// What a button of the home screen does. It shares its node with the `Button`.
class ButtonAction : public Component {
 public:
  /// Whether the marker may show at all.
  bool activeNotice = false;
  /// The marker, if the button has one.
  Ref<Node> gobjNotice;

 protected:
  void OnCreate() override;
  void OnEnable() override { OnCheckingNotice(); }
  virtual void OnCheckingNotice();
  virtual bool ValidConditionNotice() const = 0;
  /// Sounds and announces the click; an override goes on to the button's own job.
  virtual void OnClickedButton();

 private:
  Ref<Button> btnClick;
};

}  // namespace sous
