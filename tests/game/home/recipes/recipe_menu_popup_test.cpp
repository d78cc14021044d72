/*
 * Checks the recipe book popup picture by picture against the art of a recipe skin, and its cards
 * against what the player owns. Visit presses a chain of buttons, ExpectBookIn compares the
 * ingredients and dishes on show with the skin's sprites, and Offers reads what the cards offer.
 * Previewing, buying and selecting are kept apart: a preview changes pictures, a purchase changes
 * ownership, and a selection changes the skin in use.
 */
#include "game/home/recipes/recipe_menu_popup.h"

#include "game/content/so_container.h"
#include "game/records/db_controller.h"
#include "support/unlock_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum RecipeSkinType;

class RecipeScreenTest : public UnlockTest {
 public:
  static RecipeMenuHandler& Book() {
    return *HomePopup<RecipeMenuPopup>(PopupType::RecipeMenuPopup).recipeMenuHandler;
  }

  // Read from the content, at index 1 for the second skin, so the tests follow a change of price.
  static int Price() { return SOContainer::RecipeMenuSO().skins[1].costValue; }

  /// The pictures that show on and under a node, in order.
  static std::vector<Sprite> Pictures(const NodeRef& node) {
    std::vector<Sprite> pictures;
    for (const auto& image : node->GetInSubtree<Image>()) {
      if (image->IsActiveAndEnabled()) pictures.push_back(image->sprite);
    }
    return pictures;
  }

  /// Every ingredient, and every dish of the level as "dish a + b".
  static void ExpectBookIn(RecipeSkinType skin) {
    const RecipeSkinDataSO& art = *SOContainer::RecipeMenuSO().GetRecipeSkinData(skin);
    // The sizes are asserted first because the loop indexes both lists with the same number.
    ASSERT_EQ(Book().lstRecipeDetails.size(), art.spriteIngredients.size());
    for (std::size_t index = 0; index < art.spriteIngredients.size(); ++index) {
      EXPECT_THAT(Pictures(Book().lstRecipeDetails[index]),
                  ElementsAre(art.spriteIngredients[index].GetSpriteIngredientSize(1)));
    }
    const auto& dishes = SOContainer::LevelSO().dishs;
    ASSERT_EQ(Book().lstIngredientMixs.size(), dishes.size());
    for (std::size_t index = 0; index < dishes.size(); ++index) {
      // The line starts with the dish, so its size exceeds 1 once an ingredient has been added.
      // For a dish of a and b this gives dish, a, plus, b, with no plus sign before a.
      std::vector line{art.GetSpriteDish(dishes[index].DishType)};
      for (const IngredientType ingredient : dishes[index].IngredientMixs) {
        if (line.size() > 1) line.emplace_back("icons/plus_sign");
        line.push_back(art.GetSpriteIngredient(ingredient, 1));
      }
      EXPECT_EQ(Pictures(Book().lstIngredientMixs[index]), line) << "dish " << index;
    }
  }
};

TEST_F(RecipeScreenTest, APreviewChangesOnlyThePicturesAndOnlyUntilTheNextOpening) {
  for (const auto& [button, skin] :
       {std::pair("ButtonRecipe", RecipeSkin_1), std::pair("btnPreview2", RecipeSkin_2)}) {
    Visit({button});
    ExpectBookIn(skin);
    EXPECT_THAT(Offers(), ElementsAre("In use", std::to_string(Price())));
  }
  // Leaving and opening again drops the preview, as nothing was bought.
  Visit({"btnBack", "ButtonRecipe"});
  ExpectBookIn(RecipeSkin_1);
}

TEST_F(RecipeScreenTest, TheThirdCardIsASilhouetteWithABubbleAndNoButton) {
  Visit({"ButtonRecipe"});
  for (const auto& card : Book().lstRecipeSkins) {
    const bool third = card == Book().lstRecipeSkins.at(2);
    EXPECT_EQ(card->gobjBubbleChat->IsActiveInHierarchy(), third);
    EXPECT_EQ(card->imgMenuIcon->color, third ? kBlack : kWhite);
    // Comparing with third works both ways: the third card has no active button, and the other two
    // have at least one.
    EXPECT_EQ(std::ranges::none_of(card->GetNode().GetInSubtree<Button>(),
                                   [](const auto& button) { return button->IsActiveAndEnabled(); }),
              third);
  }
}

TEST_F(RecipeScreenTest, BuyingAndSwitchingCountForTheQuests) {
  // A reference, so the checks below read the live counters.
  const UserGameData& counters = UserRecord().UserGameDB();
  const int unlocked = counters.TotalRecipeUnlocked;
  SetCoins(Price(), 0);
  // The skin in use is pressed first and must do nothing: no event for it appears in the list at
  // the end.
  Visit({"ButtonRecipe", "btnInUsed", "btnBuy", "btnPurchaseCurrency"});
  EXPECT_THAT(Offers(), ElementsAre("In use", "Select"));
  ExpectBookIn(RecipeSkin_1);
  EXPECT_EQ(counters.TotalRecipeUnlocked, unlocked + 1);
  // Buying does not switch. The skin in use stays, and the daily flag turns true with btnSelect.
  EXPECT_FALSE(counters.dailyUserData.IsSwitchedRecipe);

  Visit({"btnSelect"});
  EXPECT_THAT(Offers(), ElementsAre("Select", "In use"));
  ExpectBookIn(RecipeSkin_2);
  EXPECT_TRUE(counters.dailyUserData.IsSwitchedRecipe);
  EXPECT_THAT(device.analytics.Take(), ElementsAre(Pair("UnlockRecipeSkin", "RecipeSkin_2"),
                                                   Pair("SelectRecipeSkin", "RecipeSkin_2")));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace sous
