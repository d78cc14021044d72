#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "engine/draw/graphic.h"

namespace sous {

/// Plays a puppet with its origin on the node's, in reference pixels.
class SkeletonView : public Graphic {
 public:
  /// Plays the pose from its start, blending over from the last one when the puppet is the same.
  /// Nothing shows for no pose, or for a skin that the puppet lacks.
  void Show(SkeletonPose newPose, std::string newSkin);
  const SkeletonPose& Pose() const { return current.pose; }
  const std::string& Skin() const { return skin; }
  void Paint(Painter& painter) override;

 private:
  struct Playback {
    SkeletonPose pose;
    double startedAt = 0;

    float ClipTimeNow() const;
  };

  std::vector<Transform> PlaceBones() const;

  Playback current;
  Playback previous;
  std::string skin;
};

}  // namespace sous
