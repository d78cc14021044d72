/*
 * Builds the node tree of the quest popup and fills in the references that `QuestPopup`,
 * `QuestItem` and the reward components work through. `AddQuestPopup` lays out the tabs and the
 * scroll list, but hands over the rows as a template around `BuildRow`, which in turn passes on
 * `BuildReward` as the template for rewards. Pictures and texts that depend on the quest stay
 * empty here, for the components to fill when a row is initialized.
 */
#include "game/home/quests/quest_popup_view.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/home/quests/quest_popup.h"
#include "game/ui/popups/popup_view.h"

namespace sous {
namespace {

constexpr Box kTabRow = At(anchor::kTop, {0, -60}, {896, 116});
constexpr Box kTab = Sized({442, 116});
// Two tabs and the gap fill the row exactly: 442 + 12 + 442 = 896.
constexpr float kTabGap = 12;
constexpr Insets kList{0, 134, 0, 0};
constexpr float kRowGap = 10;

constexpr Vec2 kRowSize{868, 212};
constexpr Box kKindGround = At(anchor::kLeft, {96, 4}, {144, 144});
constexpr Insets kKindIcon = Insets::All(16);
constexpr Box kName = At(anchor::kTopLeft, {514, -44}, {656, 56});
constexpr float kNameSize = 42;

constexpr Box kRewards = At(anchor::kBottomLeft, {414, 98}, {440, 76});
constexpr Vec2 kRewardSize{76, 76};
// Four rewards take 4 × 76 + 3 × 36 = 412 of the 440 units of `kRewards`; a fifth would need 524.
constexpr float kRewardGap = 36;
constexpr Box kRewardAmount = At(anchor::kBottom, {0, -8}, {112, 44});
constexpr float kRewardAmountSize = 36;
constexpr int kEffectSlots = 4;

constexpr Box kAction = At(anchor::kBottomRight, {-122, 80}, {196, 104});
constexpr Box kStampIcon = At(anchor::kTop, {0, -28}, {68, 68});
constexpr Box kStampCaption = At(anchor::kBottom, {0, 20}, {196, 40});
constexpr Color kSpentCard = Color::Hex(0xe9ddc8);

constexpr auto kKindIcons = std::to_array<std::pair<QuestItemType, std::string_view>>({
    {QuestItemType::BestScore, "icons/scores"},
    {QuestItemType::TotalCustomer, "icons/customer"},
    {QuestItemType::TotalCombo, "icons/combo"},
    {QuestItemType::TotalGame, "icons/clock"},
    {QuestItemType::UseBooster, "icons/star"},
    {QuestItemType::UseCharacterSkill, "icons/chef_hat"},
    {QuestItemType::UseRecipe, "icons/recipes"},
    {QuestItemType::UnlockCharacter, "icons/chef_hat"},
    {QuestItemType::UnlockRecipe, "icons/recipes"},
    {QuestItemType::PurchaseItem, "icons/shop"},
    {QuestItemType::WatchAd, "icons/ad"},
    {QuestItemType::Login, "icons/calendar"},
    {QuestItemType::CompleteQuest, "icons/medal"},
    {QuestItemType::Share, "icons/share"},
    {QuestItemType::ExchangeCurrency, "icons/exchange"},
});
// A quest kind added without a picture fails to compile here. Only the number is compared, so each
// kind must be listed once: a kind missing from the map would get a default sprite in
// `OnUpdateQuestUI`.
static_assert(kKindIcons.size() == kEnumCount<QuestItemType>);

void BuildReward(Node& node) {
  auto& reward = node.SetSize(kRewardSize).Add<QuestRewardItem>();
  reward.Icon = AddImage(node, "", Fill());
  reward.ValueText = AddLabel(node, theme::kDisplay.Sized(kRewardAmountSize), "", kRewardAmount);
}

// Serves both the rewards and their effects, so that the two rows share one box, gap and
// alignment.
Node& AddRewardRow(Node& row) {
  Node& rewards = AddRow(row, kRewards, kRewardGap);
  rewards.Get<LayoutGroup>()->rules.alignment = anchor::kLeft;
  return rewards;
}

/// The card of a quest that has no button, with a stamp in the button's place.
Node& AddSpentCard(Node& row, std::string_view icon, std::string caption) {
  Image& card = AddImage(row, "ui/card", Fill());
  card.color = kSpentCard;
  Node& stamp = AddGroup(card.GetNode(), "Stamp", kAction);
  AddImage(stamp, icon, kStampIcon);
  AddLabel(stamp, theme::kCaption, std::move(caption), kStampCaption);
  return card.GetNode();
}

// The four looks are full-size cards on top of each other, of which `OnUpdateQuestUI` leaves one
// active. Icon, name and rewards are children of the row itself rather than of a card, so they
// stay visible whatever the status.
void BuildRow(Node& row) {
  auto& item = row.SetSize(kRowSize).Add<QuestItem>();
  Node& locked = AddImage(row, "ui/card", Fill()).GetNode();
  Node& unlocked = AddImage(row, "ui/card_gold", Fill()).GetNode();
  item.GoButton = AddTextButton(locked, "GoButton", ButtonColor::Teal, "Go", kAction);
  item.ClaimButton = AddTextButton(unlocked, "ClaimButton", ButtonColor::Green, "Claim", kAction);
  // Must follow the order of `QuestItemStatus`: Locked, Unlocked, Claimed, Disabled. The status
  // value is used as the index, so a swap here would show the wrong card.
  item.QuestGroup = {locked, unlocked, AddSpentCard(row, "icons/check", "Claimed"),
                     AddSpentCard(row, "icons/lock", "Closed")};

  item.KindIcon = AddImage(AddImage(row, "ui/well", kKindGround).GetNode(), "", Fill(kKindIcon));
  for (const auto& [kind, picture] : kKindIcons) item.KindIcons[kind] = Sprite(picture);
  item.QuestNameText =
      AddLabel(row, theme::kHeading.Sized(kNameSize).Aligned(TextAlign::Left), "", kName);

  item.QuestRewardItemPrefab = {"QuestRewardItem", BuildReward};
  item.QuestRewardItemParent = AddRewardRow(row);
  item.RewardEffectParent = AddRewardRow(row);
  // Each effect has the size of a reward and the same slot order, so the copy in slot 0 belongs to
  // the first reward.
  for (int slot = 0; slot < kEffectSlots; ++slot) {
    auto& effect = item.RewardEffectParent->AddChild("Effect").Add<QuestRewardEffectItem>();
    BuildRisingReward(effect, kRewardSize);
    item.EffectItems.emplace_back(effect);
  }
}

}  // namespace

void AddQuestPopup(PopupHandler& popups) {
  auto& popup = AddPopup<QuestPopup>(popups, PopupType::QuestPopup, PopupLook::Screen);
  Node& panel = AddPanel(ContentOf(popup), "Quests", kScreenPanel);
  Node& body = AddGroup(panel, "Body", Fill(kPanelBody));

  Node& tabs = AddRow(body, kTabRow, kTabGap);
  const Tab daily = AddTab(tabs, "QuestTabButton0", "Daily", kTab);
  const Tab achievements = AddTab(tabs, "QuestTabButton1", "Achievements", kTab);
  // Both arrays are indexed by `kDailyTab` and `kAchievementTab`, so daily has to come first in
  // each.
  popup.QuestTabButton = {daily.button, achievements.button};
  popup.QuestTabOn = {daily.on, achievements.on};
  popup.AchievementNote = AddNotice(achievements.button.GetNode());

  popup.QuestScroll = AddScrollList(body, Fill(kList), kRowGap);
  // Rows are spawned into the content of the scroll list, where their sibling order is their order
  // in the list.
  popup.QuestItemParent = popup.QuestScroll->content;
  popup.QuestItemPrefab = {"QuestItem", BuildRow};
  popup.CloseButton = AddCloseButton(panel, "CloseButton");
}

}  // namespace sous
