#include <climits>
#include <set>

#include "game/common/game_enums.h"
#include "game/common/list_extensions.h"
#include "game/common/random_extensions.h"
#include "game/common/reorderable_array.h"
#include "game/common/utility_manager.h"
#include "support/app_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;
using List = std::vector<int>;
using Collections = AppTest;

/// All that comes out in many draws.
template <class Draw>
auto Outcomes(Draw draw) {
  std::set<decltype(draw())> seen;
  for (int i = 0; i < 400; ++i) seen.insert(draw());
  return seen;
}

TEST_F(Collections, EveryShuffleReachesAllOrdersAndLosesNothing) {
  const List source{1, 2, 3};
  const std::set<List> orders{{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
  const auto lazy = ListExtensions::Shuffle(source);
  EXPECT_EQ(Outcomes([&] { return ToVector(lazy); }), orders);
  EXPECT_EQ(Outcomes([&] { return UtilityManager::Shuffle(source); }), orders);
  EXPECT_EQ(Outcomes([&] {
              List list = source;
              return List(ListExtensions::ShuffleList(list));
            }),
            orders);

  List list = source;
  List target{9};
  ListExtensions::ShuffleNewList(list, target);
  EXPECT_THAT(target, ElementsAre(9, list[0], list[1], list[2]));
}

TEST_F(Collections, TheLazyShuffleReadsLateAndDrawsOnlyWhatIsTaken) {
  List source;
  const auto rng = std::make_shared<Random>(7);
  const auto lazy = ListExtensions::Shuffle(&source, rng);
  EXPECT_THAT(ToVector(lazy), SizeIs(0));
  source = {1, 2, 3, 4, 5};
  const List taken = ToVector(lazy | std::views::take(1));

  Random twin(7);
  EXPECT_THAT(taken, ElementsAre(source[twin.Range(0, 5)]));
  EXPECT_EQ(rng->Range(0, INT_MAX), twin.Range(0, INT_MAX));

  EXPECT_THAT([&] { ListExtensions::Shuffle<List>(nullptr, rng); },
              ThrowsMessage<std::invalid_argument>("source"));
  EXPECT_THAT([&] { ListExtensions::Shuffle(&source, nullptr); },
              ThrowsMessage<std::invalid_argument>("rng"));
}

TEST_F(Collections, MergePadsTheShorterSideAndFillReachesEveryRow) {
  EXPECT_THAT(ToVector(ListExtensions::Merge(List{1, 2, 3}, List{10, 20}, 0, std::plus())),
              ElementsAre(11, 22, 3));
  EXPECT_THAT(ToVector(ListExtensions::Merge(List{5}, List{1, 2}, 100, std::minus())),
              ElementsAre(4, 98));

  std::vector<List> table{{1}, {2, 3}};
  ListExtensions::Fill(table, 7);
  EXPECT_THAT(table, ElementsAre(List{7}, List{7, 7}));
}

TEST_F(Collections, DrawsCoverTheirRangeAndNoMore) {
  const std::pair<int (*)(), std::set<int>> cases[] = {
      {[] { return RandomExtensions::Rand(3, 5); }, {3, 4, 5}},
      {[] { return RandomExtensions::Rand(INT_MAX - 1, INT_MAX); }, {INT_MAX - 1, INT_MAX}},
      {[] { return RandomExtensions::Rand(List{4, 6}); }, {4, 6}},
      {[] { return RandomExtensions::Rand(List{1, 2, 2, 3}, 2).value_or(0); }, {1, 3}},
      {[] { return static_cast<int>(UtilityManager::GetRandomEnum<BoosterType>()); }, {1, 2, 3}},
      {[] { return UtilityManager::GetRandomNumberStep(1, 4, 1); }, {1, 2, 3}},
      {[] { return UtilityManager::GetRandomNumberStep(-7, 12, 5); }, {-5, 0, 5}},
      {[] { return UtilityManager::GetRandomNumber(3, 20, 5); }, {3, 8, 13}},
      {[] { return UtilityManager::GetRandomNumber(3, 20, 0); }, {3}},
  };
  for (const auto& [draw, expected] : cases) EXPECT_EQ(Outcomes(draw), expected);
}

TEST_F(Collections, AvoidingEveryElementGivesNoneInsteadOfHanging) {
  EXPECT_EQ(RandomExtensions::Rand(List{2, 2}, 2), std::nullopt);
  EXPECT_EQ(RandomExtensions::Rand(List{}, 2), std::nullopt);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("IList is empty")));
}

TEST_F(Collections, AReorderableArrayIsEditedWithinItsBounds) {
  auto list = JsonReader(ParseJson("[1, 2, 1]"), JsonRules::Asset)
                  .As<Velm::ListExtension::ReorderableArray<int>>();
  EXPECT_TRUE(list.Remove(1));
  EXPECT_FALSE(list.Remove(5));
  list.Insert(2, 9);
  List target(4);
  list.CopyTo(target, 1);
  EXPECT_THAT(target, ElementsAre(0, 2, 1, 9));

  EXPECT_THROW(list.CopyTo(target, 2), std::out_of_range);
  EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
  EXPECT_THROW(list.Insert(-1, 0), std::out_of_range);
}

}  // namespace
}  // namespace sous
