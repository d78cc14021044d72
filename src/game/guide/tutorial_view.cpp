/*
 * Builds the tutorial canvas: a dimming layer that starts hidden, one place for each story spot, a
 * parent for the hand, and templates for the hand and the story box. The manager instantiates
 * those templates when a step first asks for them. The hand gets one looping clip for a tap and
 * one for each drag direction, all made by `HandClip` with the same timing.
 */
#include "game/guide/tutorial_view.h"

#include <array>
#include <string>

#include "game/ui/kit/scenery.h"

namespace sous {
namespace {

constexpr Vec2 kStorySize{900, 250};
/// Top, Bottom, Center and Popup.
constexpr std::array kStorySpots{FromColumnCorner({540, 300}), FromColumnCorner({540, 1780}),
                                 FromColumnCorner({540, 790}), FromColumnCorner({540, 1790})};
constexpr Insets kStoryText{60, 60, 48, 40};

constexpr Vec2 kTapWindow{280, 280};
constexpr Vec2 kDragWindow{520, 180};
/// The fingertip in the hand's picture.
constexpr Vec2 kFingertip{56.0f / 160, 1 - 12.0f / 192};
constexpr float kDragDistance = 104;
constexpr float kClipLength = 1.4f;
constexpr float kPressedAt = 0.25f;
constexpr float kReleasedAt = 1.0f;

/// The hand presses, travels by `distance` and lets go, while a ring spreads from the fingertip.
AnimationClip HandClip(std::string_view name, Image& hand, Node& ring, float distance) {
  Node& node = hand.GetNode();
  // The keys at 0.35 and 0.9 lie inside the press, which lasts from 0.25 to 1, so the hand travels
  // only while it is down. A tap has distance 0 and stays put.
  const Curve travel{{kPressedAt + 0.1f, 0}, {kReleasedAt - 0.1f, distance}};
  // Starts and ends at 1.12, so the size does not jump when the clip loops.
  const Curve press{{0, 1.12f}, {kPressedAt, 0.95f}, {kReleasedAt, 0.95f}, {kClipLength, 1.12f}};
  // A drag fades out by the end, which hides the jump back to its start; a tap stays visible
  // throughout.
  const Curve appear =
      distance == 0 ? Curve{{0, 1}} : Curve{{0, 0}, {0.15f, 1}, {1.2f, 1}, {kClipLength, 0}};
  const auto pose = [&hand, open = Sprite("tutorial/hand"),
                     pressed = Sprite("tutorial/hand_pressed")](float time) {
    hand.sprite = time >= kPressedAt && time < kReleasedAt ? pressed : open;
  };
  return {.name = std::string(name),
          .length = kClipLength,
          .loop = true,
          .tracks = {{node, Animated::X, travel},
                     {node, Animated::Scale, press},
                     {node, Animated::Alpha, appear},
                     {ring, Animated::X, travel},
                     {ring, Animated::Scale, {{kPressedAt - 0.05f, 0.2f}, {kReleasedAt, 1.3f}}},
                     {ring, Animated::Alpha, {{0.15f, 0}, {kPressedAt, 1}, {kReleasedAt, 0}}}},
          .sample = {&hand, pose}};
}

void BuildHand(Node& node) {
  auto& hand = node.Add<TutorialHand>();
  hand.rectTransform = node;
  hand.handClick = AddGroup(node, "handClick").Add<Button>();
  hand.handClick->targetGraphic = hand.handClick->GetNode().Add<Image>();
  hand.TapUnMaskUI = AddGroup(node, "TapUnMaskUI", Sized(kTapWindow));
  hand.DragUnMaskUI = AddGroup(node, "DragUnMaskUI", Sized(kDragWindow));
  // Placement moves this parent while the clips move the pictures inside it, so neither overwrites
  // the other.
  hand.rectHandClick = node.AddChild("Pointer");

  Node& ring = AddImage(*hand.rectHandClick, "tutorial/tap_ring", anchor::kCenter, {}).GetNode();
  Image& glove = AddImage(*hand.rectHandClick, "tutorial/hand", anchor::kCenter, {});
  // The fingertip, at 0.35 and 0.9375 of the picture, becomes the point that scaling works from,
  // so it stays on the target while the hand presses.
  glove.GetNode().SetPivot(kFingertip);
  hand.anim = node.Add<Animator>();
  hand.anim->AddClip(HandClip(TutorialHand::kTapClip, glove, ring, 0));
  hand.anim->AddClip(HandClip(TutorialHand::kDragLeftClip, glove, ring, -kDragDistance));
  hand.anim->AddClip(HandClip(TutorialHand::kDragRightClip, glove, ring, kDragDistance));
}

void BuildStoryBox(Node& node) {
  AddImage(node, "tutorial/story_box", Fill());
  auto& box = node.Add<TutorialContentBox>();
  box.rectTransform = node;
  box.ContentText = AddLabel(node, theme::kBody, "", Fill(kStoryText));
}

}  // namespace

TutorialManager& AddTutorialManager(Node& scene) {
  Node& canvas = AddCanvas(scene, "Tutorial", theme::order::kTutorial);
  auto& manager = canvas.Add<TutorialManager>();
  manager.canvas = canvas;
  manager.FadingScreen =
      AddGroup(canvas, "FadingScreen").SetActive(false).Add<UnmaskImage>(Sprite("tutorial/hole"));
  manager.FadingScreen->color = theme::kShade;
  manager.FadingScreen->blocksInput = true;
  // Added in the order of `StorySpot`, since a story step uses the spot's number less one as its
  // index here.
  for (const Vec2 spot : kStorySpots) {
    manager.TutorBoxParentSpots.emplace_back(AddGroup(canvas, "Spot", At(spot, kStorySize)));
  }
  manager.TutorHandParent = AddGroup(canvas, "HandParent");
  manager.TutorHandPrefab = {"TutorialHand", BuildHand};
  manager.TutorialContentBoxPrefab = {"TutorialContentBox", BuildStoryBox};
  return manager;
}

}  // namespace sous
