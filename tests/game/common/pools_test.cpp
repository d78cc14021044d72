#include "engine/tween/tweens.h"
#include "game/common/pools/object_auto_disable.h"
#include "game/common/pools/pool_manager.h"
#include "support/app_test.h"

namespace sous {
namespace {

constexpr PoolType kPooled = PoolType::Effect;
constexpr PoolType kUnpooled = PoolType::Others;

class Block : public Component {};

/// Spawns at its start and gives back when disabled, as the lists of the popups do.
class Shelf : public Component {
 public:
  explicit Shelf(Template prefab) : prefab(std::move(prefab)) {}

  Template prefab;
  Ref<Node> item;

 private:
  void OnStart() override { item = PoolManager::Spawn(kPooled, prefab, GetNode(), true); }
  void OnDisable() override { PoolManager::DeSpawn(kPooled, item); }
};

class Pools : public AppTest {
 protected:
  Pools() { UsePools(R"([{"poolType": "Effect", "MaxSize": 2, "CheckPool": true}])"); }

  void UsePools(const std::string& json) {
    device.content.files["settings/pools.json"] = json;
    BuildPoolManager(Scene());
  }
  Ref<Node> Spawn(PoolType kind = kPooled) {
    return PoolManager::Spawn(kind, plain, nullptr, true);
  }
  Ref<Node> SpawnFor(float seconds, PoolType kind = kPooled) {
    return PoolManager::SpawnLitePool(kind, plain, nullptr, seconds, true);
  }
  static bool IsPutAway(const Ref<Node>& node) {
    return !node->IsActive() && node->Parent()->Name() == "DespawnParent";
  }

  TemplateOf<Block> typed{"Block", [](Node& node) { node.Add<Block>(); }};
  Template plain = typed;
};

TEST_F(Pools, KeepWhatIsGivenBackUpToTheirSizeAndHandItOutOnce) {
  const std::vector blocks{Spawn(), Spawn(), Spawn()};
  blocks[0]->SetName("Renamed while it was out");
  for (const Ref<Node>& block : blocks) {
    PoolManager::DeSpawn(kPooled, block);
    PoolManager::DeSpawn(kPooled, block);
  }
  EXPECT_TRUE(IsPutAway(blocks[0]));
  EXPECT_EQ(blocks[0]->Name(), "Block");
  EXPECT_FALSE(blocks[2]);

  EXPECT_EQ(Spawn(), blocks[1]);
  EXPECT_EQ(Spawn(), blocks[0]);
  EXPECT_THAT(blocks, testing::Not(testing::Contains(Spawn())));
}

TEST_F(Pools, AnInstanceReturnsToThePoolItCameFromInEitherForm) {
  Block& block = PoolManager::Spawn(kPooled, typed, nullptr, true);
  PoolManager::DeSpawn(kPooled, block.GetNode());
  EXPECT_NE(Spawn(), Ref(block.GetNode()));
  EXPECT_EQ(&PoolManager::Spawn(kPooled, typed, nullptr, true), &block);
}

TEST_F(Pools, SpawningPlacesTheInstanceAndGivingBackEndsItsTweens) {
  Node& parent = Scene().AddChild("Parent");
  Node& block = PoolManager::Spawn(kPooled, plain, parent, false);
  EXPECT_EQ(block.Parent().Get(), &parent);
  EXPECT_FALSE(block.IsActive());
  block.SetActive(true).SetRotation(30);
  tween::Move(block, {9, 9}, 1);
  PoolManager::DeSpawn(kPooled, block);

  ASSERT_EQ(&PoolManager::Spawn(kPooled, plain, Vec2(2, 3), true), &block);
  Wait(1);
  EXPECT_EQ(block.Position(), Vec2(2, 3));
  EXPECT_EQ(block.Rotation(), 0);
}

TEST_F(Pools, TakeInStrangersButNotWhatItsUserHasHidden) {
  Node& stranger = Scene().AddChild("Block");
  PoolManager::DeSpawn(kPooled, stranger);
  EXPECT_EQ(Spawn(), Ref(stranger));

  PoolManager::DeSpawn(kPooled, stranger.SetActive(false));
  EXPECT_TRUE(IsPutAway(stranger));
  EXPECT_TRUE(Spawn()->Get<Block>());
}

TEST_F(Pools, ALifetimeEndsOnTimeAndNeverReachesIntoTheNextUse) {
  const Ref<Node> effect = SpawnFor(1);
  Wait(0.9f);
  EXPECT_TRUE(effect->IsActive());
  Wait(0.2f);
  EXPECT_TRUE(IsPutAway(effect));

  ASSERT_EQ(SpawnFor(1), effect);
  Wait(0.5f);
  PoolManager::DeSpawn(kPooled, effect);
  ASSERT_EQ(Spawn(), effect);
  Wait(2);
  EXPECT_TRUE(effect->IsActive());
}

TEST_F(Pools, AKindWithoutAFactoryIsCopiedAndDestroyed) {
  const Ref<Node> copy = Spawn(kUnpooled);
  const Ref<Node> timed = SpawnFor(1, kUnpooled);
  PoolManager::DeSpawn(kUnpooled, copy);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(timed);
  Wait(1.1f);
  EXPECT_FALSE(timed);
}

TEST_F(Pools, ClearingGivesBackWholeInstancesThatHaveNoParentOfTheirOwn) {
  const Template nested("Nested", [](Node& node) { node.AddChild("Part"); });
  Node& loose = PoolManager::Spawn(kPooled, nested, nullptr, true);
  Node& placed = PoolManager::Spawn(kPooled, nested, Scene(), true);
  PoolManager::ClearAllPool();
  EXPECT_TRUE(IsPutAway(loose));
  EXPECT_TRUE(loose.Find("Part"));
  EXPECT_TRUE(placed.IsActive());
}

TEST_F(Pools, ARepeatedKindStopsTheSetUpThere) {
  UsePools(R"([{"poolType": "Effect"}, {"poolType": "Effect"}, {"poolType": "Others"}])");
  ExpectException("Effect is listed twice");
  EXPECT_EQ(Spawn()->Parent()->Name(), "PoolParent");
  EXPECT_EQ(Spawn(kUnpooled)->Parent(), Ref(Scene()));
}

TEST_F(Pools, TheShippedOnesServeASceneFromItsFirstStartToItsEnd) {
  device.content.files.clear();
  std::vector<Ref<Shelf>> shelves;
  World::Current().RegisterScene("Shop", [&](Node& scene) {
    for (int i = 0; i < 2; ++i) shelves.emplace_back(scene.AddChild("Shelf").Add<Shelf>(plain));
    BuildPoolManager(scene);
  });
  World::Current().RequestScene("Shop");
  Frames();

  shelves[0]->GetNode().SetActive(false);
  EXPECT_TRUE(IsPutAway(shelves[0]->item));
  EXPECT_EQ(Spawn(), shelves[0]->item);
  ReloadScene();
  EXPECT_FALSE(PoolManager::HasInstance());
}

TEST_F(Pools, AutoDisableActsAfterEveryEnabling) {
  const Template spark("Spark", [](Node& node) { node.Add<ObjectAutoDisable>().lifeTime = 0.5f; });
  const Ref<Node> node = spark.Instantiate(Scene());
  Wait(0.4f);
  EXPECT_TRUE(node->IsActive());
  Wait(0.2f);
  EXPECT_FALSE(node->IsActive());

  node->Get<ObjectAutoDisable>()->lifeType = LifeType::AutoDestroy;
  node->SetActive(true);
  Wait(0.6f);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace sous
