/*
 * Supplies the building blocks for effects: layers, delayed nodes, particle bursts and pictures
 * moved by animation clips. The helpers add child nodes under the parent they are given and return
 * the node or component, so that callers can adjust it further. AddShockwave is an AddFlash with
 * fixed curves; the other moving pieces set up clips of their own.
 */
#include "game/play/effects/effect_kit.h"

#include <utility>

#include "engine/ui/canvas.h"

namespace sous {
namespace {

constexpr float kNudgeTime = 0.7f;
constexpr float kNudgeReach = 10;

}  // namespace

Node& AddEffectLayer(Node& scene, std::string name) {
  Node& layer = scene.AddChild(std::move(name)).SetSortOrder(theme::order::kEffects);
  layer.Add<WorldCanvas>();
  return layer;
}

// Two nodes are needed: the clip plays on the outer one, which stays active, and switches the
// inner one. An animator on the hidden content could not run to reveal it.
Node& AddDelayed(Node& parent, float delay) {
  Node& timer = parent.AddChild("Timer");
  Node& content = timer.AddChild("Delayed").SetActive(false);
  // Capturing the reference is valid after this function returns, as it refers to the node and not
  // to the local name. With a delay of 0.3, the content is hidden at 0.29 s and shown from 0.3 s.
  const auto reveal = [&content, delay](float time) { content.SetActive(time >= delay); };
  timer.Add<Animator>().AddClip({.name = "Wait", .length = delay, .sample = {&content, reveal}});
  return content;
}

std::vector<Color> FoodColors() {
  return {theme::kTomato, theme::kCheese, theme::kLeaf, theme::kFish, theme::kAubergine};
}

Emitter Sparks(Vec2 area, Spread speed) {
  return {.sprites = {Sprite("effects/spark")},
          .colors = {kWhite, kWarmLight, theme::kCheese},
          .burst = 20,
          .area = area,
          .lifetime = {0.3f, 0.54f},
          .speed = speed,
          .scale = {0.6f, 1.3f},
          .spin = {-160, 160},
          .drag = 4,
          .endScale = 0.2f};
}

ParticleSystem& AddParticles(Node& parent, Emitter emitter) {
  return parent.AddChild("Particles").Add<ParticleSystem>(std::move(emitter));
}

Image& AddFlash(Node& parent, std::string_view picture, Curve scaleX, Curve scaleY, Curve alpha) {
  Image& flash = AddImage(parent, picture, anchor::kCenter, {});
  Node& node = flash.GetNode();
  // Read before alpha is moved into the clip below. The last alpha key sets the length of the
  // whole clip, so alpha needs at least one key, and the scale curves should not run longer.
  const float length = alpha.back().time;
  node.Add<Animator>().AddClip({.name = "Flash",
                                .length = length,
                                .tracks = {{node, Animated::ScaleX, std::move(scaleX)},
                                           {node, Animated::ScaleY, std::move(scaleY)},
                                           {node, Animated::Alpha, std::move(alpha)}}});
  return flash;
}

Image& AddShockwave(Node& parent, float reach) {
  // The same curve drives both axes, which keeps the ring round. It stays opaque for the first 0.1
  // s and is gone just as it reaches full size at 0.32 s.
  const Curve growth{{0, 0.6f}, {0.32f, reach}};
  const Curve alpha{{0.1f, 1}, {0.32f, 0}};
  Image& ring = AddFlash(parent, "effects/ring", growth, growth, alpha);
  ring.color = kWarmLight;
  return ring;
}

Node& AddPointingArrow(Node& parent, const Box& box, float degrees) {
  // The outer node holds the heading and the inner one moves along its own X, so one clip serves
  // every direction: at 90 degrees the arrow nudges up and down.
  Node& place = AddGroup(parent, "Arrow", box).SetRotation(degrees);
  Node& arrow = AddImage(place, "effects/pick_arrow", Fill()).GetNode();
  // The first and last keys are equal, here and in the pulse, so the loop has no jump.
  const Curve nudge{{0, -kNudgeReach}, {kNudgeTime / 2, kNudgeReach}, {kNudgeTime, -kNudgeReach}};
  const Curve pulse{{0, 0.9f}, {kNudgeTime / 2, 1.1f}, {kNudgeTime, 0.9f}};
  arrow.Add<Animator>().AddClip(
      {.name = "Nudge",
       .length = kNudgeTime,
       .loop = true,
       .tracks = {{arrow, Animated::X, nudge}, {arrow, Animated::Scale, pulse}}});
  return place;
}

}  // namespace sous
