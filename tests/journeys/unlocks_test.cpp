/*
 * Buys a chef with a second skin and a recipe skin through the menus, then checks that a game
 * shows them, both before and after a restart. Prices and expected looks are read from the game's
 * own content, so the test follows changes to that data.
 */
#include "game/content/so_container.h"
#include "game/play/chef/chef_character_handler.h"
#include "support/unlock_test.h"

namespace sous {
namespace {

using testing::ElementsAre;

class UnlocksJourney : public UnlockTest {
 public:
  static const CharacterDataSO& Leon() {
    return *SOContainer::CharacterMenu().GetCharacterData(CharacterType::Leon);
  }

  static const RecipeSkinDataSO& Sushi() {
    return *SOContainer::RecipeMenuSO().GetRecipeSkinData(RecipeSkinType::RecipeSkin_2);
  }

  void PlayWithCaptainLeonAndSushi() {
    Visit({"ButtonPlay"});
    ASSERT_TRUE(WaitForScene(GameSceneType::GameScene) && WaitForTurn());
    const SkeletonView& chef = *ChefCharacterHandler::Instance()->skeletonGraphic;
    EXPECT_EQ(chef.Pose(), Leon().GetAnimPose(CharacterPoseType::Idle));
    EXPECT_EQ(chef.Skin(), "Skin2");
    // An empty board would let the loop below pass without comparing a single sprite.
    ASSERT_FALSE(Board().LstIngredients().empty());
    for (const auto& block : Board().LstIngredients()) {
      if (block->IsBooster()) continue;
      EXPECT_EQ(block->SpriteIngredent(),
                Sushi().GetSpriteIngredient(block->IngredientType(), block->Size()));
    }
  }
};

TEST_F(UnlocksJourney, ABoughtChefAndRecipeSkinAreInTheNextGameAndOutliveARestart) {
  // Exactly 1 and 2 must be left over. With prices of 100, 50 and 30 the player would start with
  // 151 and 32, and any wrong or double charge would show.
  SetCoins(Leon().skins[0].costValue + Sushi().costValue + 1, Leon().skins[1].costValue + 2);
  Visit({"ButtonCharacterSkin", "btnArrowRight", "btnBuy", "btnPurchaseCurrency", "btnSkin2",
         "btnBuy", "btnPurchaseCurrency", "btnSelect", "btnBack"});
  Visit({"ButtonRecipe", "btnBuy", "btnPurchaseCurrency", "btnSelect", "btnBack"});
  PlayWithCaptainLeonAndSushi();

  Restart();
  Visit({"ButtonRecipe"});
  EXPECT_EQ(Coins(), std::pair(1, 2));
  EXPECT_THAT(Offers(), ElementsAre("Select", "In use"));
  Visit({"btnBack", "ButtonCharacterSkin"});
  EXPECT_THAT(Offers(), ElementsAre("In use"));
  // Looking at the first skin without tapping btnSelect must not change the one in use, so the
  // next game still expects "Skin2".
  Visit({"btnSkin1"});
  EXPECT_THAT(Offers(), ElementsAre("Select"));
  Visit({"btnBack"});
  PlayWithCaptainLeonAndSushi();
}

}  // namespace
}  // namespace sous
