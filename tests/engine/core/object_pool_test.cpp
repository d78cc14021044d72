/*
 * Sends nodes through a pool that keeps at most two idle ones, and checks which come back, which
 * are destroyed and which are made anew.
 */
#include "engine/core/object_pool.h"

#include "engine/engine_test.h"

namespace sous {
namespace {

using NodePoolTest = EngineTest;

TEST_F(NodePoolTest, ReusesWhatIsIdleAndAliveAndDestroysTheSurplus) {
  ObjectPool<Node> pool({.create = []() -> Node& { return Scene().AddChild("Pooled"); },
                         .onGet = [](Node& node) { node.SetActive(true); },
                         .onRelease = [](Node& node) { node.SetActive(false); },
                         .destroy = &Node::Destroy,
                         .collectionCheck = true,
                         .maxSize = 2});
  const Ref<Node> reused = pool.Get();
  const Ref<Node> doomed = pool.Get();
  const Ref<Node> surplus = pool.Get();
  // The third release finds two idle nodes already, so that node is destroyed.
  for (const auto& node : {reused, doomed, surplus}) pool.Release(*node);
  EXPECT_FALSE(surplus);
  EXPECT_THROW(pool.Release(*reused), std::logic_error);

  // It dies while idle in the pool, so the next Get must pass over it.
  doomed->Destroy();
  Frames();
  EXPECT_EQ(&pool.Get(), reused.Get());
  EXPECT_TRUE(reused->IsActive());
  // Nothing idle is left, so this one is new.
  EXPECT_NE(&pool.Get(), reused.Get());
}

}  // namespace
}  // namespace sous
