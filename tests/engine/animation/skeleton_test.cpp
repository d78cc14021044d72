/*
 * Checks skeletons through the quads they draw. One test writes a small arm into the fake device's
 * files and follows its hand through blended poses. Another feeds in broken files and compares the
 * errors, and the last walks through each pose and skin of three shipped puppets.
 */
#include <set>

#include "engine/animation/skeleton_view.h"
#include "engine/engine_test.h"

namespace sous {
namespace {

class SkeletonTest : public EngineTest {
 public:
  SkeletonView& view = AddCanvas().AddChild("Puppet").Add<SkeletonView>();
};

TEST_F(SkeletonTest, PiecesRideOnTheirBonesAndPosesBlend) {
  device.content.files["skeletons/arm.json"] = R"({
    "bones": [{"name": "upper", "x": 20}, {"name": "lower", "parent": "upper", "x": 100}],
    "slots": [{"name": "hand", "bone": "lower", "piece": "open"}],
    "skins": [{"name": "Plain", "pieces": [{"name": "open", "picture": "ui/badge", "x": 40}]}],
    "poses": [
      {"name": "Rest"},
      {"name": "Raise", "length": 1, "bones": [{"bone": "upper", "rotation": [[0, 0], [1, 90]]}]},
      {"name": "Hide", "length": 1, "slots": [{"slot": "hand", "keys": [[0.5, ""]]}]}]})";
  // In reference pixels from the puppet's origin.
  const auto hand = [&] {
    // Opposite corners add up to twice the centre, so this is twice the offset on the screen,
    // which equals reference pixels only while a screen pixel covers two of them. The y axis is
    // flipped because the screen's runs downwards.
    const DrawQuad quad = Drawn<DrawQuad>().at(0);
    return (quad.corners[0] + quad.corners[2] - 2.0f * ScreenPointOf(view)) * Vec2(1, -1);
  };
  view.Show({"arm", "Raise"}, "Plain");
  // At the start of the pose nothing is turned, so the offsets add up along x: 20 + 100 + 40.
  EXPECT_THAT(hand(), IsNear(160, 0));
  Wait(2);
  view.Show({"arm", "Hide"}, "Plain");
  // A new pose starts from where the old one stood: the upper bone at 20 is still turned by 90
  // degrees, and the other 140 point up. Within 0.4 s the blend is over.
  EXPECT_THAT(hand(), IsNear(20, 140));
  Wait(0.4f);
  EXPECT_THAT(hand(), IsNear(160, 0));
  // This is 0.6 s into the pose, past the slot's key at 0.5.
  Wait(0.2f);
  EXPECT_THAT(Drawn<DrawQuad>(), testing::IsEmpty());

  view.Show({"arm", "Rest"}, "Unknown");
  EXPECT_THAT(Drawn<DrawQuad>(), testing::IsEmpty());
}

TEST_F(SkeletonTest, AnUnsoundFileIsFatalAndSaysWhy) {
  // In the first case bone b exists but comes after its child, so parents must be listed first.
  // The first four texts lack the pose Idle as well, yet report their own flaw, so the file is
  // checked before the pose is looked up.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "no bone or slot b"},
      {R"({"slots": [{"bone": "lost"}]})", "no bone or slot lost"},
      {R"({"poses": [{"slots": [{"slot": "lost"}]}]})", "no bone or slot lost"},
      {R"({"poses": [{"bones": [{"x": [[1]]}]}]})", "x[0]: expected a time and a value"},
      {"{}", "the pose bad/Idle is missing"}};
  for (const auto& [text, report] : cases) {
    device.content.files["skeletons/bad.json"] = text;
    EXPECT_THAT([] { return SkeletonPose("bad", "Idle"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr(report)));
  }
}

TEST_F(SkeletonTest, TheShippedPuppetsMoveInEveryPoseAndSkinAndNameOnlyPiecesTheyHave) {
  for (const std::string puppet : {"celeste", "leon", "customer"}) {
    const auto skeleton = Skeleton::Load(puppet);
    std::set<std::string> pieces{""};
    for (const auto& skin : skeleton->skins) {
      for (const auto& piece : skin.pieces) pieces.insert(piece.name);
    }
    for (const auto& slot : skeleton->slots) EXPECT_THAT(pieces, testing::Contains(slot.piece));

    for (const auto& pose : skeleton->poses) {
      SCOPED_TRACE(puppet + "/" + pose.name);
      for (const auto& changes : pose.slots) {
        for (const auto& key : changes.keys) EXPECT_THAT(pieces, testing::Contains(key.value));
      }
      for (const auto& skin : skeleton->skins) {
        view.Show({}, "");
        view.Show({puppet, pose.name}, skin.name);
        const auto before = Drawn<DrawQuad>();
        Wait(pose.length * 0.3f);
        // A changed number of quads counts as movement too, since ranges of different length are
        // not equal.
        EXPECT_FALSE(std::ranges::equal(before, Drawn<DrawQuad>(), {}, &DrawQuad::corners,
                                        &DrawQuad::corners));
      }
    }
  }
}

}  // namespace
}  // namespace sous
