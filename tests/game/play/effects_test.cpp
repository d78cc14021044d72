/*
 * Follows row bursts, combo banners and finished dishes by looking for their live items in the
 * current scene while time runs. A dish shown during a banner is held back until the last banner
 * has gone, then appears and flies to the order board. Many checks are therefore timed by the
 * banner's own length from the content data, with a few frames of slack.
 */
#include <vector>

#include "engine/draw/camera.h"
#include "game/play/customers/customer_controller.h"
#include "game/play/effects/combo_effect.h"
#include "game/play/effects/gameplay_effect.h"
#include "game/play/effects/order_complete_effect.h"
#include "game/records/db_controller.h"
#include "support/play_test.h"

namespace sous {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr float kFewFrames = 0.06f;

class EffectsTest : public PlayTest {
 public:
  EffectsTest() { StartPlaying(); }

  template <class Item>
  static std::vector<Ref<Item>> Shown() {
    auto items = World::Current().Scene().GetInSubtree<Item>();
    // Items that are switched off can still be part of the scene, and must not count as shown.
    std::erase_if(items, [](const Ref<Item>& item) { return !item->IsActiveAndEnabled(); });
    return items;
  }

  static void ShowDish(DishType dish) {
    OrderCompleteEffectController::ShowCompletedOrderEffect(
        OrderDishEffectType::OrderCompleteEffect, dish);
  }

  static float BannerTime() {
    return ComboEffectHandler::GetEffectSO(ComboEffectType::ComboX)->EffectTime;
  }
};

TEST_F(EffectsTest, EveryClearedRowBurstsAndASecondOneShowsTheBanner) {
  SetBoard({"c.......", "aaaabbb."});
  PlayMove(*this, {{0, 1}, 7});
  ASSERT_TRUE(WaitUntil([] { return !Shown<GameplayEffectItem>().empty(); }));
  const Vec2 burst = Shown<GameplayEffectItem>()[0]->GetNode().Position();
  EXPECT_LT(glm::distance(burst, Board().GetCenterPositionOfRow(0)), 1e-3);
  Settle();
  EXPECT_EQ(UserRecord().UserGameDB().TotalCombo, 0) << "one row is no combo";

  // The dropped block fills row 1; what stood on it then falls and fills row 0.
  SetBoard({"..cceee.", "abbbb...", "aa..bbbb"});
  PlayMove(*this, {{4, 2}, 5});
  ASSERT_TRUE(WaitUntil(ComboEffectHandler::IsComboEffectShowing));
  const Vec2 banner = Shown<ComboEffectItem>().at(0)->GetNode().Position();
  // The banner has its place at row 7, although the rows cleared are 1 and 0.
  EXPECT_LT(glm::distance(banner, Board().GetCenterPositionOfRow(7)), 1e-3);
  Wait(BannerTime() / 2);
  EXPECT_TRUE(ShowsText("X2"));
  Settle();
  EXPECT_EQ(UserRecord().UserGameDB().GetTotalComboX(ComboXType::X2), 1);
  Wait(1);
  EXPECT_THAT(Shown<GameplayEffectItem>(), IsEmpty());
}

TEST_F(EffectsTest, TheBannerShowsTheCountAndItsPraise) {
  struct Case {
    int value;
    const char* count;
    const char* praise;
  };
  // A count of 0 comes out as X2, while 3 and 12 are shown as they are.
  for (const Case& each :
       {Case{3, "X3", "Sizzling!"}, Case{12, "X12", "Incredible!"}, Case{0, "X2", "Tasty!"}}) {
    ComboEffectHandler::SpawnComboEffect(ComboEffectType::ComboX, each.value, {});
    Wait(BannerTime() / 2);
    EXPECT_TRUE(ShowsText(each.count) && ShowsText(each.praise)) << each.value;
    EXPECT_EQ(Shown<ComboEffectItem>().at(0)->GetNode().LocalScale(), Vec2(1));
    Wait(BannerTime() / 2 + kFewFrames);
    EXPECT_THAT(Shown<ComboEffectItem>(), IsEmpty());
  }

  // Without a record there is nothing to spawn, and the call must not leave a banner marked as
  // showing.
  ComboEffectHandler::SpawnComboEffect(ComboEffectType::ComboSkill, 2, {});
  EXPECT_FALSE(ComboEffectHandler::IsComboEffectShowing()) << "that kind has no record";
}

TEST_F(EffectsTest, ADishWaitsForTheLastBannerAndThenFliesToTheOrder) {
  ComboEffectHandler::ShowComboX2();
  Wait(BannerTime() / 2);
  // This banner starts half a banner time after the X2 one and so ends last, at 1.5 times that
  // length. The dish waits for this end, not for the first one; the two checks lie just before and
  // just after it.
  ComboEffectHandler::ShowComboX4();
  ShowDish(DishType::Dish3);
  Wait(BannerTime() - kFewFrames);
  EXPECT_THAT(Shown<OrderCompleteEffectItem>(), IsEmpty());

  Wait(2 * kFewFrames);
  ASSERT_THAT(Shown<OrderCompleteEffectItem>(), SizeIs(1));
  const auto dish = Shown<OrderCompleteEffectItem>()[0];
  EXPECT_THAT(dish->DishImageIcon->sprite.Name(), testing::EndsWith("dish_3"));
  Wait(0.85f);
  EXPECT_LT(glm::distance(dish->GetNode().Position(), CustomerController::OrderDishBoardPosition()),
            1e-3);
  EXPECT_THAT(device.sound.TakePlayed(), Contains("collect_dish").Times(1));
  Wait(1);
  EXPECT_THAT(Shown<OrderCompleteEffectItem>(), IsEmpty());
}

TEST_F(EffectsTest, DishesThatAreFinishedTogetherStandSideBySide) {
  ShowDish(DishType::Dish1);
  ShowDish(DishType::Dish2);
  Wait(0.35f);
  const auto dishes = Shown<OrderCompleteEffectItem>();
  ASSERT_THAT(dishes, SizeIs(2));
  const Node& left = dishes[0]->DishImageIcon->GetNode();
  const Node& right = dishes[1]->DishImageIcon->GetNode();
  // Positions are in world units and sizes in pixels, hence the factor. Centres at least one width
  // apart mean that the two pictures do not overlap.
  EXPECT_GE((right.Position().x - left.Position().x) * kPixelsPerUnit, left.Size().x);
}

TEST_F(EffectsTest, NothingOfThemOutlivesTheScene) {
  ComboEffectHandler::ShowComboX2();
  GameplayEffectHandler::ShowTest();
  ShowDish(DishType::Dish1);
  OpenGameScene();
  EXPECT_FALSE(ComboEffectHandler::IsComboEffectShowing());
  // Outlasts the banner, so a dish still waiting from the old scene would have shown by now.
  Wait(BannerTime() + kFewFrames);
  EXPECT_THAT(Shown<OrderCompleteEffectItem>(), IsEmpty());

  // A new dish shows at once, so no wait for the vanished banner is left over.
  ShowDish(DishType::Dish1);
  EXPECT_THAT(Shown<OrderCompleteEffectItem>(), SizeIs(1));
}

}  // namespace
}  // namespace sous
