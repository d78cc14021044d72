/*
 * Builds the fire, blade and frost of the boosters as hidden nodes on one effect layer, and
 * registers their executors. Sizes come from the board: the fire and the frost span its width, the
 * blade its height. Each effect is a set of clips and emitters timed against shared constants, so
 * that flames, debris and light start and end together. The executors receive the nodes and
 * animators they need to play; nothing is started here.
 */
#include "game/play/boosters/booster_effects_view.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/draw/camera.h"
#include "game/content/so_container.h"
#include "game/play/boosters/animation_hash.h"
#include "game/play/boosters/booster_execute_handler.h"
#include "game/play/boosters/frozen_booster_executor.h"
#include "game/play/boosters/god_slice_booster_executor.h"
#include "game/play/boosters/overheat_booster_executor.h"
#include "game/play/effects/effect_kit.h"

namespace sous {
namespace {

constexpr Color kFireLight = Color::Hex(0xff7a1f);
constexpr Color kSmoke = Color::Hex(0x8c7d76);
constexpr int kFlames = 11;
constexpr Vec2 kFlameSize{100, 138};
/// The flames stand on the blocks, which are seen to burn away under them, and then sink.
constexpr float kFlameFoot = -10;
constexpr float kFlameSink = -44;
// Each picture shows for a twelfth of a second, so the cycle of three takes a quarter of a second.
constexpr float kFlameFramesPerSecond = 12;
constexpr float kIgniteTime = 0.6f;
// The flames and the light behind them both reach zero at this time, so they must be changed
// together.
constexpr float kBlazeTime = 1.75f;

constexpr float kBladeScale = 0.8f;
constexpr float kWindUpTime = 0.32f;

constexpr Color kIce = Color::Hex(0xbfe9ff);
constexpr float kFrostTime = 0.85f;
/// From the middle of the preview row to the middle of the strip of it that shows.
constexpr float kFrostLift = 21;
constexpr float kGlazeHeight = 70;

// The directions centre on 90 degrees, straight up, and the positive gravity speeds the embers
// upward; the blade's shavings fall under a negative one.
Emitter Embers(float width) {
  return {.sprites = {Sprite("effects/ember")},
          .rate = 70,
          .duration = 1.4f,
          .area = {width, 70},
          .lifetime = {0.6f, 1.2f},
          .speed = {140, 420},
          .direction = {65, 115},
          .scale = {0.6f, 1.5f},
          .rotation = {-25, 25},
          .gravity = {0, 120},
          .endScale = 0.3f,
          .fadeIn = 0.1f};
}

Emitter Smoke(float width) {
  return {.sprites = {Sprite("effects/puff")},
          .colors = {kSmoke.WithAlpha(0.55f), kSmoke.WithAlpha(0.35f)},
          .rate = 16,
          .duration = 1.6f,
          .area = {width, 30},
          .lifetime = {0.7f, 1.05f},
          .speed = {150, 260},
          .direction = {80, 100},
          .scale = {0.6f, 1},
          .spin = {-50, 50},
          .endScale = 1.9f,
          .fadeIn = 0.4f,
          .fadeOut = 0.6f};
}

/// Flickers out of step with its neighbours, and dies down once the row has burnt.
void AddFlame(Node& foot, int index) {
  Image& flame = AddImage(foot, "", Sized(kFlameSize));
  // Pivoted at its bottom, so that a flame grows and shrinks from its foot instead of lifting off
  // the blocks.
  Node& node = flame.GetNode().SetPivot(anchor::kBottom);
  const std::array frames{Sprite("effects/flame_1"), Sprite("effects/flame_2"),
                          Sprite("effects/flame_3")};
  // The index shifts the cycle. At 0.5 seconds the frame count is 6, so flame 0 shows picture 6 %
  // 3 = 0 while flame 1 shows 7 % 3 = 1. The pictures are captured by value because the function
  // has returned by the time the clip samples them.
  const auto flicker = [&flame, frames, index](float time) {
    const auto frame = static_cast<std::size_t>(time * kFlameFramesPerSecond) + index;
    flame.sprite = frames.at(frame % frames.size());
  };
  // Even flames start small and odd ones large. An even one goes from 0.85 to 1, dips to 0.935 at
  // 0.9 seconds, returns to 1 and then shrinks to nothing.
  const float size = index % 2 == 0 ? 0.85f : 1.15f;
  const Curve life{{0, size}, {0.6f, 1}, {0.9f, size * 1.1f}, {1.3f, 1}, {kBlazeTime, 0}};
  const Curve sink{{0.7f, 0}, {1.1f, kFlameSink}};
  node.Add<Animator>().AddClip(
      {.name = "Blaze",
       .length = kBlazeTime,
       .tracks = {{node, Animated::Scale, life}, {node, Animated::Y, sink}},
       .sample = {&flame, flicker}});
}

OverheatBoosterExecutor& AddOverheat(Node& layer, float width) {
  auto& executor = layer.Add<OverheatBoosterExecutor>();
  Node& fire = layer.AddChild("Flame").SetActive(false);
  AddParticles(fire, Smoke(width));
  const Curve pulse{{0, 0}, {0.3f, 0.6f}, {0.7f, 0.4f}, {1.1f, 0.8f}, {kBlazeTime, 0}};
  Image& light = AddFlash(fire, "effects/glow", {{0, 1}, {0.3f, 5}}, {{0, 1.3f}}, pulse);
  light.color = kFireLight;
  light.blend = Blend::Additive;

  // The fire runs from the middle of the row to both its ends.
  executor.clipAppear = {.name = AnimationHash::kAppearState, .length = kIgniteTime};
  for (int i = 0; i < kFlames; ++i) {
    // Centres the flames on the row: of 11, the first stands at -0.45 of the width, the sixth at 0
    // and the last at 0.45.
    const float across = (static_cast<float>(i) + 0.5f) / kFlames - 0.5f;
    // The foot carries the ignition's scale and the flame its own flicker of size. On a single
    // node the two clips would overwrite each other; nested, their scales multiply.
    Node& foot = fire.AddChild("Foot").SetAnchoredPosition({across * width, kFlameFoot});
    AddFlame(foot, i);
    // The outermost flames start at about 0.22 seconds and settle 0.34 later, at 0.56, just inside
    // `kIgniteTime`. A slower spread or a longer pop would run past the end of the clip.
    const float start = std::abs(across) * kIgniteTime * 0.8f;
    executor.clipAppear.tracks.push_back(
        {foot, Animated::Scale, {{start, 0}, {start + 0.16f, 1.3f}, {start + 0.34f, 1}}});
  }
  AddParticles(fire, Embers(width));
  executor.animFlame = fire.Add<Animator>();
  executor.animFlame->AddClip({.name = AnimationHash::kIdleState});
  executor.animFlame->AddClip(executor.clipAppear);
  return executor;
}

Emitter Shavings(float height) {
  return {.sprites = {Sprite("effects/spark"), Sprite("effects/crumb")},
          .colors = {kWhite, kIce, kWarmLight},
          .burst = 56,
          .area = {30, height},
          .lifetime = {0.4f, 0.85f},
          .speed = {180, 620},
          .scale = {0.45f, 1},
          .spin = {-400, 400},
          .gravity = {0, -900},
          .drag = 2.5f,
          .endScale = 0.3f};
}

GodSliceBoosterExecutor& AddGodSlice(Node& layer, float height) {
  // The landing, the shavings and the shockwave are all timed from the executor's swing time, so
  // changing it moves them together. It has to stay above `kWindUpTime`, or the keys of the curves
  // below would be out of order.
  constexpr float kCut = GodSliceBoosterExecutor::kSwingTime;
  constexpr float kGone = kCut + 0.9f;
  Node& slice = layer.AddChild("Blade").SetActive(false);

  Node& trail = AddImage(slice, "effects/blade_trail", anchor::kCenter, {0, height / 2}).GetNode();
  // Hung from the top of the column, so that growing in Y draws the trail downward behind the
  // falling blade.
  trail.SetPivot(anchor::kTop);
  Node& blade = AddImage(slice, "effects/blade", anchor::kCenter, {}).GetNode();
  // With the pivot at the bottom, the blade's Y is the height of its tip, which is what the `tip`
  // curve describes.
  blade.SetPivot(anchor::kBottom).SetLocalScale(kBladeScale);

  AddParticles(AddDelayed(slice, kCut), Shavings(height));
  Node& impact = AddDelayed(slice, kCut).SetAnchoredPosition({0, -height / 2});
  AddShockwave(impact, 1.5f);
  AddParticles(impact, Sparks({}, {400, 1000}));

  // The blade is raised over the column, comes down through it and quivers in the rail.
  const float top = height / 2;
  // For a column 800 high the tip starts at 210, is raised to 340, drives down to -424, which is
  // 24 past the end, and springs back to -400 a tenth of a second later.
  const Curve tip{{0, top - 190}, {kWindUpTime, top - 60}, {kCut, -top - 24}, {kCut + 0.1f, -top}};
  const Curve tilt{{0, -24},          {kWindUpTime, 5},      {kCut, 0},
                   {kCut + 0.06f, 4}, {kCut + 0.14f, -2.5f}, {kCut + 0.24f, 0}};
  slice.Add<Animator>().AddClip(
      {.name = AnimationHash::kAppearState,
       .length = kGone,
       .tracks = {{blade, Animated::Y, tip},
                  {blade, Animated::Rotation, tilt},
                  {blade, Animated::Alpha, {{0, 0}, {0.1f, 1}, {kGone - 0.35f, 1}, {kGone, 0}}},
                  {trail, Animated::ScaleY, {{kWindUpTime, 0}, {kCut, 1}}},
                  {trail, Animated::ScaleX, {{kCut, 1.2f}, {kCut + 0.1f, 2}, {kGone, 0.4f}}},
                  {trail, Animated::Alpha, {{kCut + 0.4f, 1}, {kGone, 0}}}}});

  auto& executor = layer.Add<GodSliceBoosterExecutor>();
  executor.animGodSlice = slice;
  return executor;
}

// The whole burst comes at the start and no puff lives longer than `kFrostTime`, so the mist is
// gone when the clip ends.
Emitter Mist(float width) {
  return {.sprites = {Sprite("effects/frost_mist")},
          .burst = 14,
          .duration = kFrostTime,
          .area = {width * 0.9f, 50},
          .lifetime = {kFrostTime * 0.8f, kFrostTime},
          .speed = {20, 90},
          .scale = {0.7f, 1.1f},
          .endScale = 1.4f,
          .fadeIn = 0.3f};
}

Emitter Snow(float width) {
  // The snowflake is listed twice to make it more common than the shard.
  return {.sprites = {Sprite("effects/snowflake"), Sprite("effects/snowflake"),
                      Sprite("effects/ice_shard")},
          .burst = 12,
          .rate = 90,
          .duration = kFrostTime * 0.4f,
          .area = {width, 40},
          .lifetime = {kFrostTime * 0.45f, kFrostTime * 0.6f},
          .speed = {250, 800},
          .direction = {60, 120},
          .scale = {0.45f, 1.05f},
          .rotation = {0, 360},
          .spin = {-240, 240},
          .drag = 3,
          .fadeIn = 0.15f};
}

FrozenBoosterExecutor& AddFrozen(Node& layer, Vec2 previewCenter, float width) {
  auto& executor = layer.Add<FrozenBoosterExecutor>();
  executor.animFrozen = AddParticles(layer, Mist(width));
  // The ice sheet, snow and flashes are all added under the mist's node, so switching this one
  // node shows or hides the entire effect.
  Node& frost = executor.animFrozen->GetNode().SetActive(false);
  // The preview's position is in world units and the layer is laid out in pixels, hence the factor
  // before the lift is added.
  frost.SetAnchoredPosition(previewCenter * kPixelsPerUnit + Vec2(0, kFrostLift));

  // A sheet of ice spreads over the row, and gives way to the frozen blocks.
  Image& glaze = AddImage(frost, "ui/rounded", Sized({width, kGlazeHeight}));
  glaze.color = kIce;
  Node& sheet = glaze.GetNode();
  sheet.Add<Animator>().AddClip(
      {.name = AnimationHash::kAppearState,
       .length = kFrostTime,
       .tracks = {{sheet, Animated::ScaleX, {{0, 0}, {0.35f, 1}}},
                  {sheet, Animated::Alpha, {{0, 0.5f}, {0.6f, 0.85f}, {kFrostTime, 0.7f}}}}});
  AddParticles(frost, Snow(width));

  const Curve swell{{0, 0}, {0.2f, 1.5f}, {0.35f, 1.25f}, {kFrostTime, 1.7f}};
  AddShockwave(frost, 2.2f).color = kIce;
  AddFlash(frost, "boosters/frozen", swell, swell, {{0.55f, 1}, {kFrostTime, 0}});
  return executor;
}

}  // namespace

// The board's `maskPrepare` must already be in its place, because its position is read once, here.
// Multiplying cells by their size and by the pixels per unit gives the board's extent in the
// layer's own measure.
void AddBoosters(Node& scene, const BoardController& board) {
  const InfinityLevel& level = SOContainer::LevelSO();
  const Vec2 squares = level.eachGridSize * Vec2(level.boardSize) * kPixelsPerUnit;
  Node& layer = AddEffectLayer(scene, "Boosters");
  layer.Add<BoosterExecuteHandler>().lstBooster = {
      AddOverheat(layer, squares.x), AddGodSlice(layer, squares.y),
      AddFrozen(layer, board.maskPrepare->Position(), squares.x)};
}

}  // namespace sous
