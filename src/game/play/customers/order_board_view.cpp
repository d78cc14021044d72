/*
 * Builds the speech bubble of the order board as a node tree and hands its parts to an
 * OrderDishHandler. The dish pictures start empty and the bubble hidden; when an order begins, the
 * handler fills in the dishes and the wait bar and shows the bubble. The handler sits on the outer
 * node and the bubble is its child, so hiding the bubble does not switch off the component that
 * has to show it again.
 */
#include "game/play/customers/order_board_view.h"

#include "game/ui/kit/hug_content.h"
#include "game/ui/kit/pop_in.h"
#include "game/ui/kit/scenery.h"

namespace sous {
namespace {

constexpr Box kBubble = At(FromColumnCorner({532, 312}), {416, 244});
constexpr Vec2 kTailOffset{16, -52};

constexpr Vec2 kDishRowOffset{0, 26};
// Two dishes at full size take 152 + 4 + 152 = 308 and fit this width; three would take 464.
constexpr float kDishRowWidth = 376;
constexpr Vec2 kDishSize{152, 152};
constexpr float kDishSpacing = 4;
/// From one dish's appearance to the next one's, in seconds.
constexpr float kDishStagger = 0.07f;
constexpr Box kCheckMark = At(anchor::kBottomRight, {-32, 32}, {68, 68});

constexpr Box kClock = At(anchor::kBottomLeft, {54, 50}, {52, 52});
constexpr Box kWaitBar = At(anchor::kBottom, {16, 48}, {326, 40});
constexpr Box kReward = At(anchor::kTop, {}, {160, 56});
constexpr Vec2 kRewardIconSize{56, 56};

Node& AddDishPlaces(Node& bubble, OrderDishView& view) {
  Node& row = AddRow(bubble, At(kDishRowOffset, kDishSize), kDishSpacing);
  HugContent(row, kDishRowWidth);  // So that short orders get large dishes.

  // The places appear in turn: the first at once, the second after 0.07 s, a third after 0.14 s.
  // The check mark gets no delay, as it is shown later on its own, when its dish is served.
  float delay = 0;
  for (DishView& dish : view.dishViews) {
    Node& place = AddGroup(row, "Dish", Sized(kDishSize));
    dish.DishViewObject = place;
    dish.Icon = AddImage(place, "", Fill());
    dish.CheckIcon = AddImage(place, "icons/check", kCheckMark);
    PopInWhenShown(dish.Icon->GetNode(), delay);
    PopInWhenShown(dish.CheckIcon->GetNode());
    delay += kDishStagger;
  }
  return row;
}

void AddWaitBar(Node& bubble, OrderWaitTimeView& view) {
  view.TimeBar = AddBar(bubble, "ui/bar_track_light", "ui/bar_green", kWaitBar);
  // Green stands twice because ShowTimeLeft gives each picture an equal share of the time: red
  // below 25%, yellow below 50%, green from there up.
  view.LevelTimeBarImages = {Sprite("ui/bar_red"), Sprite("ui/bar_yellow"), Sprite("ui/bar_green"),
                             Sprite("ui/bar_green")};
  AddImage(bubble, "icons/clock", kClock);
}

/// Hidden: what a customer pays is not announced.
void AddReward(Node& bubble, RewardView& view) {
  Node& row = AddRow(bubble, kReward, 0).SetActive(false);
  view.Icon = AddImage(row, "icons/coin_silver", Sized(kRewardIconSize));
  view.AmountText = AddFittedLabel(row, theme::kHeading, "");
}

}  // namespace

OrderDishHandler& BuildOrderBoard(Node& column) {
  Node& node = AddGroup(column, "OrderDishHandler", kBubble);
  auto& handler = node.Add<OrderDishHandler>();
  // The column is whole on every screen, so no shape of screen needs an offset.
  handler.orderDishBoardScaler = node.Add<OrderDishBoardScaler>();

  Node& bubble = AddImage(node, "ui/bubble", Fill()).GetNode().SetActive(false);
  AddImage(bubble, "ui/bubble_tail", anchor::kRight, kTailOffset);
  PopInWhenShown(bubble);
  handler.OrderDishViewBoard = bubble;
  // Initialized passes this row to UtilityManager::UpdateCanvas once the order's dishes are
  // switched on.
  handler.OrderViewLayouts = {AddDishPlaces(bubble, handler.orderDishView)};
  AddWaitBar(bubble, handler.orderDishView.waitTimeView);
  AddReward(bubble, handler.orderDishView.rewardView);
  return handler;
}

}  // namespace sous
