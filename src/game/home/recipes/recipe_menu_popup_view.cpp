/*
 * Builds the recipe popup: a row of skin cards, a strip of ingredients and a book of dish lines.
 * `AddRecipeMenuPopup` puts a `RecipeMenuHandler` on the panel body, and the cards, pictures and
 * lines are appended to its lists in the order in which it later fills them by index. The player's
 * records are not read here; that waits until the handler loads its data.
 */
#include "game/home/recipes/recipe_menu_popup_view.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "game/content/so_container.h"
#include "game/home/recipes/recipe_menu_popup.h"
#include "game/home/unlocks/unlock_view.h"
#include "game/ui/popups/popup_view.h"

namespace sous {
namespace {

constexpr Box kCards = At(anchor::kTop, {0, -290}, {896, 400});
constexpr Vec2 kCardSize{292, 400};
// Three cards and two gaps fill the row exactly: 3 × 292 + 2 × 10 = 896.
constexpr float kCardGap = 10;
constexpr Color kComingSoonPaper = Color::Hex(0xf2dfbc);
constexpr Box kCover = At(anchor::kTop, {0, -138}, {232, 232});
constexpr Box kPreviewBadge = At(anchor::kTopRight, {-24, -22}, {68, 68});
constexpr Box kCardButton = At(anchor::kBottom, {0, 78}, {264, 110});
constexpr Box kBubble = At(anchor::kBottom, {0, 74}, {260, 100});
constexpr Vec2 kBubbleTailOffset{0, 16};
constexpr float kBubbleTailUp = 90;
constexpr Insets kBubbleFace{16, 8, 16, 16};
constexpr float kBubbleTextSize = 38;

constexpr Box kPantry = At(anchor::kTop, {0, -620}, {896, 176});
constexpr Insets kPantryRow{0, 24, 0, 0};
constexpr Vec2 kIngredientSize{116, 116};
constexpr float kIngredientGap = 48;

constexpr Box kHeadingTag = At(anchor::kTop, {0, 0}, {300, 64});
constexpr Insets kHeadingFace{16, 0, 16, 6};
constexpr float kHeadingSize = 40;

constexpr Box kBook = At(anchor::kTop, {0, -1116}, {912, 724});
constexpr std::size_t kLinesPerPage = 4;
constexpr std::size_t kPageCount = 2;
constexpr Vec2 kFirstLine{-208, 244};
// One step in x turns to the next page and one in y goes down a line, so the fourth line of a page
// lies at 244 - 3 × 156 = -224.
constexpr Vec2 kLineStep{424, -156};
constexpr Vec2 kLineSize{400, 150};
constexpr Box kDish = At(anchor::kLeft, {66, 0}, {132, 132});
constexpr Insets kMix{134, 0, 0, 0};
constexpr int kMixSlots = 3;
constexpr Vec2 kMixSize{68, 68};
// Three pictures and two plus signs take 3 × 68 + 2 × 26 = 256, within the 400 - 134 = 266 that
// the dish leaves free.
constexpr Vec2 kPlusSize{26, 26};

void AddHeading(Node& section, std::string text) {
  AddLabel(AddImage(section, "ui/tag", kHeadingTag).GetNode(), theme::kHeading.Sized(kHeadingSize),
           std::move(text), Fill(kHeadingFace));
}

Node& AddComingSoonBubble(Node& card) {
  Node& bubble = AddImage(card, "ui/bubble", kBubble).GetNode();
  AddImage(bubble, "ui/bubble_tail", anchor::kTop, kBubbleTailOffset)
      .GetNode()
      .SetRotation(kBubbleTailUp);
  AddLabel(bubble, theme::kBody.Sized(kBubbleTextSize), "Coming soon", Fill(kBubbleFace));
  return bubble;
}

RecipeSkin& AddCard(Node& row, std::size_t index) {
  Image& paper = AddImage(row, "ui/card", Sized(kCardSize));
  if (index == RecipeMenuHandler::kComingSoonCard) paper.color = kComingSoonPaper;
  Node& node = paper.GetNode();
  auto& card = node.Add<RecipeSkin>();
  // The card of a skin to come keeps this picture, since `RecipeSkin::Initialize` without a skin
  // changes only its colour. The other cards have it replaced by the skin's own.
  card.imgMenuIcon = AddImage(node, "food/coming_soon", kCover);
  // Takes the same box as the cover, so the whole picture acts as the preview button and not just
  // the badge. Names count from 1: card 0 gets btnPreview1.
  Node& preview = AddGroup(node, fmt::format("btnPreview{}", index + 1), kCover);
  AddImage(preview, "icons/eye", kPreviewBadge);
  card.btnPreview = MakeButton(preview);
  // Each card gets a bubble, even one that has a skin, because `UpdateSkinStateUI` switches it on
  // or off without checking for it.
  card.gobjBubbleChat = AddComingSoonBubble(node);
  AddUnlockButtons(card, kCardButton);
  return card;
}

void AddPantry(RecipeMenuHandler& handler) {
  Node& pantry = AddImage(handler.GetNode(), "ui/well", kPantry).GetNode();
  AddHeading(pantry, "Ingredients");
  Node& row = AddRow(pantry, Fill(kPantryRow), kIngredientGap);
  // Starts at 1 to match the handler, which gives slot `index` the ingredient `index + 1`.
  for (int type = 1; type < kEnumCount<IngredientType>; ++type) {
    Image& icon = AddImage(row, "", Sized(kIngredientSize));
    auto& detail = icon.GetNode().Add<IngredientDetail>();
    detail.imgIcon = icon;
    handler.lstRecipeDetails.emplace_back(detail);
  }
}

IngredientMix& AddDishLine(Node& book, Vec2 center) {
  Node& node = AddGroup(book, "Dish", At(center, kLineSize));
  auto& line = node.Add<IngredientMix>();
  line.imgDish = AddImage(node, "", kDish);
  Node& mix = AddRow(node, Fill(kMix), 0);
  mix.Get<LayoutGroup>()->rules.alignment = anchor::kLeft;
  for (int slot = 0; slot < kMixSlots; ++slot) {
    // A plus goes before each picture but the first, which makes two for three pictures.
    // `IngredientMix::Initialize` relies on this when it pairs picture `index` with plus `index -
    // 1`.
    if (slot > 0) {
      Image& plus = AddImage(mix, "icons/plus_sign", Sized(kPlusSize));
      plus.color = theme::kSoftInk;
      line.lstPlus.emplace_back(plus.GetNode());
    }
    line.lstImgMix.emplace_back(AddImage(mix, "", Sized(kMixSize)));
  }
  return line;
}

void AddBook(RecipeMenuHandler& handler) {
  Node& book = AddImage(handler.GetNode(), "food/recipe_book", kBook).GetNode();
  AddHeading(book, "Dishes");
  // At most 2 × 4 = 8 lines, or fewer if the level has fewer dishes, so each line has a dish at
  // its own index when the handler fills it.
  const std::size_t count =
      std::min(SOContainer::LevelSO().dishs.size(), kPageCount * kLinesPerPage);
  for (std::size_t index = 0; index < count; ++index) {
    const Vec2 pageAndLine(index / kLinesPerPage, index % kLinesPerPage);
    handler.lstIngredientMixs.emplace_back(AddDishLine(book, kFirstLine + pageAndLine * kLineStep));
  }
}

}  // namespace

void AddRecipeMenuPopup(PopupHandler& popups) {
  auto& popup = AddPopup<RecipeMenuPopup>(popups, PopupType::RecipeMenuPopup, PopupLook::Screen);
  Node& body = AddUnlockPanel(popup, "Recipes");
  auto& handler = body.Add<RecipeMenuHandler>();
  popup.recipeMenuHandler = handler;

  Node& cards = AddRow(body, kCards, kCardGap);
  // The bound is included: indices 0 to 2 make three cards, the last for the skin to come.
  for (std::size_t index = 0; index <= RecipeMenuHandler::kComingSoonCard; ++index) {
    handler.lstRecipeSkins.emplace_back(AddCard(cards, index));
  }
  AddPantry(handler);
  AddBook(handler);
}

}  // namespace sous
