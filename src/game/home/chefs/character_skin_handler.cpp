/*
 * Runs the browsing of the chefs: pages come from a pool, one per chef in catalogue order, and the
 * tiles are refilled for whichever chef is current. A change of chef goes through ResetTiles,
 * TurnTo, TryOn and ShowCurrentPage in that order, since TurnTo sets the chef, TryOn the skin, and
 * the last step reads both. The stored choice is only read here, to pick the opening page and
 * skin.
 */
#include "game/home/chefs/character_skin_handler.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/content/so_container.h"
#include "game/records/db_controller.h"

namespace sous {

void CharacterSkinHandler::InitializeLoadDataSkin() {
  if (skinPreviews.empty()) skinPreviews = GetNode().GetInSubtree<CharacterSkinPreview>();
  ResetTiles();
  RecyclePages();

  const CharacterMenuDB& choice = UserRecord().CharacterMenu();
  for (const CharacterDataSO& chef : SOContainer::CharacterMenu().characters) {
    AddPage(chef);
    if (chef.characterType == choice.currentCharacter) TurnTo(*characterPreviews.back());
  }
  for (const auto& tile : skinPreviews) {
    // ResetTiles has emptied the tiles that TurnTo left unfilled, so they are passed over here.
    if (tile->SkinSO() && tile->SkinSO()->skinType == choice.currentSkin) TryOn(*tile);
  }
  // If no tile carries the stored skin, the arrows are not bound and no page is shown.
  if (!curSkinPreview) return;

  btnArrowLeft->onClick.Set({this, [this] { OnMoveDirection(-1); }});
  btnArrowRight->onClick.Set({this, [this] { OnMoveDirection(1); }});
  ShowCurrentPage();
}

void CharacterSkinHandler::OnMoveDirection(int direction) {
  const int current = curCharPreview->IdScroll();
  // With three chefs, a step right from page 2 is clamped from 3 to 2, which equals the current
  // page, so nothing happens, not even the sound.
  const int target = std::clamp(current + direction, 0, LastPageIndex());
  if (target == current) return;
  AudioController::PlayClick();
  // The next chef may have fewer skins, and a tile left over would still offer the last chef's.
  ResetTiles();
  TurnTo(*characterPreviews[static_cast<std::size_t>(target)]);
  TryOn(*skinPreviews.front());
  ShowCurrentPage();
}

void CharacterSkinHandler::OnChangeSelectSkin(CharacterSkinPreview& tile) {
  if (curSkinPreview.Get() == &tile) return;
  AudioController::PlayClick();
  TryOn(tile);
  LoadButtonsSelectUI();
}

void CharacterSkinHandler::OnDisable() {
  UnbindButtons();
  ResetTiles();
  RecyclePages();
}

void CharacterSkinHandler::AddPage(const CharacterDataSO& chef) {
  if (queuePoolCharPreview.empty()) {
    characterPreviews.emplace_back(prefabSkinPreview.Instantiate(*rtfmContentPreview));
  } else {
    characterPreviews.push_back(queuePoolCharPreview.front());
    queuePoolCharPreview.pop_front();
  }
  characterPreviews.back()->GetNode().SetActive(true);
  // The page is already in the list, so the first one gets index 1 - 1 = 0.
  characterPreviews.back()->Initialize(chef, LastPageIndex());
}

void CharacterSkinHandler::RecyclePages() {
  for (const auto& page : std::exchange(characterPreviews, {})) {
    page->GetNode().SetActive(false);
    queuePoolCharPreview.push_back(page);
  }
}

void CharacterSkinHandler::ResetTiles() {
  for (const auto& tile : skinPreviews) tile->Reset();
  curSkinPreview = nullptr;
}

void CharacterSkinHandler::TurnTo(CharacterPreview& page) {
  const CharacterDataSO& chef = page.CharacterDataSO();
  curCharPreview = page;
  characterType = chef.characterType;
  // Skins beyond the number of tiles are not shown.
  for (std::size_t index = 0; index < std::min(chef.skins.size(), skinPreviews.size()); ++index) {
    skinPreviews[index]->Initialize(chef, chef.skins[index], *this);
    skinPreviews[index]->GetNode().SetActive(true);
  }
}

void CharacterSkinHandler::TryOn(CharacterSkinPreview& tile) {
  if (curSkinPreview) curSkinPreview->SetSelected(false);
  curSkinPreview = tile;
  tile.SetSelected(true);
  skinType = tile.SkinSO()->skinType;
  curCharPreview->SetSkeletonGraphic(tile.CharSO()->GetAnimPose(CharacterPoseType::Idle), skinType);
}

void CharacterSkinHandler::ShowCurrentPage() {
  CheckBoundsScroll();
  MoveScroll();
  Launch(UpdatePreviewCharUI());
  LoadButtonsSelectUI();
}

void CharacterSkinHandler::CheckBoundsScroll() const {
  btnArrowLeft->GetNode().SetActive(curCharPreview->IdScroll() > 0);
  btnArrowRight->GetNode().SetActive(curCharPreview->IdScroll() < LastPageIndex());
}

void CharacterSkinHandler::MoveScroll() const {
  // A quick second click finds the content still moving; without this, two tweens would pull at
  // it.
  tween::Kill(*rtfmContentPreview);
  // The page at 2160 comes into view when the content stands at -2160.
  tween::AnchoredMoveX(rtfmContentPreview, -curCharPreview->PosScroll(), durationScroll)
      .SetEase(Ease::Linear);
}

Task<> CharacterSkinHandler::UpdatePreviewCharUI() {
  fadeOutSequence = FadeDetails(0);
  co_await fadeOutSequence;

  // Read after the fade, so that a chef turned to meanwhile is the one described.
  const CharacterDataSO& chef = curCharPreview->CharacterDataSO();
  tmpCharName->SetText(chef.characterName);
  tmpSkillName->SetText(chef.skill.skillName);
  tmpSkillInfo->SetText(chef.skill.skillInfo);
  imgIconSkill->sprite = chef.skill.skillIcon;

  fadeInSequence = FadeDetails(1);
  co_await fadeInSequence;
}

Tween CharacterSkinHandler::FadeDetails(float alpha) {
  Sequence fades(this);
  for (const auto& detail : std::initializer_list<Ref<Fadeable>>{tmpCharName, imgIconSkill,
                                                                 tmpSkillName, tmpSkillInfo}) {
    // Joined rather than appended, so all four fade together within one durationFade.
    fades.Join(tween::Fade(detail, alpha, durationFade).SetEase(Ease::Linear));
  }
  return fades;
}

}  // namespace sous
