#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/node.h"

namespace sous {

/// X and Y are the anchored position; Alpha is that of the node's first `Fadeable`.
enum class Animated { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

struct AnimationTrack {
  Ref<Node> node;
  Animated property = Animated::X;
  Curve keys;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  /// For what keys cannot say, such as flipping pictures; called with the clip's time.
  Callback<float> sample;
};

/// Plays one named state at a time. The first clip is the default state, which starts whenever the
/// animator is enabled. A clip that does not loop holds its last pose.
class Animator : public Component {
 public:
  static std::int32_t StringToHash(std::string_view state);

  void AddClip(AnimationClip clip);
  /// From the start. Throws when there is no such state.
  void Play(std::int32_t stateHash);
  void Play(std::string_view state) { Play(StringToHash(state)); }
  /// Back to the start of the default state.
  void Rebind();

  float ClipLength(std::string_view state) const;
  std::string_view CurrentState() const;

 private:
  void OnEnable() override { Rebind(); }
  void OnUpdate() override;
  std::size_t IndexOf(std::int32_t stateHash) const;
  void PlayIndex(std::size_t index);
  void ShowPose() const;

  std::vector<AnimationClip> clips;
  std::size_t current = 0;
  float elapsed = 0;
  bool playing = false;
};

}  // namespace sous
