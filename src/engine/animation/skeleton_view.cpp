/*
 * Draws a skeleton in the pose that the game time calls for. `Show` only notes the pose and when
 * it began; `Paint` works out the rest from the time since then, so no update step is needed. It
 * places the bones first, then draws the slots in order with the pieces of the chosen skin. After
 * a change of pose on the same skeleton, the earlier pose plays on while it is blended out.
 */
#include "engine/animation/skeleton_view.h"

#include <cmath>
#include <utility>

#include "engine/core/find.h"
#include "engine/core/game_time.h"
#include "engine/draw/painter.h"

namespace sous {
namespace {

constexpr float kBlendTime = 0.18f;

struct BoneOffset {
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1};
};

// A bone or curve without keys gets an offset of 0 and a scale of 1, which leave the bone at rest.
BoneOffset OffsetOf(const std::string& bone, const Skeleton::Pose& pose, float time) {
  const auto* motion = FindFirst(pose.bones, &Skeleton::BoneMotion::bone, bone);
  if (!motion) return {};
  return {{Sample(motion->x, time, 0), Sample(motion->y, time, 0)},
          Sample(motion->rotation, time, 0),
          {Sample(motion->scaleX, time, 1), Sample(motion->scaleY, time, 1)}};
}

BoneOffset Mix(const BoneOffset& from, const BoneOffset& to, float fraction) {
  return {glm::mix(from.position, to.position, fraction),
          std::lerp(from.rotation, to.rotation, fraction),
          glm::mix(from.scale, to.scale, fraction)};
}

std::size_t BoneIndex(const Skeleton& skeleton, const std::string& name) {
  // `FindFirst` points into the vector, so the difference is the index. The name must exist, which
  // `CheckNames` has made sure of at loading.
  return FindFirst(skeleton.bones, &Skeleton::Bone::name, name) - skeleton.bones.data();
}

const std::string& PieceOf(const Skeleton::Slot& slot, const Skeleton::Pose& pose, float time) {
  const auto* changes = FindFirst(pose.slots, &Skeleton::SlotChanges::slot, slot.name);
  const std::string* keyed = changes ? Held(changes->keys, time) : nullptr;
  // Until the time of its first key, a slot shows the piece it has at rest.
  return keyed ? *keyed : slot.piece;
}

}  // namespace

void SkeletonView::Show(SkeletonPose newPose, std::string newSkin) {
  const bool samePuppet =
      current.pose && newPose && &current.pose.GetSkeleton() == &newPose.GetSkeleton();
  // Has to happen before `current` is overwritten. Another skeleton has other bones, so there is
  // nothing to blend from and the new pose starts at full weight.
  previous = samePuppet ? current : Playback{};
  current = {std::move(newPose), Time().elapsed};
  skin = std::move(newSkin);
}

void SkeletonView::Paint(Painter& painter) {
  if (!current.pose) return;
  const Skeleton& skeleton = current.pose.GetSkeleton();
  const auto* worn = FindFirst(skeleton.skins, &Skeleton::Skin::name, skin);
  if (!worn) return;

  const std::vector<Transform> bones = PlaceBones();
  const float time = current.ClipTimeNow();
  for (const Skeleton::Slot& slot : skeleton.slots) {
    const std::string& name = PieceOf(slot, current.pose.GetPose(), time);
    if (const auto* piece = FindFirst(worn->pieces, &Skeleton::Piece::name, name)) {
      // The piece's own transform applies first, in the bone's space, and the bone's then carries
      // it into the puppet's.
      painter.DrawTransformed(piece->picture,
                              bones[BoneIndex(skeleton, slot.bone)] *
                                  MakeTransform({piece->x, piece->y}, piece->rotation));
    }
  }
}

float SkeletonView::Playback::ClipTimeNow() const {
  const Skeleton::Pose& clip = pose.GetPose();
  return ClipTime(static_cast<float>(Time().elapsed - startedAt), clip.length, clip.loop);
}

std::vector<Transform> SkeletonView::PlaceBones() const {
  const Skeleton& skeleton = current.pose.GetSkeleton();
  const auto age = static_cast<float>(Time().elapsed - current.startedAt);
  // At an age of 0.09, half of the blend time, both poses weigh 0.5. From 0.18 on, the previous
  // pose is no longer sampled.
  const float blend = previous.pose ? glm::smoothstep(0.0f, kBlendTime, age) : 1;

  std::vector<Transform> placed;
  placed.reserve(skeleton.bones.size());
  for (const Skeleton::Bone& bone : skeleton.bones) {
    BoneOffset offset = OffsetOf(bone.name, current.pose.GetPose(), current.ClipTimeNow());
    if (blend < 1) {
      offset =
          Mix(OffsetOf(bone.name, previous.pose.GetPose(), previous.ClipTimeNow()), offset, blend);
    }
    const Transform local = MakeTransform(Vec2(bone.x, bone.y) + offset.position,
                                          bone.rotation + offset.rotation, offset.scale);
    // The parent is already in `placed`, with the transforms of its own ancestors included, so one
    // product is enough.
    placed.push_back(bone.parent.empty() ? local
                                         : placed[BoneIndex(skeleton, bone.parent)] * local);
  }
  return placed;
}

}  // namespace sous
