/*
 * Builds the chefs' popup: a stage with the masked carousel, a skill card, two skin tiles and the
 * choice buttons, all under the node that carries the CharacterSkinHandler. Texts and pictures
 * that depend on the chef are left empty, since the handler fills them when it opens or turns a
 * page. Later children are drawn over earlier ones, so the order of the calls matters on the
 * stage.
 */
#include "game/home/chefs/character_skin_popup_view.h"

#include <string>
#include <utility>

#include "engine/draw/mask.h"
#include "game/home/chefs/character_skin_popup.h"
#include "game/home/unlocks/unlock_view.h"
#include "game/ui/popups/popup_view.h"

namespace sous {
namespace {

// Less 16 on each side, the carousel is 864 wide; pages lie 1080 apart, so a neighbour's middle is
// out of view.
constexpr Box kStage = At(anchor::kTop, {0, -526}, {896, 880});
/// Its sides lie behind the curtains, so that a chef walks off out of sight.
constexpr Insets kCarousel{16, 16, 16, 16};
constexpr Box kRays = At({0, 30}, {900, 900});
constexpr Color kRayColor = Color::Hex(0xffe9a0);
constexpr Vec2 kChefFeet{0, -330};
constexpr float kChefScale = 0.96f;
constexpr Vec2 kArrowSize{124, 140};
constexpr Box kLeftArrow = At(anchor::kLeft, {84, -20}, kArrowSize);
constexpr Box kRightArrow = At(anchor::kRight, {-84, -20}, kArrowSize);
constexpr Box kNamePlate = At(anchor::kBottom, {0, 8}, {400, 108});
constexpr Insets kNameFace{24, 0, 24, 12};
constexpr float kNameSize = 64;

constexpr Box kSkillCard = At(anchor::kTop, {0, -1114}, {896, 196});
constexpr Box kSkillIcon = At(anchor::kLeft, {100, 5}, {148, 148});
// The name ends 196 - 124 = 72 below the card's top, just where the info begins.
constexpr Insets kSkillName{192, 14, 28, 124};
constexpr Insets kSkillInfo{192, 72, 28, 28};
constexpr float kSkillInfoSize = 36;

constexpr Vec2 kTileSize{244, 248};
constexpr float kTileGap = 12;
// Two tiles and a gap take 2 * 244 + 12 = 500. The row starts 304 - 250 = 54 from the left edge,
// as the choice button ends 240 - 186 = 54 from the right.
constexpr Box kTiles = At(anchor::kBottomLeft, {304, 194}, {500, 248});
constexpr Box kTileIcon = At(anchor::kTop, {0, -100}, {160, 160});
constexpr Box kTileName = At(anchor::kBottom, {0, 44}, {216, 44});
// Negative insets push the outline past the card, to 256 by 256 around 244 by 248.
constexpr Insets kTileOutline{-6, -6, -6, -2};

constexpr Box kChoiceButton = At(anchor::kBottomRight, {-240, 194}, {372, 156});
constexpr Box kRequireLock = At(anchor::kTop, {0, -6}, {84, 84});
constexpr Insets kRequireFace{26, 30, 26, 22};
constexpr float kRequireSize = 48;

void BuildPage(Node& page) {
  // Initialize overwrites the page's own position, so the offset of the feet sits on a child.
  Node& chef = page.AddChild("Chef").SetAnchoredPosition(kChefFeet).SetLocalScale(kChefScale);
  page.Add<CharacterPreview>().skeletonGraphic = chef.Add<SkeletonView>();
}

void AddStage(CharacterSkinHandler& handler) {
  Node& stage = AddGroup(handler.GetNode(), "Stage", kStage);
  AddImage(stage, "chefs/stage", Fill());
  Node& carousel = AddGroup(stage, "Carousel", Fill(kCarousel));
  carousel.Add<Mask>();
  AddSunburst(carousel, kRayColor, kRays);
  // MoveScroll shifts this node alone, so the rays behind it stand still.
  handler.rtfmContentPreview = carousel.AddChild("Pages");
  handler.prefabSkinPreview = {"CharacterPreview", BuildPage};
  AddImage(stage, "chefs/stage_curtains", Fill());

  handler.btnArrowLeft =
      AddIconButton(stage, "btnArrowLeft", ButtonColor::Blue, "icons/arrow_left", kLeftArrow);
  handler.btnArrowRight =
      AddIconButton(stage, "btnArrowRight", ButtonColor::Blue, "icons/arrow_right", kRightArrow);
  handler.tmpCharName = AddLabel(AddImage(stage, "ui/plate", kNamePlate).GetNode(),
                                 theme::kHeading.Sized(kNameSize), "", Fill(kNameFace));
}

void AddSkillCard(CharacterSkinHandler& handler) {
  Node& card = AddImage(handler.GetNode(), "ui/card_gold", kSkillCard).GetNode();
  handler.imgIconSkill = AddImage(card, "", kSkillIcon);
  handler.tmpSkillName =
      AddLabel(card, theme::kHeading.Aligned(TextAlign::Left), "", Fill(kSkillName));
  handler.tmpSkillInfo = AddLabel(card, theme::kBody.Sized(kSkillInfoSize).Aligned(TextAlign::Left),
                                  "", Fill(kSkillInfo));
}

void AddSkinTile(Node& row, std::string name) {
  Node& card = AddImage(row, "ui/card", Sized(kTileSize)).GetNode();
  card.SetName(std::move(name));
  auto& tile = card.Add<CharacterSkinPreview>();
  tile.imgIconSkin = AddImage(card, "", kTileIcon);
  tile.tmpNameSkin = AddLabel(card, theme::kBody.Sized(theme::kSmallestText), "", kTileName);
  tile.gobjOutline = AddImage(card, "ui/outline", Fill(kTileOutline)).GetNode();
  tile.btnSkin = MakeButton(card);
}

Node& AddRequireSign(Node& parent) {
  Node& sign = AddButtonPlate(parent, "btnDisable", ButtonColor::Grey, kChoiceButton);
  AddImage(sign, "icons/lock", kRequireLock);
  // CheckCharacterSkin writes to the first text under the sign, so no other text may come before
  // this label.
  AddLabel(sign, theme::kDisplay.Sized(kRequireSize), "", Fill(kRequireFace));
  return sign.SetActive(false);
}

}  // namespace

void AddCharacterSkinPopup(PopupHandler& popups) {
  auto& popup =
      AddPopup<CharacterSkinPopup>(popups, PopupType::CharacterSkinPopup, PopupLook::Screen);
  Node& body = AddUnlockPanel(popup, "Chefs");
  auto& handler = body.Add<CharacterSkinHandler>();
  popup.characterSkinHandler = handler;

  AddStage(handler);
  AddSkillCard(handler);
  // The handler collects the tiles from its own subtree, so the row must lie under the body. With
  // two tiles, a chef's third skin would not be shown.
  Node& tiles = AddRow(body, kTiles, kTileGap);
  AddSkinTile(tiles, "btnSkin1");
  AddSkinTile(tiles, "btnSkin2");
  // The buttons and the sign share one place, and the handler switches between them.
  AddUnlockButtons(handler, kChoiceButton);
  handler.btnDisable = AddRequireSign(body);
}

}  // namespace sous
