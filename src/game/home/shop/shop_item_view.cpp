/*
 * Builds the two kinds of shop row, the tile and the wide package card, as templates for the pool.
 * Each builder paints its background first and then calls `BuildRow`, which adds the working parts
 * and stores references to them in the `ShopItem`. The two kinds share that code and differ in the
 * numbers of their `RowPlan`. Whatever depends on the product stays empty here until
 * `ShopItem::Initialize` fills it. Parts added later lie over earlier ones, so the order of the
 * calls matters.
 */
#include "game/home/shop/shop_item_view.h"

#include <string>
#include <string_view>
#include <utility>

#include "game/ui/kit/buttons.h"

namespace sous {
namespace {

/// Where the parts of a row stand on its card.
struct RowPlan {
  Vec2 size;
  Box icon;
  Box name;
  TextStyle nameStyle;
  // May overlap `lines`, because `SetShopUI` shows either the amount or the package lines, never
  // both.
  Box amount;
  Box lines;
  // The side of a line's square picture.
  float lineSize;
  float lineGap;
  /// From the bottom of a line's picture.
  Vec2 lineAmountOffset;
  Box button;
  Box dailyTag;
};

// Three lines take 3 * 54 + 2 * 24 = 210 of the 260 that `lines` is wide.
constexpr RowPlan kTile{
    .size = kShopTileSize,
    .icon = At(anchor::kTop, {0, -132}, {184, 184}),
    .name = At(anchor::kTop, {0, -246}, {256, 44}),
    .nameStyle = theme::kHeading.Sized(34),
    .amount = At(anchor::kTop, {0, -278}, {240, 76}),
    .lines = At(anchor::kTop, {-8, -300}, {260, 54}),
    .lineSize = 54,
    .lineGap = 24,
    .lineAmountOffset = {26, 12},
    .button = At(anchor::kBottom, {0, 76}, {252, 106}),
    .dailyTag = At(anchor::kTop, {0, -14}, {196, 50}),
};

// `kShopWidth` comes to 3 * (284 + 10) - 10 = 872, which is three tiles and the two gaps between
// them. Four lines take 4 * 74 + 3 * 16 = 344 of the 370 that `lines` is wide.
constexpr RowPlan kPackage{
    .size = {kShopWidth, 250},
    .icon = At(anchor::kLeft, {116, 4}, {200, 200}),
    .name = At(anchor::kTopLeft, {436, -56}, {410, 64}),
    .nameStyle = theme::kDisplay.Sized(52).Aligned(TextAlign::Left),
    .amount = At(anchor::kLeft, {412, -32}, {350, 76}),
    .lines = At(anchor::kLeft, {412, -20}, {370, 80}),
    .lineSize = 74,
    .lineGap = 16,
    .lineAmountOffset = {0, -6},
    .button = At(anchor::kRight, {-140, -34}, {248, 106}),
    .dailyTag = At(anchor::kTopRight, {-140, -56}, {196, 50}),
};

constexpr float kAmountSize = 60;
constexpr Vec2 kLineAmountBox{96, 40};
constexpr float kLineAmountSize = 34;
constexpr Insets kTagFace{12, 0, 12, 4};
// Negative insets reach out past the parent's box, so around the tile's 184 wide icon the glow is
// 184 + 2 * 44 = 272 wide.
constexpr Insets kTileHalo = Insets::All(-44);
constexpr Color kTileHaloColor = theme::kCheese.WithAlpha(0.55f);
constexpr Insets kPackageHalo = Insets::All(-24);
constexpr Box kPackageTray = At(anchor::kLeft, {412, -32}, {380, 128});
constexpr Color kPackageTrayColor = theme::kCream.WithAlpha(0.8f);

// Scales both the ribbon's height and its pattern, so the two stay in step. The height is 144 *
// 0.56 = 80.64.
constexpr float kSoldOutScale = 0.56f;
constexpr Box kSoldOut = Sized({270, 144 * kSoldOutScale});
constexpr Insets kSoldOutFace{44, 0, 44, 12};
constexpr float kSoldOutTilt = 9;
constexpr float kSoldOutTextSize = 38;

constexpr Vec2 kRewardSize{100, 100};
constexpr Insets kRewardStart{0, 50, 0, 0};
/// Dims the card, so that the rewards are not lost among its own pictures.
constexpr Insets kVeil{4, 4, 4, 8};
constexpr Color kVeilColor = theme::kInk.WithAlpha(0.82f);

void BuildRewardEffect(Node& node) {
  auto& spawner = node.Add<RewardEffectSpawner>();
  spawner.RectLayout = node.Stretch();
  // Added before the row of rewards, so that it dims the card but not the rewards.
  AddImage(node, "ui/rounded", Fill(kVeil)).color = kVeilColor;
  spawner.RewardEffectParent = AddRow(node, Fill(kRewardStart), 0);
  // As many slots as a row has package lines, so each line that shows can have its reward.
  for (int i = 0; i < kMaxPackageItems; ++i) {
    auto& slot = spawner.RewardEffectParent->AddChild("Reward").Add<RewardEffectItem>();
    BuildRisingReward(slot, kRewardSize);
    spawner.ListRewardEffectItem.emplace_back(slot);
  }
}

void AddPackageLines(ShopItem& row, const RowPlan& plan) {
  // Stands inside `RewardItems`, so the lines vanish with that group when the product is no
  // package.
  Node& lines = AddRow(*row.RewardItems, plan.lines, plan.lineGap);
  for (int i = 0; i < kMaxPackageItems; ++i) {
    Image& icon = AddImage(lines, "", Sized(Vec2(plan.lineSize)));
    Text& amount = AddLabel(icon.GetNode(), theme::kDisplay.Sized(kLineAmountSize), "",
                            At(anchor::kBottom, plan.lineAmountOffset, kLineAmountBox));
    // The picture's own node serves as `Package`, so hiding it hides the amount too, which is its
    // child. The order of the list is the order on screen, and `SetPackageLines` puts item i on
    // line i.
    row.packageItems.push_back({icon.GetNode(), icon, amount});
  }
  // The number of visible lines changes with the product, so `Initialize` has this row laid out
  // again each time.
  row.layouts = {lines};
}

void AddPriceButtons(ShopItem& row, const Box& box) {
  const auto add = [&](ShopButtonType type, ButtonColor color, std::string caption,
                       std::string_view icon) {
    Button& button =
        AddTextButton(row.GetNode(), "ShopButton", color, std::move(caption), box, icon);
    row.ListShopButton.push_back({type, button, CaptionOf(button)});
  };
  // All four buttons share one box, and `SetPriceButtons` shows only the one that matches the
  // product. The two coin buttons start without a caption because the price is written there.
  add(ShopButtonType::GoldExchange, ButtonColor::Teal, "", "icons/coin_gold");
  add(ShopButtonType::SilverExchange, ButtonColor::Teal, "", "icons/coin_silver");
  add(ShopButtonType::WatchAd, ButtonColor::Blue, "Watch", "icons/ad");
  add(ShopButtonType::Free, ButtonColor::Green, "Free", {});
}

Node& AddSoldOutMark(Node& parent) {
  Image& ribbon = AddImage(parent, "ui/ribbon", kSoldOut);
  ribbon.patternScale = kSoldOutScale;
  AddLabel(ribbon.GetNode(), theme::kDisplay.Sized(kSoldOutTextSize), "Sold out",
           Fill(kSoldOutFace));
  // Turns the whole ribbon, its label included.
  return ribbon.GetNode().SetRotation(kSoldOutTilt);
}

/// Over the card and whatever else has been put on the row's node.
void BuildRow(ShopItem& row, const RowPlan& plan) {
  Node& card = row.GetNode().SetSize(plan.size);
  row.ShopIcon = AddImage(card, "", plan.icon);
  // A child of the picture, which therefore has to exist first.
  row.SoldOutMark = AddSoldOutMark(row.ShopIcon->GetNode());
  row.RewardAmount = AddGroup(card, "RewardAmount");
  row.ValueText = AddLabel(*row.RewardAmount, theme::kHeading.Sized(kAmountSize), "", plan.amount);
  row.RewardItems = AddGroup(card, "RewardItems");
  // Belongs to `RewardItems`, so this name is seen on packages only. Other products that go by
  // name show it in `ValueText`.
  row.ProductName = AddLabel(*row.RewardItems, plan.nameStyle, "", plan.name);
  AddPackageLines(row, plan);
  AddPriceButtons(row, plan.button);
  // Added after the lines and the buttons, so the veil of the effect covers them. The daily tag
  // and the notice come later and stay above it.
  row.EffectSpawnerParent = AddGroup(card, "Rewards");
  row.LimitProgress = AddImage(card, "ui/tag", plan.dailyTag).GetNode();
  row.ProgressText =
      AddLabel(*row.LimitProgress, theme::kHeading.Sized(theme::kSmallestText), "", Fill(kTagFace));
  row.NoticeIcon = AddNotice(card).SetActive(false);
  // Only the recipe for the effect. Its nodes are built when `OnCompletePurchasedItem` needs one
  // from the pool.
  row.rewardEffectSpawnerPrefab = {"RewardEffectSpawner", BuildRewardEffect};
}

void BuildTile(Node& node) {
  AddImage(node, "ui/card", Fill());
  // Uses the icon's own box and comes before `BuildRow`, which puts the glow between the card and
  // the picture.
  AddImage(AddGroup(node, "Halo", kTile.icon), "effects/glow", Fill(kTileHalo)).color =
      kTileHaloColor;
  BuildRow(node.Add<ShopItem>(), kTile);
}

void BuildPackage(Node& node) {
  AddImage(node, "ui/card_gold", Fill());
  AddSunburst(AddGroup(node, "Halo", kPackage.icon), kWhite, Fill(kPackageHalo));
  // The tray lies under the package lines, which `BuildRow` adds after it.
  AddImage(node, "ui/rounded", kPackageTray).color = kPackageTrayColor;
  BuildRow(node.Add<ShopPackageItem>(), kPackage);
}

}  // namespace

// Pairs a name with a builder; no node is made in this call.
TemplateOf<ShopItem> ShopItemTemplate() { return {"ShopItem", BuildTile}; }

TemplateOf<ShopPackageItem> ShopPackageItemTemplate() { return {"ShopPackageItem", BuildPackage}; }

}  // namespace sous
