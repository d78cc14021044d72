#pragma once

#include <memory>

#include "engine/core/enums.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace sous {

class PopupAnimationBaseSO;
class PopupHandler;

BOOST_DEFINE_ENUM_CLASS(PopupType, None, NotificationPopup, ConfirmPopup, PausePopup, LosePopup,
                        HomeMenuPopup, RecipeMenuPopup, CharacterSkinPopup, OptionPurchasePopup,
                        ScoreRankPopup, ShopPopup, SettingPopup, QuestPopup, AdBreakPopup,
                        RevivePopup)
BOOST_DEFINE_ENUM_CLASS(PopupState, None, Showing, Opened, Hiding, Closed)

/// A modal screen. Its own node stays active; its content shows and hides. Open and close it
/// through its registry.
class PopupBase : public Component {
 public:
  virtual void Initialize(PopupHandler& handler);

  sous::PopupType PopupType() const { return popupType; }
  sous::PopupState PopupState() const { return popupState; }
  void SetPopupState(sous::PopupState state) { popupState = state; }
  bool IsOpened() const { return popupState == PopupState::Opened; }
  bool IsHiding() const { return popupState == PopupState::Hiding; }
  bool IsClosed() const { return popupState == PopupState::Closed; }

  void OnShow(Action showCB, Action closedCB);
  void OnHide(Action hideCB);
  /// Comes back after the popup that covered it has closed.
  void ForceShow();
  /// Makes room for another popup, and keeps its closed callback for its real close.
  void ForceHide(Action hideCB);
  void PopupClosesItself(Action hideCB = {});

  /// Makes the action the button's only listener, or leaves it none. It is not run while the popup
  /// is hiding.
  void RegisterEventButton(const Ref<Button>& button, Action action = {});
  void SetCanvasGroup(float alpha, bool interactable, bool blocksInput);
  static void SetActiveObject(Node& object, bool active) { object.SetActive(active); }

  sous::PopupType popupType = PopupType::None;
  Ref<CanvasGroup> contentCG;
  std::shared_ptr<const PopupAnimationBaseSO> popupAnimationSO;

 protected:
  virtual void HandleBeforeShow() {}
  virtual void HandleAfterHide() {}

  Action ClosedCB;
  Ref<PopupHandler> popupHandler;

 private:
  using Transition = void (PopupAnimationBaseSO::*)(CanvasGroup&, Action) const;

  void Enter(Transition transition, Action then);
  void Leave(Transition transition, Action then);
  /// Drops `then` when a later transition has begun by the time this one ends.
  void Play(Transition transition, Action then);

  sous::PopupState popupState = PopupState::None;
  int transitionCount = 0;
};

}  // namespace sous
