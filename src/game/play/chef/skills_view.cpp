/*
 * Builds the scene nodes that the two chef skills play on and hands them to the executors.
 * AddSkills puts both executors on one layer, gives each a cut-in through AddCutIn, then adds the
 * effects: crossing slashes for the knife, a portal for the spoon. The cut-ins, slashes and portal
 * are built inactive, so they do not play until they are switched on. The handler comes last,
 * because its list refers to both finished executors.
 */
#include "game/play/chef/skills_view.h"

#include <string>
#include <string_view>
#include <utility>

#include "game/content/so_container.h"
#include "game/play/boosters/animation_hash.h"
#include "game/play/chef/character_execute_handler.h"
#include "game/play/chef/lightning_knife_skill_executor.h"
#include "game/play/chef/mystic_spoon_skill_executor.h"
#include "game/play/effects/effect_kit.h"
#include "game/ui/kit/pop_in.h"
#include "game/ui/load_skele_character_skin.h"

namespace sous {
namespace {

struct CutInLook {
  CharacterSkillType skill;
  std::string_view band;
  const char* loopState;
  /// For the band to pass by once, in seconds.
  float scrollTime;
  Color light;
};

constexpr Color kElectric = Color::Hex(0x9fe4ff);
constexpr Color kMagic = Color::Hex(0xe9b8ff);
constexpr CutInLook kKnifeCutIn{CharacterSkillType::LightningKnife, "chefs/cut_in_knife",
                                LightningKnifeSkillExecutor::kLoopState, 0.7f, kElectric};
constexpr CutInLook kSpoonCutIn{CharacterSkillType::MysticSpoon, "chefs/cut_in_spoon",
                                MysticSpoonSkillExecutor::kLoopState, 1.8f, kMagic};

constexpr float kShadeAlpha = 0.74f;
constexpr float kBandOpenTime = 0.3f;
constexpr Vec2 kChefFeet{-110, -262};
constexpr Box kChefLight = At({-110, 30}, {900, 900});
constexpr Box kTitle = At({0, -400}, {900, 150});
constexpr TextStyle kTitleStyle = theme::kDisplay.Sized(104).Colored(theme::kCheese);
constexpr Vec2 kTitleIconSize{140, 140};
constexpr float kTitleGap = 20;
// Slightly more than kBandOpenTime, 0.35 s against 0.3 s, so the title pops in on a band that is
// already open.
constexpr float kTitleDelay = 0.35f;

constexpr float kPortalTurnTime = 0.7f;

Animator& AddBand(Node& parent, const CutInLook& look) {
  Image& band = AddTiles(parent, look.band);
  const Vec2 size = band.sprite.Size();
  band.GetNode()
      .SetAnchors(anchor::kLeft, anchor::kRight)
      .SetOffsets({0, -size.y / 2}, {0, size.y / 2});
  // Over one clip the offset runs through exactly one tile width, so the jump back to zero at the
  // loop cannot be seen. The knife's band has moved half a tile after 0.35 s of its 0.7 s. The
  // lambda refers to the band, which must live as long as the animator; both sit on the same node.
  const auto scroll = [&band, speed = size.x / look.scrollTime](float time) {
    band.tileOffset.x = -speed * time;
  };
  auto& animator = band.GetNode().Add<Animator>();
  animator.AddClip(
      {.name = look.loopState, .length = look.scrollTime, .loop = true, .sample = {&band, scroll}});
  return animator;
}

// Finds the chef by skill, so icon and name come from the character menu's data. When no chef has
// the skill, the cut-in stays without a title.
void AddTitle(Node& cutIn, CharacterSkillType type) {
  const auto skillOf = [](const CharacterDataSO& chef) { return chef.skill.skillType; };
  const auto* chef = FindFirst(SOContainer::CharacterMenu().characters, skillOf, type);
  if (!chef) return;
  Node& title = AddRow(cutIn, kTitle, kTitleGap);
  AddImage(title, "", Sized(kTitleIconSize)).sprite = chef->skill.skillIcon;
  AddFittedLabel(title, kTitleStyle, chef->skill.skillName);
  PopInWhenShown(title, kTitleDelay);
}

// The children go in from back to front: shade, band, chef, title. Opening scales Background while
// scrolling runs on the band's own node, so both clips can play at once. The chef is kept out of
// Background so as not to be squashed with it.
void AddCutIn(Node& scene, CharacterSkillExecutorBase& executor, const CutInLook& look) {
  Node& cutIn = AddGroup(AddCanvas(scene, "CutIn", theme::order::kCutIn), "Overlay");
  executor.canvasCutSkill = cutIn.SetActive(false).Add<CanvasGroup>();
  AddSolid(cutIn, theme::kShade.WithAlpha(kShadeAlpha));
  Node& background = AddGroup(cutIn, "Background");
  executor.animatorLoopFrame = AddBand(background, look);

  Node& frame = cutIn.AddChild("ChefFrame");
  // The appear clip's alpha track fades sunburst and chef together through this group.
  frame.Add<CanvasGroup>();
  AddSunburst(frame, look.light, kChefLight);
  AddChefView(frame, CharacterPoseType::UsingSkill, kChefFeet, 1);
  executor.skeletonFrame = frame;
  AddTitle(cutIn, look.skill);

  const Curve opening{{0, 0}, {kBandOpenTime * 0.6f, 1.08f}, {kBandOpenTime, 1}};
  // A wide window would show the chef waiting in the wings.
  const Curve entrance{{executor._duration, 0}, {kBandOpenTime, 1}};
  executor.animatorBgFrame = background.Add<Animator>();
  executor.animatorBgFrame->AddClip(
      {.name = AnimationHash::kAppearState,
       .length = kBandOpenTime,
       .tracks = {{background, Animated::ScaleY, opening}, {frame, Animated::Alpha, entrance}}});
}

// At 22 a second for 0.45 s this makes about ten bolts. The last can live another 0.45 s, so the
// crackle is over after 0.9 s.
Emitter Crackle() {
  return {.sprites = {Sprite("effects/bolt")},
          .rate = 22,
          .duration = 0.45f,
          .area = {90, 60},
          .lifetime = {0.25f, 0.45f},
          .speed = {250, 520},
          .scale = {0.25f, 0.5f},
          .rotation = {-40, 40},
          .drag = 3};
}

void AddStroke(Node& parent, float degrees) {
  const Curve reach{{0, 0.1f}, {0.09f, 0.8f}, {0.42f, 0.92f}};
  AddFlash(parent, "effects/slash", reach, reach, {{0.24f, 1}, {0.42f, 0}})
      .GetNode()
      .SetRotation(degrees);
}

/// Two strokes that cross; the block bursts with the second.
ParticleSystem& AddSlash(Node& layer) {
  ParticleSystem& slash = AddParticles(layer, Crackle());
  Node& node = slash.GetNode().SetActive(false);
  AddStroke(node, 0);
  Node& blow = AddDelayed(node, LightningKnifeSkillExecutor::kSlashTime);
  AddStroke(blow, 90);
  AddShockwave(blow, 1.3f).color = kElectric;
  // This delay is nested in that of the blow, so the sparks fly 0.12 s after the second stroke.
  AddParticles(AddDelayed(blow, 0.12f), Sparks({80, 60}, {250, 750}));
  return slash;
}

// Loops until it is stopped. The burst fills the portal at once; after that, 50 a second with an
// average life of 0.45 s keep about 22 particles in the air.
Emitter Stardust() {
  return {.sprites = {Sprite("effects/spark"), Sprite("effects/star")},
          .colors = {kWhite, kMagic},
          .burst = 8,
          .rate = 50,
          .loop = true,
          .area = {120, 120},
          .lifetime = {0.35f, 0.55f},
          .speed = {300, 520},
          .scale = {0.4f, 0.85f},
          .spin = {-300, 300},
          .drag = 2,
          .endScale = 0.4f};
}

ParticleSystem& AddPortal(Node& layer) {
  ParticleSystem& portal = AddParticles(layer, Stardust());
  Node& node = portal.GetNode().SetActive(false);
  Node& swirl = AddImage(node, "effects/portal", Sized({300, 300})).GetNode();
  // One clip is one full turn, with -180 degrees at 0.35 s, so the loop has no seam.
  const auto turn = [&swirl](float time) { swirl.SetRotation(-360 * time / kPortalTurnTime); };
  swirl.Add<Animator>().AddClip({.name = AnimationHash::kIdleState,
                                 .length = kPortalTurnTime,
                                 .loop = true,
                                 .sample = {&swirl, turn}});
  AddShockwave(AddDelayed(node, 0.22f), 1.8f).color = kMagic;
  return portal;
}

}  // namespace

void AddSkills(Node& scene) {
  Node& layer = AddEffectLayer(scene, "Skills");

  auto& knife = layer.Add<LightningKnifeSkillExecutor>();
  AddCutIn(scene, knife, kKnifeCutIn);
  for (int i = 0; i < LightningKnifeSkillExecutor::kTargets; ++i) {
    knife.animSlashs.emplace_back(AddSlash(layer));
  }

  auto& spoon = layer.Add<MysticSpoonSkillExecutor>();
  AddCutIn(scene, spoon, kSpoonCutIn);
  spoon.animSpinPort = AddPortal(layer);

  layer.Add<CharacterExecuteHandler>().lstCharacterSkill = {knife, spoon};
}

}  // namespace sous
