#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/draw/sprite.h"

namespace sous {

class JsonReader;

/// A cut-out puppet as its file under `skeletons/` has it. Lengths are in reference pixels with y
/// up, angles in degrees counter-clockwise.
struct Skeleton {
  struct Bone {
    std::string name;
    /// Listed earlier; empty for a root.
    std::string parent;
    float x = 0;
    float y = 0;
    float rotation = 0;
  };

  /// A place in the drawing order that shows one piece on one bone.
  struct Slot {
    std::string name;
    std::string bone;
    std::string piece;
  };

  /// A picture whose centre lies at `x`, `y` in the space of the slot's bone.
  struct Piece {
    std::string name;
    Sprite picture;
    float x = 0;
    float y = 0;
    float rotation = 0;
  };

  struct Skin {
    std::string name;
    std::vector<Piece> pieces;
  };

  /// Added to the bone's values at rest; the scales multiply.
  struct BoneMotion {
    std::string bone;
    Curve x;
    Curve y;
    Curve rotation;
    Curve scaleX;
    Curve scaleY;
  };

  struct SlotChanges {
    std::string slot;
    std::vector<Keyframe<std::string>> keys;
  };

  struct Pose {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<BoneMotion> bones;
    std::vector<SlotChanges> slots;
  };

  /// Read once for each app. Throws `FatalError` when the file is missing or unsound.
  static std::shared_ptr<const Skeleton> Load(const std::string& name);

  std::vector<Bone> bones;
  /// Back to front.
  std::vector<Slot> slots;
  std::vector<Skin> skins;
  std::vector<Pose> poses;
};

/// One pose of one puppet: what a `SkeletonView` plays. A default one is none.
class SkeletonPose {
 public:
  SkeletonPose() = default;
  /// Throws `FatalError` when either is missing.
  SkeletonPose(const std::string& skeletonName, std::string_view poseName);

  explicit operator bool() const { return pose != nullptr; }
  bool operator==(const SkeletonPose&) const = default;
  const Skeleton& GetSkeleton() const { return *skeleton; }
  const Skeleton::Pose& GetPose() const { return *pose; }

 private:
  std::shared_ptr<const Skeleton> skeleton;
  const Skeleton::Pose* pose = nullptr;
};

/// From a text such as "celeste/Idle".
void ReadJson(const JsonReader& reader, SkeletonPose& pose);

}  // namespace sous
