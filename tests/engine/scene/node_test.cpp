/*
 * Checks the life of nodes through a journal in which probes note their hooks as they run, so that
 * one string shows both which hooks ran and in what order. Journal.Take also empties the journal,
 * which is how a test drops the notes of its setup. The later tests turn from hooks to geometry
 * and compare world positions and sizes.
 */
#include <stdexcept>

#include "engine/engine_test.h"

namespace sous {
namespace {

using NodeTest = EngineTest;

Task<> LoadAndNote(Journal journal, std::string scene) {
  co_await World::Current().LoadScene(scene);
  journal.Note("loaded");
}

TEST_F(NodeTest, ASceneIsCreatedWholeBeforeAnythingInItStarts) {
  World::Current().RegisterScene("Next", [&](Node& scene) {
    Node& first = AddProbe(scene, "a").GetNode();
    AddProbe(first, "hidden").GetNode().SetActive(false);
    // The template is instantiated inside the builder, yet b.create follows "built": its hooks too
    // wait for the whole scene.
    Template("Part", [&](Node& part) { AddProbe(part, "b"); }).Instantiate(scene);
    journal.Note("built");
  });
  World::Current().activeSceneChanged.Add(
      {&World::Current(),
       [&](const std::string& from, const std::string& to) { journal.Note(from + ">" + to); }});
  LaunchInApp(LoadAndNote(journal, "Next"));
  Frames(2);
  EXPECT_EQ(journal.Take(),
            "built a.create hidden.create b.create a.enable b.enable Empty>Next a.start b.start "
            "loaded");

  const Ref<Node> hidden = Scene().Find("a/hidden");
  // Start runs once in a component's life, at its first activation; the second one brings only
  // enable.
  for (const bool active : {true, false, true}) {
    hidden->SetActive(active);
    Frames();
  }
  EXPECT_EQ(journal.Take(), "hidden.enable hidden.start hidden.disable hidden.enable");
  EXPECT_THROW(World::Current().RequestScene("Nowhere"), std::invalid_argument);
}

TEST_F(NodeTest, DisablingCascadesAndToleratesHooksThatMoveNodes) {
  Node& parent = Scene().AddChild("Parent");
  Node& shelf = Scene().AddChild("Shelf").SetActive(false);
  Probe& leaver = AddProbe(parent, "a");
  Probe& rescued = AddProbe(parent, "b");
  AddProbe(AddProbe(parent, "c").GetNode(), "d");
  // The hook runs in the middle of the cascade. It takes b out of the parent before b's turn
  // comes, so b is never disabled, while c and d still are.
  leaver.on["disable"] = [&] {
    leaver.GetNode().SetParent(shelf);
    rescued.GetNode().SetParent(Scene());
  };
  journal.Take();

  parent.SetActive(false);
  EXPECT_EQ(journal.Take(), "a.disable c.disable d.disable");
  EXPECT_TRUE(rescued.IsActiveAndEnabled());
  // Probe a now sits under the inactive shelf, so waking its old parent does not reach it.
  parent.SetActive(true);
  EXPECT_EQ(journal.Take(), "c.enable d.enable");
  leaver.on.clear();
}

TEST_F(NodeTest, HooksMayDestroyTheirOwnNodeOrItsParent) {
  Probe& parent = AddProbe(Scene(), "parent");
  Probe& child = AddProbe(parent.GetNode(), "child");
  // The empty hook stays silent in the journal: the sibling is gone before its update would come.
  AddProbe(parent.GetNode(), "sibling").on["update"] = {};
  const Ref<Node> handle = parent.GetNode();
  Frames();
  child.on["update"] = [&] { child.GetNode().Destroy(); };
  child.on["destroy"] = [&] { handle->Destroy(); };
  journal.Take();

  Frames(2);
  EXPECT_EQ(journal.Take(),
            "child.update child.disable child.destroy parent.disable sibling.disable "
            "parent.destroy sibling.destroy");
  EXPECT_THAT(Scene().Children(), testing::IsEmpty());
  EXPECT_THROW(handle->Name(), std::logic_error);
}

TEST_F(NodeTest, AnInstanceRemembersItsTemplateAndAFailedOneLeavesNothing) {
  bool broken = false;
  const TemplateOf<Probe> recipe("Pan", [&](Node& node) {
    node.Add<Probe>("pan", journal);
    if (broken) throw std::runtime_error("builder");
  });
  // The second copy is made from the first one's origin, and its name has a single "(Clone)".
  const Node& copy = recipe.Instantiate(Scene()).GetNode().Origin().Instantiate(Scene());
  EXPECT_EQ(copy.Name(), "Pan(Clone)");

  broken = true;
  // The builder throws after adding its probe. That probe leaves no create or destroy in the
  // journal, and the scene keeps its two children.
  EXPECT_THROW(recipe.Instantiate(Scene()), std::runtime_error);
  EXPECT_EQ(journal.Take(), "pan.create pan.enable pan.create pan.enable");
  EXPECT_EQ(Scene().Children().size(), 2);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPositionAndRefusesACycle) {
  Node& turned = Scene().AddChild("Turned").SetPosition({10, 0}).SetRotation(90).SetLocalScale(2);
  Node& child = turned.AddChild("Child").SetLocalPosition({1, 0});
  // Local (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and lands at (10, 2).
  EXPECT_THAT(child.Position(), IsNear(10, 2));
  EXPECT_THROW(turned.SetParent(child), std::logic_error);

  // Keeping the child lifts it out of its parent, so its world position becomes its local one.
  child.KeepAcrossScenes();
  const Ref<Node> kept = child;
  ReloadScene();
  EXPECT_THAT(kept->LocalPosition(), IsNear(10, 2));
}

class SizeWatcher : public Component {
 public:
  std::vector<Vec2> sizes;

 private:
  void OnRectResized() override { sizes.push_back(GetNode().Size()); }
};

TEST_F(NodeTest, AnchoredRectanglesFollowTheirParent) {
  Node& panel = Scene().AddChild("Panel").SetSize({200, 100});
  Node& inner = panel.AddChild("Inner").Stretch({.left = 10, .top = 20, .right = 30});
  const Node& corner = inner.AddChild("Corner").Place(anchor::kTopRight, {-5, -5}, {10, 10});
  const auto& watcher = inner.Add<SizeWatcher>();
  Frames();
  // The inner rectangle spans x -90 to 70 and y -50 to 30; 5 in from its top right corner is (65,
  // 25).
  EXPECT_THAT(corner.Position(), IsNear(65, 25));

  panel.SetPivot(anchor::kBottomLeft);
  Frames();
  panel.SetSize({400, 300});
  Frames();
  EXPECT_THAT(corner.Position(), IsNear(365, 275));
  // Two entries only: moving the pivot shifts the rectangle without resizing it.
  EXPECT_THAT(watcher.sizes, testing::ElementsAre(IsNear(160, 80), IsNear(360, 280)));
}

}  // namespace
}  // namespace sous
