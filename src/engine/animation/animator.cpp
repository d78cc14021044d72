/*
 * Plays keyframed clips on scene nodes. Starting a state selects its clip, sets the clock to zero
 * and shows the pose at once. Each update then moves the clock on through `ClipTime` and shows the
 * pose again, until a clip that does not loop reaches its length. Showing a pose samples the
 * tracks at the clock and writes the results to their nodes.
 */
#include "engine/animation/animator.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/game_time.h"
#include "engine/draw/fadeable.h"

namespace sous {
namespace {

// Writing one axis reads the other back from the node, so separate X and Y tracks can drive the
// same node.
void Set(Node& node, Animated property, float value) {
  switch (property) {
    case Animated::X: node.SetAnchoredPosition({value, node.AnchoredPosition().y}); break;
    case Animated::Y: node.SetAnchoredPosition({node.AnchoredPosition().x, value}); break;
    case Animated::Scale: node.SetLocalScale(value); break;
    case Animated::ScaleX: node.SetLocalScale({value, node.LocalScale().y}); break;
    case Animated::ScaleY: node.SetLocalScale({node.LocalScale().x, value}); break;
    case Animated::Rotation: node.SetRotation(value); break;
    case Animated::Alpha: node.Get<Fadeable>()->SetAlpha(value); break;
  }
}

}  // namespace

std::int32_t Animator::StringToHash(std::string_view state) {
  // The standard promises equal hashes only within one run of a program, so the value must not be
  // stored.
  return static_cast<std::int32_t>(std::hash<std::string_view>{}(state));
}

void Animator::AddClip(AnimationClip clip) {
  clips.push_back(std::move(clip));
  // `Rebind` does nothing without clips, so an animator that was enabled while empty has to start
  // its first clip here.
  if (clips.size() == 1 && IsActiveAndEnabled()) Rebind();
}

void Animator::Play(std::int32_t stateHash) { PlayIndex(IndexOf(stateHash)); }

void Animator::Rebind() {
  if (!clips.empty()) PlayIndex(0);
}

float Animator::ClipLength(std::string_view state) const {
  return clips[IndexOf(StringToHash(state))].length;
}

std::string_view Animator::CurrentState() const {
  return clips.empty() ? std::string_view() : clips[current].name;
}

void Animator::OnUpdate() {
  if (!playing) return;
  const AnimationClip& clip = clips[current];
  elapsed = ClipTime(elapsed + Time().delta, clip.length, clip.loop);
  // With a length of 1 and no loop, a clock of 0.95 and a delta of 0.1 give 1: playing ends, but
  // the last pose is still shown below.
  playing = clip.loop || elapsed < clip.length;
  ShowPose();
}

std::size_t Animator::IndexOf(std::int32_t stateHash) const {
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (StringToHash(clips[i].name) == stateHash) return i;
  }
  throw std::invalid_argument("The animator of " + GetNode().Name() + " lacks a state");
}

void Animator::PlayIndex(std::size_t index) {
  current = index;
  elapsed = 0;
  playing = true;
  ShowPose();
}

void Animator::ShowPose() const {
  const AnimationClip& clip = clips[current];
  for (const AnimationTrack& track : clip.tracks) {
    if (track.node) Set(*track.node, track.property, Sample(track.keys, elapsed, 0));
  }
  // Comes after the tracks, so it can override what they have set.
  clip.sample(elapsed);
}

}  // namespace sous
