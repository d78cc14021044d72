/*
 * Runs the customer queue against game time: an order opens, handed-over ingredients put check
 * marks on its dishes, and it ends served or failed before the next customer steps up. Tests
 * change the shared content (recipes, rewards, dish rate) before they open the game scene, so that
 * the first order is drawn from it. Ingredients arrive through a played row or directly through
 * HandOver, and results are read from the live order board, the queue and the save. The last test
 * stands apart and takes a lone board through several screen sizes.
 */
#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/game_time.h"
#include "game/content/so_container.h"
#include "game/play/customers/customer_controller.h"
#include "game/records/db_controller.h"
#include "support/app_test.h"
#include "support/play_test.h"

namespace sous {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr auto kA = IngredientType::Ingredient1;
constexpr auto kB = IngredientType::Ingredient2;
constexpr auto kC = IngredientType::Ingredient3;
constexpr float kTimePerDish = 10;
// Slack in seconds for moments that can be met only to the nearest few frames.
constexpr float kFewFrames = 0.1f;

class CustomersTest : public PlayTest {
 public:
  CustomersTest() { StartAtHome(); }

  /// Opens a game in which every customer orders `count` dishes, drawn from `menu`.
  void OpenWithOrders(int count, int duplicateLimit, std::vector<DishRate> menu) {
    // Both ends of the range are `count`, which fixes the size of an order. This has to precede
    // OpenGameScene, as the first order is made while the scene starts up.
    SOContainer::Instance()->infinityLevel.ranks.front().DishRate = {Vec2i(count), duplicateLimit,
                                                                     kTimePerDish, std::move(menu)};
    OpenGameScene();
    Settle();
  }

  /// Every order is for `count` of a dish that takes one A.
  void OpenWithSimpleOrders(int count) {
    DishOf(DishType::Dish1).IngredientMixs = {kA};
    // The duplicate limit equals the count, so that a menu of one dish can fill every place.
    OpenWithOrders(count, count, {{DishType::Dish1, 1}});
  }

  static DishDataSO& DishOf(DishType type) {
    return *FindFirst(SOContainer::Instance()->infinityLevel.dishs, &DishDataSO::DishType, type);
  }

  static OrderDishHandler& OrderBoard() {
    return *CustomerController::Instance()->orderDishHandler;
  }
  static float WaitBar() { return OrderBoard().orderDishView.waitTimeView.TimeBar->fillAmount; }
  static bool IsOrdering() {
    return CustomerController::customerOrderState() == CustomerOrderState::Ordering;
  }
  static int Silver() { return UserRecord().GetCurrency(CurrencyType::SilveCoin); }

  /// One entry for each dish on show.
  static std::vector<bool> CheckMarks() {
    // Dishes that are not on show are left out, so an empty result means that no order is visible;
    // some tests wait for exactly that.
    std::vector<bool> marks;
    for (const DishView& view : OrderBoard().orderDishView.dishViews) {
      if (!view.DishViewObject->IsActiveInHierarchy()) continue;
      marks.push_back(view.CheckIcon->GetNode().IsActive());
    }
    return marks;
  }

  static std::vector<CustomerState> Queue() {
    std::vector<CustomerState> states;
    for (const auto& customer : CustomerController::ListCustomerNPC()) {
      states.push_back(customer->CurrentCustomerState());
    }
    return states;
  }

  static bool HandOver(std::vector<IngredientCollected> rows) {
    // The answer comes back through this flag, which starts out false on each call and so speaks
    // of these rows alone.
    bool made = false;
    CustomerController::TakeCellIngredients(std::move(rows), made);
    return made;
  }

  float SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time().elapsed;
    EXPECT_TRUE(WaitUntil(condition));
    return static_cast<float>(Time().elapsed - start);
  }
};

TEST_F(CustomersTest, IngredientsMakeTheFirstOpenDishesThatTheyAllow) {
  struct Case {
    const char* what;
    std::vector<std::vector<IngredientType>> recipes;
    std::vector<std::vector<IngredientCollected>> settles;
    std::vector<bool> served;
  };
  // With one A and one B, {A, B} takes both and {A} gets nothing. With five A, {A, B} lacks its B
  // and must leave the A for the next dish. In the last case a served {A} that took a second A
  // would starve {A, B}.
  const std::vector<Case> cases{
      {"the first dish uses them up", {{kA, kB}, {kA}}, {{{kA, 1}, {kB, 1}}}, {true, false}},
      {"what is left makes the next", {{kA, kB}, {kA}}, {{{kA, 2}, {kB, 1}}}, {true, true}},
      {"a dish that lacks one is skipped", {{kA, kB}, {kA}}, {{{kA, 5}}}, {false, true}},
      {"listed twice needs one", {{kA, kA}, {kA}}, {{{kA, 2}}}, {true, true}},
      {"nothing is kept for later", {{kA, kB}, {kC}}, {{{kA, 1}}, {{kB, 1}}}, {false, false}},
      {"a served dish takes no more",
       {{kA}, {kA, kB}},
       {{{kA, 1}}, {{kA, 1}, {kB, 1}}},
       {true, true}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    OpenWithOrders(2, 1, {{DishType::Dish1, 1}, {DishType::Dish2, 1}});
    for (std::size_t place = 0; place < each.recipes.size(); ++place) {
      // The two dishes may be drawn in either order, so each recipe goes to whichever dish stands
      // at that place.
      DishOf(OrderBoard().GetCurrentDictOrderData().at(place)).IngredientMixs = each.recipes[place];
    }
    bool made = false;
    for (const auto& rows : each.settles) made = HandOver(rows);
    EXPECT_EQ(CheckMarks(), each.served);
    EXPECT_EQ(made, each.served[0] || each.served[1]);
  }
}

TEST_F(CustomersTest, ClearedRowsServeAnOrderWhichPaysAndMovesTheQueueUp) {
  DishOf(DishType::Dish1).LstReward = {{CurrencyType::SilveCoin, 7}, {CurrencyType::GoldCoin, 2}};
  OpenWithSimpleOrders(2);
  const int silver = Silver();
  const int gold = UserRecord().GetCurrency(CurrencyType::GoldCoin);
  const Ref<CustomerNPC> first = CustomerController::CurrentCustomerNPC();

  SetBoard({"c.......", "aaaabbb."});
  // The c drops into column 7 and completes row 0. The four a cells finish one dish, not two, and
  // nothing is paid until the whole order is done.
  Play(0, 1, 7);
  EXPECT_THAT(CheckMarks(), ElementsAre(true, false));
  EXPECT_THAT(device.sound.TakePlayed(), Contains("serve_dish").Times(1));
  EXPECT_EQ(Silver(), silver);

  EXPECT_TRUE(HandOver({{kA, 1}}));
  EXPECT_FALSE(GameplayController::IsUserTurn());
  EXPECT_EQ(Silver(), silver + 14);
  EXPECT_EQ(UserRecord().GetCurrency(CurrencyType::GoldCoin), gold + 4);
  EXPECT_FALSE(HandOver({{kA, 1}})) << "a served order is paid once";

  EXPECT_NEAR(SecondsUntil(IsOrdering), CustomerFactory::Instance()->MoveTime, kFewFrames);
  using enum CustomerState;
  // The served customer stays listed while walking out, and counts in the total only after leaving
  // the queue.
  EXPECT_THAT(Queue(), ElementsAre(MoveOut, OrderDish, MoveIn));
  EXPECT_TRUE(first->EmotionStates[0]->GetNode().IsActive());
  EXPECT_EQ(CustomerController::TotalCustomer(), 0);

  Wait(3);
  EXPECT_THAT(Queue(), ElementsAre(OrderDish, MoveIn));
  EXPECT_EQ(CustomerController::TotalCustomer(), 1);
  EXPECT_EQ(UserRecord().UserGameDB().TotalCustomer, 1);
}

TEST_F(CustomersTest, TheHideAfterAServedOrderNeverTouchesTheNextOne) {
  // The board is hidden one second after an order is served. Up to 0.97 the next order is there
  // before that and must keep the board; with 1.5 the board is down at the first check and comes
  // back later.
  for (const float moveTime : {0.0f, 0.3f, 0.97f, 1.5f}) {
    SCOPED_TRACE(moveTime);
    OpenWithSimpleOrders(2);
    CustomerFactory::Instance()->MoveTime = moveTime;
    ASSERT_TRUE(HandOver({{kA, 2}}));
    Wait(1 + kFewFrames);
    EXPECT_EQ(OrderBoard().OrderDishViewBoard->IsActive(), moveTime < 1);

    Wait(1);
    EXPECT_THAT(CheckMarks(), ElementsAre(false, false));
    EXPECT_TRUE(HandOver({{kA, 1}}));
    EXPECT_THAT(CheckMarks(), ElementsAre(true, false));
    EXPECT_TRUE(HandOver({{kA, 1}}));
    EXPECT_FALSE(IsOrdering());
  }
}

TEST_F(CustomersTest, ANextOrderServedWithinTheSecondStaysUpUntilItsOwnHide) {
  OpenWithSimpleOrders(1);
  // The customer after next arrives well after the first order's hide is due.
  CustomerFactory::Instance()->MoveTime = 0.8f;
  const double served = Time().elapsed;
  ASSERT_TRUE(HandOver({{kA, 1}}));
  ASSERT_TRUE(WaitUntil(IsOrdering));
  ASSERT_TRUE(HandOver({{kA, 1}}));

  // The first order is served at 0 and the next at about 0.8, so their hides fall due at 1 and
  // 1.8. This wait ends at 1.1, however long the steps before it took.
  Wait(static_cast<float>(served + 1 + kFewFrames - Time().elapsed));
  EXPECT_FALSE(IsOrdering());
  EXPECT_THAT(CheckMarks(), ElementsAre(true));
}

TEST_F(CustomersTest, AnOrderFailsWhenItsBarIsEmptyAndAPauseStopsBoth) {
  OpenWithSimpleOrders(1);
  const int silver = Silver();
  const Sprite fullBar = OrderBoard().orderDishView.waitTimeView.TimeBar->sprite;
  const Ref<CustomerNPC> first = CustomerController::CurrentCustomerNPC();
  Wait(kTimePerDish * 0.8f);
  const float left = WaitBar();
  EXPECT_NEAR(left, 0.2f, 0.01f);
  EXPECT_NE(OrderBoard().orderDishView.waitTimeView.TimeBar->sprite, fullBar);

  GameplayController::Instance()->SetGameState(GameState::Pausing);
  // The pause outlasts the two seconds that are left, so a clock that kept running would fail the
  // order here.
  Wait(kTimePerDish);
  EXPECT_EQ(WaitBar(), left);
  GameplayController::Instance()->SetGameState(GameState::Playing);
  EXPECT_NEAR(SecondsUntil([] { return CheckMarks().empty(); }), left * kTimePerDish, kFewFrames);
  EXPECT_THAT(device.sound.TakePlayed(), Contains("fail_order").Times(1));
  EXPECT_TRUE(first->EmotionStates[1]->GetNode().IsActive());

  // The player may move while the customer sulks, but serves nothing.
  EXPECT_TRUE(GameplayController::IsUserTurn());
  EXPECT_FALSE(HandOver({{kA, 1}}));
  // The state still reads Ordering while the customer sulks, although the dishes are no longer on
  // show.
  EXPECT_NEAR(SecondsUntil(std::not_fn(IsOrdering)), CustomerFactory::Instance()->NextTurnDelayTime,
              kFewFrames);
  ASSERT_TRUE(WaitUntil(IsOrdering));
  EXPECT_EQ(WaitBar(), 1);
  EXPECT_THAT(CheckMarks(), ElementsAre(false));
  EXPECT_EQ(Silver(), silver);
  EXPECT_EQ(CustomerController::TotalCustomer(), 0);
}

TEST_F(CustomersTest, ABarWithoutPicturesStillDrainsAndFails) {
  OpenWithSimpleOrders(1);
  OrderWaitTimeView& bar = OrderBoard().orderDishView.waitTimeView;
  // With no pictures to choose from, the bar has to keep the one it has.
  bar.LevelTimeBarImages.clear();
  const Sprite picture = bar.TimeBar->sprite;
  Wait(kTimePerDish / 2);
  EXPECT_NEAR(WaitBar(), 0.5f, 0.01f);
  EXPECT_EQ(bar.TimeBar->sprite, picture);
  ASSERT_TRUE(WaitUntil([] { return CheckMarks().empty(); }));
  EXPECT_THAT(device.sound.TakePlayed(), Contains("fail_order").Times(1));
}

TEST_F(CustomersTest, ThereIsNoPauseBetweenOrders) {
  OpenWithSimpleOrders(1);
  ASSERT_TRUE(HandOver({{kA, 1}}));
  // Serving the order has taken the turn away, and the button does nothing until the turn is back.
  Tap("PauseButton");
  EXPECT_EQ(GameplayController::GameState(), GameState::Playing);
  ASSERT_TRUE(WaitForTurn());
  Tap("PauseButton");
  EXPECT_EQ(GameplayController::GameState(), GameState::Pausing);
}

TEST_F(CustomersTest, AnOrderServedAtTheLastMomentDoesNotAlsoFail) {
  OpenWithSimpleOrders(1);
  // Less than 0.1 seconds remain, so the two-second wait below runs past the moment at which the
  // order would have failed.
  ASSERT_TRUE(WaitUntil([] { return WaitBar() < 0.01f; }));
  ASSERT_TRUE(HandOver({{kA, 1}}));
  Wait(2);
  EXPECT_THAT(device.sound.TakePlayed(), Not(Contains("fail_order")));
}

TEST_F(CustomersTest, TheQueueKeepsGoingWhenOrdersAreServedAtOnce) {
  OpenWithSimpleOrders(1);
  constexpr int kOrders = 30;
  std::set<std::string> looks;
  for (int order = 0; order < kOrders; ++order) {
    const CustomerNPC& customer = *CustomerController::CurrentCustomerNPC();
    const auto model = customer.RootPlayer->Children().at(0)->Get<CustomerModel>();
    looks.insert(model->Skin());
    // Shell and model have been used before.
    EXPECT_EQ(model->Pose().GetPose().name, "Idle");
    // A shell that is used again must not still wear the emotion of its last order.
    EXPECT_FALSE(customer.EmotionStates[0]->GetNode().IsActive());
    ASSERT_TRUE(HandOver({{kA, 1}}));
    ASSERT_TRUE(WaitUntil(IsOrdering));
  }
  // Gives the last customers time to walk out, as the total leaves out those still on their way.
  Wait(3);
  EXPECT_THAT(Queue(), ElementsAre(CustomerState::OrderDish, CustomerState::MoveIn));
  EXPECT_EQ(CustomerController::TotalCustomer(), kOrders);
  EXPECT_EQ(looks.size(), 4U);
}

TEST_F(CustomersTest, EachGameStartsItsQueueAfreshAndOnlyOnce) {
  OpenWithSimpleOrders(1);
  ASSERT_TRUE(HandOver({{kA, 1}}));
  Wait(2);
  ASSERT_TRUE(IsOrdering());

  OpenGameScene();
  EXPECT_FALSE(IsOrdering());
  EXPECT_EQ(CustomerController::TotalCustomer(), 0);
  ASSERT_TRUE(WaitUntil([] { return !Queue().empty(); }));
  // A fresh queue needs two moves before its first order, where a running one needs a single move
  // between orders.
  EXPECT_NEAR(SecondsUntil(IsOrdering), 2 * CustomerFactory::Instance()->MoveTime, kFewFrames);

  // A second start of a running queue has to leave it alone: no customer is added and the open
  // order stands.
  LaunchInApp(CustomerController::Instance()->InitializeNew());
  Frames(3);
  EXPECT_TRUE(IsOrdering());
  EXPECT_THAT(Queue(), ElementsAre(CustomerState::OrderDish, CustomerState::MoveIn));
}

using OrderBoardScalerTest = AppTest;

TEST_F(OrderBoardScalerTest, TheOffsetIsAppliedOnceHoweverOftenTheBaseIsRecorded) {
  for (const Vec2 base : {Vec2(40, 600), Vec2(0)}) {
    device.screen.SetSize({1080, 2400});
    Frames();
    Node& board = AddCanvas().AddChild("Board").Stretch().SetLocalPosition(base);
    auto& scaler = board.Add<OrderDishBoardScaler>();
    scaler.lstRatio = {{ScreenType::Wide, true, {0, -30}},
                       {ScreenType::Ipad, true, {12, 0}},
                       {ScreenType::FullHD, false, {99, 99}}};

    // The last two screens keep the {12, 0} of the one before them: the entry with {99, 99} is
    // marked false and must not be applied.
    const std::vector<std::pair<Vec2i, Vec2>> screens{{{1080, 2400}, {0, -30}},
                                                      {{1080, 2300}, {0, -30}},
                                                      {{1536, 2048}, {12, 0}},
                                                      {{1080, 1920}, {12, 0}},
                                                      {{1920, 1080}, {12, 0}}};
    for (const auto& [size, offset] : screens) {
      device.screen.SetSize(size);
      Frames();
      EXPECT_EQ(board.LocalPosition(), base + offset) << size.x << " x " << size.y;
      // Called while the offset is in place. Were this position taken as the new base, {40, 570}
      // would turn into {40, 540} at the next size that uses {0, -30}.
      scaler.SetOriginalPosition();
    }
  }
}

}  // namespace
}  // namespace sous
