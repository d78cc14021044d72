/*
 * Pits two or more claimants of one singleton type against each other and checks who wins, and how
 * long the winner lasts across scene loads and a restart.
 */
#include "engine/scene/singleton.h"

#include "engine/engine_test.h"

namespace sous {
namespace {

using SingletonTest = EngineTest;

class Oven : public VelmDB::Singleton<Oven> {};
class Pantry : public PersistentSingleton<Pantry> {};
class Counter : public SceneSingleton<Counter> {};

TEST_F(SingletonTest, TheFirstStaysEvenWhenHiddenAndGoesWithItsSceneUnlessKept) {
  Ref<Oven> first;
  Ref<Node> second;
  const auto build = [&](bool keep) {
    Load([&](Node& scene) {
      first = scene.AddChild("First").SetActive(false).Add<Oven>();
      first->dontDestroyOnLoad = keep;
      second = scene.AddChild("Second").Add<Oven>().GetNode();
    });
  };
  // The unkept round has to come first: a kept Oven would outlive its round and win over the next
  // "First".
  for (const bool keep : {false, true}) {
    build(keep);
    EXPECT_EQ(Oven::Instance().Get(), &*first);
    EXPECT_FALSE(second);
    ReloadScene();
    EXPECT_EQ(Oven::HasInstance(), keep);
  }
}

TEST_F(SingletonTest, APersistentOneIsMadeOnDemandAndLastsForTheRun) {
  const Ref<Pantry> pantry = Pantry::Instance();
  Load([](Node& scene) { scene.AddChild("Second").Add<Pantry>(); });
  EXPECT_EQ(Pantry::Instance().Get(), &*pantry);
  // The duplicate is removed together with its node, which leaves the scene empty.
  EXPECT_THAT(Scene().Children(), testing::IsEmpty());
  Restart();
  EXPECT_FALSE(Pantry::HasInstance());
}

TEST_F(SingletonTest, ASceneOneIsFoundBeforeItsCreationAndTheLatestWins) {
  Ref<Counter> found;
  Load([&](Node& scene) {
    // The probe's create hook runs before either Counter is created, so Instance has to search the
    // finished scene and finds "First". Once both are created, the later one answers.
    AddProbe(scene, "early").on["create"] = [&] { found = Counter::Instance(); };
    scene.AddChild("First").Add<Counter>();
    scene.AddChild("Second").Add<Counter>();
  });
  EXPECT_EQ(found->GetNode().Name(), "First");
  EXPECT_EQ(Counter::Instance()->GetNode().Name(), "Second");
  ReloadScene();
  EXPECT_FALSE(Counter::HasInstance());
}

}  // namespace
}  // namespace sous
