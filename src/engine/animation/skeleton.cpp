/*
 * Reads skeletons from JSON, checks the names by which their parts refer to each other, and keeps
 * them for as long as the app runs. A `SkeletonPose` shares ownership of its skeleton and points
 * to a pose inside it, so that pointer lives as long as it is needed. A pose read from JSON goes
 * through the same loading.
 */
#include "engine/animation/skeleton.h"

#include <map>
#include <set>

#include <boost/describe/class.hpp>

#include "engine/core/app_state.h"
#include "engine/core/find.h"
#include "engine/core/json_asset.h"
#include "engine/core/outside_text.h"

namespace sous {

BOOST_DESCRIBE_STRUCT(Skeleton::Bone, (), (name, parent, x, y, rotation))
BOOST_DESCRIBE_STRUCT(Skeleton::Slot, (), (name, bone, piece))
BOOST_DESCRIBE_STRUCT(Skeleton::Piece, (), (name, picture, x, y, rotation))
BOOST_DESCRIBE_STRUCT(Skeleton::Skin, (), (name, pieces))
BOOST_DESCRIBE_STRUCT(Skeleton::BoneMotion, (), (bone, x, y, rotation, scaleX, scaleY))
BOOST_DESCRIBE_STRUCT(Skeleton::SlotChanges, (), (slot, keys))
BOOST_DESCRIBE_STRUCT(Skeleton::Pose, (), (name, length, loop, bones, slots))
BOOST_DESCRIBE_STRUCT(Skeleton, (), (bones, slots, skins, poses))

/// A key is written as `[time, value]`.
template <class T>
void ReadJson(const JsonReader& reader, Keyframe<T>& key) {
  const boost::json::array* pair = reader.Value().if_array();
  if (!pair || pair->size() != 2) reader.Fail("expected a time and a value");
  key = {reader.Element(0).As<float>(), reader.Element(1).As<T>()};
}

namespace {

struct LoadedSkeletons {
  std::map<std::string, std::shared_ptr<const Skeleton>> byName;
};

// `BoneIndex` uses its search result unchecked, so an unknown bone has to be stopped here. Piece
// names are let through, as painting skips a piece that the skin lacks.
void CheckNames(const Skeleton& skeleton, std::string_view path) {
  const auto require = [path](bool known, std::string_view name) {
    if (!known)
      throw FatalError(fmt::format("{}: there is no bone or slot {}", path, OutsideText(name)));
  };
  std::set<std::string_view> bones;
  for (const auto& bone : skeleton.bones) {
    // The set holds only the bones listed so far, which forces parents to come before their
    // children. `PlaceBones` relies on that order.
    require(bone.parent.empty() || bones.contains(bone.parent), bone.parent);
    bones.insert(bone.name);
  }
  for (const auto& slot : skeleton.slots) require(bones.contains(slot.bone), slot.bone);
  for (const auto& pose : skeleton.poses) {
    for (const auto& motion : pose.bones) require(bones.contains(motion.bone), motion.bone);
    for (const auto& changes : pose.slots) {
      require(FindFirst(skeleton.slots, &Skeleton::Slot::name, changes.slot), changes.slot);
    }
  }
}

}  // namespace

std::shared_ptr<const Skeleton> Skeleton::Load(const std::string& name) {
  // The entry stays empty when loading or checking throws, so the next call tries again. Once
  // filled, it gives the same object for the same name, which `SkeletonView::Show` needs to
  // recognise a puppet by its address.
  auto& loaded = AppState<LoadedSkeletons>().byName[name];
  if (!loaded) {
    const std::string path = fmt::format("skeletons/{}.json", name);
    auto skeleton = LoadJsonAsset<Skeleton>(path);
    CheckNames(skeleton, path);
    loaded = std::make_shared<const Skeleton>(std::move(skeleton));
  }
  return loaded;
}

// `skeleton` is declared before `pose` in the class, so it is loaded by the time its poses are
// searched.
SkeletonPose::SkeletonPose(const std::string& skeletonName, std::string_view poseName)
    : skeleton(Skeleton::Load(skeletonName)),
      pose(FindFirst(skeleton->poses, &Skeleton::Pose::name, poseName)) {
  if (!pose)
    throw FatalError(
        fmt::format("the pose {}/{} is missing", OutsideText(skeletonName), OutsideText(poseName)));
}

void ReadJson(const JsonReader& reader, SkeletonPose& pose) {
  const auto text = reader.As<std::string>();
  // The last slash divides the text: "a/b/Idle" is the pose "Idle" of the skeleton "a/b".
  const std::size_t slash = text.rfind('/');
  if (slash == std::string::npos) reader.Fail("expected skeleton/pose");
  pose = SkeletonPose(text.substr(0, slash), text.substr(slash + 1));
}

}  // namespace sous
