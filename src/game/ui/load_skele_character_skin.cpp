/*
 * Keeps a skeleton view showing the player's current chef, pose and skin. Enabling the component,
 * setting a pose and the skin event all lead to OnUpdateUI, which reads the record afresh and
 * ignores the event's data. ShowInCurrentSkin does the final step and can also serve views without
 * this component.
 */
#include "game/ui/load_skele_character_skin.h"

#include "game/common/event_dispatcher.h"
#include "game/content/so_container.h"
#include "game/records/db_controller.h"

namespace sous {

void LoadSkeleCharacterSkin::SetPoseType(CharacterPoseType type) {
  poseType = type;
  OnUpdateUI({});
}

void LoadSkeleCharacterSkin::SetSkeletonGraphic(const SkeletonPose& asset) const {
  ShowInCurrentSkin(*skeletonGraphic, asset);
}

void LoadSkeleCharacterSkin::OnEnable() {
  EventDispatcher::Register(EventId::ChangeCharacterSkin, skinListener);
  // No events arrive while the component is disabled, so it catches up here with any choice made
  // in the meantime.
  OnUpdateUI({});
}

void LoadSkeleCharacterSkin::OnDisable() {
  EventDispatcher::RemoveCallback(EventId::ChangeCharacterSkin, skinListener);
}

void LoadSkeleCharacterSkin::OnUpdateUI(const std::any& /*data*/) const {
  const CharacterType current = UserRecord().CharacterMenu().currentCharacter;
  // If there is no data for the character, the view is left as it was.
  if (const auto* chef = SOContainer::CharacterMenu().GetCharacterData(current)) {
    SetSkeletonGraphic(chef->GetAnimPose(poseType));
  }
}

LoadSkeleCharacterSkin& AddChefView(Node& parent, CharacterPoseType pose, Vec2 feet, float scale) {
  Node& node = parent.AddChild("Chef").SetAnchoredPosition(feet).SetLocalScale(scale);
  auto& skeleton = node.Add<SkeletonView>();
  auto& chef = node.Add<LoadSkeleCharacterSkin>();
  chef.skeletonGraphic = skeleton;
  chef.poseType = pose;
  return chef;
}

void ShowInCurrentSkin(SkeletonView& view, const SkeletonPose& pose) {
  // The enumerator's name serves as the skin's name, so renaming one changes which skin is asked
  // for.
  view.Show(pose, EnumName(UserRecord().CharacterMenu().currentSkin));
}

}  // namespace sous
