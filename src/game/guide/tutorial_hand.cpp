/*
 * Puts the hand and its window over a world position, plays the clip, and runs the waiting
 * callback at the next press.
 */
#include "game/guide/tutorial_hand.h"

#include <utility>

#include "engine/ui/pointer_router.h"
#include "game/guide/tutorial_manager.h"

namespace sous {

void TutorialHand::InitializedScreenPosition(Vec2 position, std::int32_t nameAnim, Action cb) {
  rectTransform->Stretch();
  // Both drag clips share the drag window.
  rectUnMaskUI = nameAnim == AnimTap() ? TapUnMaskUI : DragUnMaskUI;
  for (const Ref<Node>& window : {TapUnMaskUI, DragUnMaskUI}) {
    window->SetActive(window == rectUnMaskUI);
  }
  target = position;
  callBack = std::move(cb);
  handClick->targetGraphic->blocksInput = static_cast<bool>(callBack);
  GetNode().SetActive(true);
  PlayAnim(nameAnim);
  // Set before the call below: `OnLayout` does nothing until then.
  initDone = true;
  OnLayout();
}

void TutorialHand::InitializedJustPosition(Vec2 position, std::int32_t nameAnim, Action cb) {
  InitializedScreenPosition(position, nameAnim, std::move(cb));
}

void TutorialHand::DoAction() {
  if (!TutorialManager::IsRunningTutorial() || !handClick) return;
  // Unblocked first, as the callback may place the hand again and turn blocking back on.
  handClick->targetGraphic->blocksInput = false;
  callBack.RunOnce();
}

void TutorialHand::OnLateUpdate() {
  if (initDone && PointerRouter::Current().AnyWentDown()) DoAction();
}

void TutorialHand::OnLayout() {
  if (!initDone) return;
  rectHandClick->SetPosition(target);
  rectUnMaskUI->SetPosition(target);
}

}  // namespace sous
