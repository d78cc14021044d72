/*
 * Runs one popup through its states: Closed, Showing, Opened, Hiding and Closed again. `Enter` and
 * `Leave` hold the steps common to the normal and the force transitions, and `Play` hands the
 * content to the animation and guards its completion. The registry reads the state to decide what
 * may open next, so the order in which state, hooks and callbacks change is part of the contract.
 */
#include "game/ui/popups/popup_base.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "game/ui/popups/popup_animation.h"
#include "game/ui/popups/popup_handler.h"

namespace sous {

void PopupBase::Initialize(PopupHandler& handler) {
  popupHandler = handler;
  popupState = PopupState::Closed;
  if (contentCG) SetActiveObject(contentCG->GetNode(), false);
  SetCanvasGroup(1, false, false);
}

void PopupBase::OnShow(Action showCB, Action closedCB) {
  // Stored before `Enter`, since the popup may ask to close while it is still being prepared.
  ClosedCB = std::move(closedCB);
  Enter(&PopupAnimationBaseSO::PlayShow, std::move(showCB));
}

void PopupBase::OnHide(Action hideCB) {
  Leave(&PopupAnimationBaseSO::PlayHide, {this, [this, hideCB = std::move(hideCB)] {
                                            // By now the state is Closed, so this callback may
                                            // already open another popup. `ForceHide` does not
                                            // touch `ClosedCB`, which is how a covered popup keeps
                                            // it.
                                            RunGuarded([this] { ClosedCB.RunOnce(); });
                                            hideCB();
                                          }});
}

void PopupBase::ForceShow() { Enter(&PopupAnimationBaseSO::PlayForceShow, {}); }

void PopupBase::ForceHide(Action hideCB) {
  Leave(&PopupAnimationBaseSO::PlayForceHide, std::move(hideCB));
}

void PopupBase::PopupClosesItself(Action hideCB) {
  // Going through the registry keeps its stack or queue in step with the popup's state.
  popupHandler->HidePopupType(popupType, std::move(hideCB));
}

void PopupBase::RegisterEventButton(const Ref<Button>& button, Action action) {
  button->onClick.Clear();
  if (!action) return;
  button->onClick.Add({this, [this, action = std::move(action)] {
                         if (!IsHiding()) action();
                       }});
}

void PopupBase::SetCanvasGroup(float alpha, bool interactable, bool blocksInput) {
  if (!contentCG) {
    LogWarning("contentCG is not assigned!");
    return;
  }
  contentCG->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
  contentCG->interactable = interactable;
  contentCG->blocksInput = blocksInput;
}

void PopupBase::Enter(Transition transition, Action then) {
  SetActiveObject(contentCG->GetNode(), true);
  popupState = PopupState::Showing;
  RunGuarded([this] { HandleBeforeShow(); });
  // The close has begun its own transition. Playing the show now would count as a later one and
  // drop the end of the hiding, leaving the popup in Hiding.
  if (popupState != PopupState::Showing) return;  // It has asked to close already.

  Play(transition, {this, [this, then = std::move(then)] {
                      // Input is accepted only from here on, not during the transition.
                      SetCanvasGroup(1, true, true);
                      popupState = PopupState::Opened;
                      then();
                    }});
}

void PopupBase::Leave(Transition transition, Action then) {
  popupState = PopupState::Hiding;
  contentCG->interactable = false;
  Play(transition, {this, [this, then = std::move(then)] {
                      SetCanvasGroup(0, false, false);
                      // The hook runs while the state is still Hiding, so the registry opens
                      // nothing until the cleanup is done.
                      RunGuarded([this] { HandleAfterHide(); });
                      popupState = PopupState::Closed;
                      SetActiveObject(contentCG->GetNode(), false);
                      then();
                    }});
}

void PopupBase::Play(Transition transition, Action then) {
  // If a show is number 1 and a hide starts as number 2 before it ends, the show's completion
  // finds 1 != 2 and does nothing.
  const Action unlessOvertaken(this, [this, number = ++transitionCount, then = std::move(then)] {
    if (number == transitionCount) then();
  });
  (*popupAnimationSO.*transition)(*contentCG, unlessOvertaken);
}

}  // namespace sous
