/*
 * Plays through the screen where chefs and their skins are viewed, bought and selected, by
 * pressing its buttons and comparing what is shown with the catalogue. A shared check compares the
 * puppet, texts, arrows and outlined tile after a move, so that no part of the screen lags behind
 * the others. The tests also follow what leaves the screen: the stored choice, sounds, analytics
 * events and the puppet at home. Browsing must leave the stored choice alone; that changes when a
 * skin is selected.
 */
#include "game/home/chefs/character_skin_popup.h"

#include "game/content/so_container.h"
#include "game/records/db_controller.h"
#include "game/ui/load_skele_character_skin.h"
#include "support/unlock_test.h"

namespace sous {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using enum CharacterType;
using enum CharacterSkinType;

class ChefScreenTest : public UnlockTest {
 public:
  static CharacterSkinHandler& Handler() {
    return *HomePopup<CharacterSkinPopup>(PopupType::CharacterSkinPopup).characterSkinHandler;
  }

  static const CharacterDataSO& Chef(CharacterType type) {
    return *SOContainer::CharacterMenu().GetCharacterData(type);
  }

  // Read from the catalogue, so the tests still hold when a price is changed there.
  static std::string Price(CharacterType chef, CharacterSkinType skin) {
    return std::to_string(Chef(chef).GetSkinData(skin)->costValue);
  }

  static auto Pages() { return Handler().GetNode().GetInSubtree<CharacterPreview>(); }

  /// The puppet in the middle of the stage, the texts, the arrows and the tiles must all agree.
  void ExpectOnStage(CharacterType type, CharacterSkinType skin) {
    const CharacterDataSO& chef = Chef(type);
    const float middle = Handler().GetNode().Position().x;
    auto pages = Pages();
    // Drops pages that are hidden or have not come to rest at the middle, with a small tolerance
    // for rounding. Exactly one must remain, which also catches a scroll that stopped halfway.
    std::erase_if(pages, [middle](const auto& page) {
      return !page->IsActiveAndEnabled() || std::abs(page->GetNode().Position().x - middle) > 0.01f;
    });
    ASSERT_THAT(pages, SizeIs(1));
    EXPECT_EQ(pages[0]->skeletonGraphic->Pose(), chef.GetAnimPose(CharacterPoseType::Idle));
    EXPECT_EQ(pages[0]->skeletonGraphic->Skin(), EnumName(skin));

    EXPECT_TRUE(ShowsText(chef.characterName) && ShowsText(chef.skill.skillInfo));
    EXPECT_EQ(Handler().imgIconSkill->sprite, chef.skill.skillIcon);
    // A name still partly faded out after an interrupted move would fail here.
    EXPECT_FLOAT_EQ(Handler().tmpCharName->Alpha(), 1);
    // There are two chefs side by side, so each has an arrow only towards the other.
    EXPECT_EQ(FindButton("btnArrowLeft").has_value(), type == Leon);
    EXPECT_EQ(FindButton("btnArrowRight").has_value(), type == Celeste);

    // Collects the names of all outlined tiles, so that two outlines at once fail just as none
    // does.
    std::vector<std::string> outlined;
    for (const auto& tile : Handler().GetNode().GetInSubtree<CharacterSkinPreview>()) {
      if (tile->gobjOutline->IsActiveInHierarchy())
        outlined.push_back(tile->tmpNameSkin->GetText());
    }
    EXPECT_THAT(outlined, ElementsAre(chef.GetSkinData(skin)->skinName));
  }
};

TEST_F(ChefScreenTest, BrowsingShowsEachSkinWithItsOfferAndStoresNoChoice) {
  struct Step {
    std::string_view button;
    CharacterType chef;
    CharacterSkinType skin;
    std::vector<std::string> offers;
  };
  // Moving to another chef starts at its first skin, even when the second was last viewed. An
  // empty list of offers stands for a skin that cannot be bought until its chef is owned, and then
  // the requirement is shown instead.
  for (const Step& step : std::vector<Step>{
           {"ButtonCharacterSkin", Celeste, Skin1, {"In use"}},
           {"btnSkin2", Celeste, Skin2, {Price(Celeste, Skin2)}},
           {"btnArrowRight", Leon, Skin1, {Price(Leon, Skin1)}},
           {"btnSkin2", Leon, Skin2, {}},
           {"btnArrowLeft", Celeste, Skin1, {"In use"}},
       }) {
    SCOPED_TRACE(EnumName(step.chef) + EnumName(step.skin));
    Visit({step.button});
    ExpectOnStage(step.chef, step.skin);
    EXPECT_EQ(Offers(), step.offers);
    EXPECT_EQ(ShowsText("Require Leon"), step.offers.empty());
  }
  // Looking around reports no event, since nothing was bought or selected.
  EXPECT_THAT(device.analytics.Take(), IsEmpty());
}

TEST_F(ChefScreenTest, EveryOpeningListsEachChefOnceAndStartsOnTheStoredChoice) {
  for (const CharacterSkinType skin : {Skin1, Skin2}) UserRecord().UnlockCharacterMenu(Leon, skin);
  UserRecord().SetSelectCharacterSkin(Leon, Skin2);
  for (int opening = 0; opening < 3; ++opening) {
    Visit({"ButtonCharacterSkin"});
    ExpectOnStage(Leon, Skin2);
    // Still two pages at the third opening: building the screen again must not add to the pages of
    // the time before.
    EXPECT_THAT(Pages(), SizeIs(2));
    // Coming back by arrow shows the first skin, not the stored second one, which counts at
    // opening.
    Visit({"btnArrowLeft", "btnArrowRight"});
    ExpectOnStage(Leon, Skin1);
    // Closes while Celeste is in view. The next round expects Leon's second skin again, so viewing
    // must not have been stored.
    Visit({"btnArrowLeft", "btnBack"});
  }
}

TEST_F(ChefScreenTest, WhatChangesNothingIsSilent) {
  Visit({"ButtonCharacterSkin"});
  // Discards the sounds of opening the screen, so that only those of the steps below are counted.
  device.sound.TakePlayed();
  // Called directly, because the first chef has no left arrow to press.
  Handler().OnMoveDirection(-1);
  Visit({"btnSkin1", "btnInUsed"});
  EXPECT_THAT(device.sound.TakePlayed(), IsEmpty());
  EXPECT_THAT(device.analytics.Take(), IsEmpty());
}

TEST_F(ChefScreenTest, HurriedArrowsAndClosingInMidScrollLeaveNothingBehind) {
  Visit({"ButtonCharacterSkin"});
  // Pressed without waiting for the scroll to end; right, left and right again must come to rest
  // on the second chef.
  for (const char* button : {"btnArrowRight", "btnArrowLeft", "btnArrowRight"}) Tap(button);
  Wait(1);
  ExpectOnStage(Leon, Skin1);

  // Closes the screen while it is still moving. Nothing was selected, so the next opening must
  // stand still on the stored chef.
  Tap("btnArrowLeft");
  Tap("btnArrowRight");
  Tap("btnBack");
  Visit({"ButtonCharacterSkin"});
  ExpectOnStage(Celeste, Skin1);
}

TEST_F(ChefScreenTest, ABoughtChefCountsForNoQuestAndMovesInOnceSelected) {
  // Gives exactly the price of the first skin, so the purchase must work without a coin to spare.
  SetCoins(Chef(Leon).skins[0].costValue, 0);
  const int chefsCounted = UserRecord().UserGameDB().TotalCharacter;
  Visit({"ButtonCharacterSkin", "btnArrowRight", "btnBuy", "btnPurchaseCurrency"});
  // Buying does not select: the old chef stays in use until the button is pressed.
  EXPECT_THAT(Offers(), ElementsAre("Select"));
  EXPECT_EQ(UserRecord().CharacterMenu().currentCharacter, Celeste);
  EXPECT_EQ(UserRecord().UserGameDB().TotalCharacter, chefsCounted);

  Visit({"btnSelect"});
  EXPECT_THAT(Offers(), ElementsAre("In use"));
  EXPECT_THAT(device.analytics.Take(), ElementsAre(Pair("UnlockCharacter_Leon", "Skin1"),
                                                   Pair("SelectCharacter_Leon", "Skin1")));
  // The puppet on the home screen must follow the selection at once, in its own pose for that
  // place.
  const auto atHome = World::Current().Root().GetInSubtree<LoadSkeleCharacterSkin>().at(0);
  EXPECT_EQ(atHome->skeletonGraphic->Pose(), Chef(Leon).GetAnimPose(CharacterPoseType::IdleHome));

  // With the chef owned, the second skin has a price where the requirement stood before.
  Visit({"btnSkin2"});
  EXPECT_THAT(Offers(), ElementsAre(Price(Leon, Skin2)));
  EXPECT_FALSE(ShowsText("Require"));
}

TEST_F(ChefScreenTest, AStoredSkinWithoutATileDoesNotTrapThePlayer) {
  Visit({"ButtonCharacterSkin", "btnBack"});
  // No tile exists for this value, so the screen opens without a matching skin.
  UserRecord().CharacterMenu().currentSkin = static_cast<CharacterSkinType>(7);
  // Arrow and back button must work all the same, or the player could not leave the screen.
  Visit({"ButtonCharacterSkin", "btnArrowRight", "btnBack"});
  EXPECT_TRUE(HomePopup(PopupType::CharacterSkinPopup).IsClosed());
}

}  // namespace
}  // namespace sous
