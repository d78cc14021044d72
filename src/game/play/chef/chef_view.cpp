/*
 * Builds the chef's button from the back forwards: rays, chef, gauge, then stars and a second
 * badge on a higher sort order. The rays and the chef are each clipped by a window that ends
 * behind the counter. The gauge uses its bar, text, aura and hint without a test from its first
 * reset on, so AddChef must have set them all before InitializeNewChef is called.
 */
#include "game/play/chef/chef_view.h"

#include "engine/draw/mask.h"
#include "game/content/so_container.h"
#include "game/play/effects/effect_kit.h"
#include "game/records/db_controller.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/pop_in.h"
#include "game/ui/kit/scenery.h"
#include "game/ui/load_skele_character_skin.h"

namespace sous {
namespace {

constexpr Box kButton = At(FromColumnCorner({165, 390}), {270, 360});

// From the middle of the button.
constexpr float kCounterEdge = -126;
constexpr float kChefScale = 0.56f;
constexpr float kChefWaist = 150;
/// Ends behind the counter, so that nothing shows under it.
constexpr Box kAboveCounter = Fill({-200, -200, -200, 24});
// Its lower edge is at -152 - 56 / 2 = -180, which is also the lower edge of the button, 360 / 2
// below the middle.
constexpr Box kGauge = At({30, -152}, {212, 56});
constexpr Box kSkillBadge = At({-104, -151}, {76, 76});
constexpr Vec2 kHeart{0, 20};

constexpr Insets kPercentFace{16, 0, 10, 4};
constexpr float kPercentSize = 34;
constexpr Vec2 kAuraSize{640, 640};
constexpr Color kAuraGlow = Color::Hex(0xff8a1f);
constexpr float kRayStagger = 50;
constexpr float kThrobTime = 0.8f;

constexpr Box kHint = At(FromColumnCorner({222, 712}), {400, 136});
constexpr Insets kHintFace{24, 14, 24, 20};
constexpr Box kHintArrow = At(anchor::kTop, {-50, 34}, {76, 76});
constexpr float kHintTextSize = 40;

/// Its children are placed as if they were the button's.
Node& AddClippedAtCounter(Node& parent) {
  Node& window = AddGroup(parent, "AboveCounter", kAboveCounter);
  window.Add<Mask>();
  // The window's middle is not the parent's: it reaches 200 further up and stops 24 short below,
  // which shifts the middle up by (200 + 24) / 2 = 112. Taking the parent's position undoes that.
  return window.AddChild("Origin").SetPosition(parent.Position());
}

Node& AddSkillBadge(Node& parent) {
  Image& badge = AddImage(parent, "", kSkillBadge);
  const CharacterType current = UserRecord().CharacterMenu().currentCharacter;
  if (const auto* chef = SOContainer::CharacterMenu().GetCharacterData(current)) {
    badge.sprite = chef->skill.skillIcon;
  }
  return badge.GetNode();
}

Emitter Twinkles(Vec2 area) {
  return {.sprites = {Sprite("effects/star"), Sprite("effects/coin_shine")},
          .rate = 9,
          .loop = true,
          .area = area,
          .lifetime = {0.9f, 1.5f},
          .speed = {90, 200},
          .direction = {80, 100},
          .scale = {0.4f, 0.8f},
          .spin = {-90, 90},
          .endScale = 0.4f,
          .fadeIn = 0.15f};
}

/// Rays behind the chef, and stars that rise from the gauge.
Node& AddAura(Node& button) {
  Node& aura = AddGroup(button, "Aura").SetActive(false);
  Node& behind = AddClippedAtCounter(aura).AddChild("Rays").SetAnchoredPosition(kHeart);
  AddImage(behind, "effects/glow", Sized(kAuraSize)).color = kAuraGlow;
  AddSunburst(behind, theme::kTomato, Sized(kAuraSize));
  AddSunburst(behind, theme::kCheese, Sized(kAuraSize)).GetNode().SetRotation(kRayStagger);
  PopInWhenShown(behind);

  Node& front = aura.AddChild("Front").SetSortOrder(theme::order::kHud + 1);
  AddParticles(front, Twinkles({kButton.size.x + 30, 20}))
      .GetNode()
      .SetAnchoredPosition({0, kCounterEdge});
  // A copy of the gauge's badge in the same place, which beats while the aura shows. Its scale
  // never falls below 1.05, so it covers the still badge behind it, and it starts and ends at that
  // value, so the loop has no jump.
  Node& badge = AddSkillBadge(front);
  const Curve throb{{0, 1.05f}, {kThrobTime / 2, 1.35f}, {kThrobTime, 1.05f}};
  badge.Add<Animator>().AddClip({.name = "Throb",
                                 .length = kThrobTime,
                                 .loop = true,
                                 .tracks = {{badge, Animated::Scale, throb}}});
  return aura;
}

Node& AddHint(Node& column) {
  Node& hint = AddImage(column, "ui/bubble", kHint).GetNode();
  AddLabel(hint, theme::kBody.Sized(kHintTextSize), "Full power! Tap your chef to use the skill.",
           Fill(kHintFace));
  AddPointingArrow(hint, kHintArrow, heading::kUp);
  PopInWhenShown(hint);
  return hint.SetSortOrder(theme::order::kHud + 1).SetActive(false);
}

CheftPowerHandler& AddGauge(Node& button) {
  Node& node = AddGroup(button, "Gauge").SetSortOrder(theme::order::kHud);
  auto& gauge = node.Add<CheftPowerHandler>();
  gauge.PowerFillBar = AddBar(node, "ui/bar_track", "ui/bar_yellow", kGauge);
  gauge.PowerFillBar->fillAmount = 0;
  // The label is a sibling of the fill, so its insets are measured from their common parent.
  gauge.PowerText = AddLabel(*gauge.PowerFillBar->GetNode().Parent(),
                             theme::kDisplay.Sized(kPercentSize), "0%", Fill(kPercentFace));
  AddSkillBadge(node);
  return gauge;
}

}  // namespace

ChefCharacterHandler& AddChef(Node& behindCounter) {
  Node& button = AddGroup(behindCounter, "btnUsePowerSkill", kButton);
  auto& chef = button.Add<ChefCharacterHandler>();
  Node& aura = AddAura(button);
  chef.skeletonGraphic = AddChefView(AddClippedAtCounter(button), CharacterPoseType::Idle,
                                     {0, kCounterEdge - kChefWaist * kChefScale}, kChefScale)
                             .skeletonGraphic;
  chef.cheftPowerHandler = AddGauge(button);
  chef.cheftPowerHandler->gobjFullPowerEfx = aura;
  chef.cheftPowerHandler->TutorialPanel = AddHint(behindCounter);
  chef.btnUsePowerSkill = MakeButton(button);
  return chef;
}

}  // namespace sous
