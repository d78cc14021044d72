/*
 * Builds the row flash, the combo banner and the finished dish as templates, and the scene nodes
 * whose handlers show them. The builders make only the fixed parts; what changes from use to use,
 * such as the combo's texts and position, is set after spawning. Two helper components react to
 * being shown or laid out: Crumbler follows a row flash with a second pooled effect, and
 * PlateSpreader keeps dishes that finish together from covering each other. Lifetimes here have to
 * agree with the time after which the pool takes an effect back.
 */
#include "game/play/effects/effects_view.h"

#include <vector>

#include "game/common/pools/pool_manager.h"
#include "game/play/effects/combo_effect.h"
#include "game/play/effects/effect_kit.h"
#include "game/play/effects/gameplay_effect.h"
#include "game/play/effects/order_complete_effect.h"
#include "game/ui/kit/pop_in.h"
#include "game/ui/kit/scenery.h"

namespace sous {
namespace {

constexpr Vec2 kRowArea{800, 70};
/// Seconds from a row's flash until its blocks have done shaking, and for their crumbs to fall.
constexpr float kCrumbleDelay = 0.75f;
// Both the longest life of a crumb and the time its effect stays out of the pool, so the two
// change together.
constexpr float kCrumbleTime = 0.7f;

constexpr TextStyle kComboCount = theme::kDisplay.Sized(150).Colored(theme::kCheese);
constexpr TextStyle kComboPraise = theme::kDisplay.Sized(68);
constexpr Box kComboCountBox = At({0, 46}, {340, 170});
constexpr Box kComboPraiseBox = At({0, -60}, {360, 90});
constexpr float kComboTilt = 4;
constexpr float kComboCountDelay = 0.04f;

constexpr Vec2 kDishStage = FromColumnCorner({540, 900});
constexpr Vec2 kDishSize{250, 250};
constexpr Vec2 kDishGlowSize{620, 620};
constexpr Vec2 kDishRaysSize{500, 500};
constexpr float kDishSpacing = 270;

// No particle outlives its effect: the pool would cut it off in mid-air.

Emitter Crumbs() {
  // The directions fan out around straight up, at 90 degrees. A crumb thrown straight up at 950
  // stops rising after 950 / 2800 = 0.34 s, about 160 above its start, and falls for the rest of
  // its life.
  return {.sprites = {Sprite("effects/crumb")},
          .colors = FoodColors(),
          .burst = 44,
          .area = kRowArea,
          .lifetime = {0.45f, kCrumbleTime},
          .speed = {350, 950},
          .direction = {35, 145},
          .scale = {0.7f, 1.4f},
          .rotation = {0, 360},
          .spin = {-540, 540},
          .gravity = {0, -2800},
          .endScale = 0.6f,
          .fadeOut = 0.25f};
}

// Shares its node with the crumbs, so its lifetime has to stay within kCrumbleTime.
Emitter Steam() {
  return {.sprites = {Sprite("effects/puff")},
          .colors = {theme::kCream.WithAlpha(0.85f)},
          .burst = 12,
          .area = {kRowArea.x, 20},
          .lifetime = {0.3f, 0.46f},
          .speed = {40, 130},
          .direction = {60, 120},
          .scale = {0.5f, 0.85f},
          .rotation = {-30, 30},
          .endScale = 1.6f,
          .fadeIn = 0.3f,
          .fadeOut = 0.65f};
}

// Lives up to 0.78 s, so the banner that carries it has to stay out at least that long.
Emitter Confetti() {
  return {.sprites = {Sprite("effects/confetti")},
          .colors = FoodColors(),
          .burst = 70,
          .area = {260, 140},
          .lifetime = {0.6f, 0.78f},
          .speed = {700, 1700},
          .scale = {0.8f, 1.3f},
          .rotation = {0, 360},
          .spin = {-720, 720},
          .gravity = {0, -1100},
          .drag = 3.6f,
          .fadeOut = 0.3f};
}

void BuildCrumbs(Node& node) {
  AddParticles(node, Steam());
  AddParticles(node, Crumbs());
}

/// Follows a row's flash with crumbs as the blocks vanish, by when the flash is back in its pool.
class Crumbler : public Component {
  void OnEnable() override { StartRoutine(WaitForPlace()); }

  Task<> WaitForPlace() {
    // OnEnable comes before the spawner has had a chance to place the node, since it can do so
    // only once the pool has returned it. By the end of the frame the position is the row's.
    co_await EndOfFrame();
    Launch(Crumble(*GetNode().Parent(), GetNode().Position()));
  }

  // Static, with the container and a copy of the position passed in, because the flash may already
  // serve another row when the wait is over. The container has to outlive the wait.
  static Task<> Crumble(Node& container, Vec2 position) {
    co_await Seconds(kCrumbleDelay);
    PoolManager::SpawnLitePool(PoolType::Effect, {"Crumbs", BuildCrumbs}, container, kCrumbleTime,
                               true)
        .SetPosition(position);
  }
};

void BuildRowClear(Node& node) {
  const Curve length{{0, 0.3f}, {0.08f, 1}, {0.54f, 1.06f}};
  const Curve thickness{{0, 0.8f}, {0.1f, 1.7f}, {0.54f, 0.6f}};
  // The last key makes the flash 0.54 s long, which is also the longest life of the Sparks added
  // below.
  const Curve alpha{{0.3f, 1}, {0.54f, 0}};
  node.Add<GameplayEffectItem>();
  node.Add<Crumbler>();
  AddFlash(node, "effects/row_flash", length, thickness, alpha);
  AddParticles(node, Sparks(kRowArea, {200, 700}));
}

void BuildComboBanner(Node& node) {
  constexpr float kShockwaveReach = 3.2f;
  auto& item = node.Add<ComboEffectItem>();
  AddShockwave(node, kShockwaveReach);
  item.particleEffect = AddParticles(node, Confetti());

  Node& burst = AddImage(node, "effects/combo_burst", anchor::kCenter, {}).GetNode();
  // The tilt is on the burst and not on the banner's root, whose rotation Initialized sets to 0.
  // The labels are children of the burst and tilt with it.
  burst.SetRotation(kComboTilt);
  item.TextXComboTMP = AddLabel(burst, kComboCount, "", kComboCountBox);
  item.TextComboEffectTMP = AddLabel(burst, kComboPraise, "", kComboPraiseBox);
  // Only the count gets a pop-in; PlayPraise scales the praise label itself.
  PopInWhenShown(item.TextXComboTMP->GetNode(), kComboCountDelay);
}

/// All that is seen of a finished dish. It may stand aside from its parent, and still shrinks into
/// the middle of the order board with it.
class Plate : public Component {
 public:
  bool placed = false;

 private:
  // Plates are reused, so each new showing has to clear the mark before the spreader looks at it.
  void OnEnable() override { placed = false; }
};

/// Sets the dishes that appear in one frame side by side.
class PlateSpreader : public Component {
  void OnLayout() override {
    std::vector<Ref<Plate>> plates = GetNode().GetInSubtree<Plate>();
    // Dishes that were placed in an earlier frame keep their spot when another one appears.
    std::erase_if(plates, [](const Ref<Plate>& plate) { return plate->placed; });

    // Centres the group: one plate stands at 0, two at -135 and 135, three at -270, 0 and 270. The
    // size is made a float before the subtraction, as an unsigned 0 - 1 would wrap round when no
    // plate is new.
    float x = -kDishSpacing * (static_cast<float>(plates.size()) - 1) / 2;
    for (const Ref<Plate>& plate : plates) {
      plate->GetNode().SetLocalPosition({x, 0});
      plate->placed = true;
      x += kDishSpacing;
    }
  }
};

void BuildFinishedDish(Node& node) {
  constexpr float kShockwaveReach = 2;
  // PlateSpreader moves this child, which leaves the position and scale of the outer node to the
  // effect's own code.
  Node& plate = node.AddChild("Plate");
  plate.Add<Plate>();
  AddImage(plate, "effects/glow", Sized(kDishGlowSize)).color = kWarmLight;
  AddSunburst(plate, kWarmLight, Sized(kDishRaysSize));
  AddShockwave(plate, kShockwaveReach);
  AddParticles(plate, Sparks(kDishSize / 2.0f, {500, 950}));

  // Over the light of the dishes beside it too.
  Image& dish = AddImage(plate, "", Sized(kDishSize));
  PopInWhenShown(dish.GetNode().SetSortOrder(theme::order::kEffects + 1));
  node.Add<OrderCompleteEffectItem>().DishImageIcon = dish;
}

}  // namespace

void RegisterEffectTemplates() {
  RegisterTemplate({"RowClear", BuildRowClear});
  RegisterTemplate({"ComboBanner", BuildComboBanner});
  RegisterTemplate({"FinishedDish", BuildFinishedDish});
}

void BuildEffects(Node& scene) {
  Node& layer = AddEffectLayer(scene, "Effects");

  // Under the rows' flying scores.
  Node& rows = layer.AddChild("GameplayEffectHandler").SetSortOrder(theme::order::kEffects - 1);
  rows.Add<GameplayEffectHandler>().GameplayEffectContainer = rows;

  Node& dishes = AddGroup(layer, "OrderCompleteEffectController", At(kDishStage, kDishRaysSize));
  dishes.Add<OrderCompleteEffectController>().EffectContainer = dishes;
  // On the same node as the container, because the spreader looks for plates in its own subtree.
  dishes.Add<PlateSpreader>();

  // One step above the dish pictures, which are at kEffects + 1, so a banner covers a dish
  // finished at the same moment.
  Node& banners = layer.AddChild("ComboEffectHandler").SetSortOrder(theme::order::kEffects + 2);
  banners.Add<ComboEffectHandler>().ComboEffectContainer = banners;
}

}  // namespace sous
