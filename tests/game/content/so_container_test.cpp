/*
 * Checks the settings files in two ways: the shipped ones must hold all that the game looks up,
 * and a damaged one must stop the start with an error that leads to the mistake. Flaws are made by
 * reading a shipped file, changing one place in its JSON and putting the result in front of the
 * original, after which the game is started and the error text examined. Other tests parse small
 * assets directly to settle which entry wins and which failed lookups are logged.
 */
#include "game/content/so_container.h"

#include <string>

#include <boost/json/serialize.hpp>

#include "engine/core/json_reader.h"
#include "support/game_test.h"

namespace sous {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::ThrowsMessage;

class SettingsTest : public GameTest {
 protected:
  // Not part of a set-up step, because many tests must change files first and expect the start
  // itself to throw.
  void Boot() {
    StartGame();
    Frames();
  }

  template <class T>
  static T Read(std::string_view json) {
    return FromJson<T>(json, JsonRules::Asset);
  }
};

TEST_F(SettingsTest, TheCataloguesHoldEverythingThatTheGameAsksFor) {
  Boot();
  const RecipeMenuSO& recipes = SOContainer::RecipeMenuSO();
  for (int size = 1; size <= 4; ++size) EXPECT_TRUE(recipes.GetFreezeSpriteSize(size));
  for (const auto skin : {RecipeSkinType::RecipeSkin_1, RecipeSkinType::RecipeSkin_2}) {
    // Counting starts at 1 to leave out the enumerator with value 0, which stands for no
    // ingredient; the dishes below are counted the same way.
    for (int type = 1; type < kEnumCount<IngredientType>; ++type) {
      for (int size = 1; size <= 4; ++size) {
        // Comparing the name also catches a sprite filed under the wrong type or size: type 4 in
        // size 3 must end in "block_4_3".
        EXPECT_THAT(
            recipes.GetSpriteIngredient(skin, static_cast<IngredientType>(type), size).Name(),
            testing::EndsWith(fmt::format("block_{}_{}", type, size)));
      }
    }
    for (int dish = 1; dish < kEnumCount<DishType>; ++dish) {
      EXPECT_TRUE(recipes.GetSpriteDish(skin, static_cast<DishType>(dish)));
      EXPECT_TRUE(SOContainer::LevelSO().GetDish(static_cast<DishType>(dish)));
    }
  }

  for (const auto type : {CharacterType::Celeste, CharacterType::Leon}) {
    const CharacterDataSO* chef = SOContainer::CharacterMenu().GetCharacterData(type);
    ASSERT_TRUE(chef);
    // A chef without an icon of its own shows that of its first skin.
    EXPECT_EQ(chef->GetIcon(), chef->GetSkinData(CharacterSkinType::Skin1)->skinIcon);
    EXPECT_TRUE(chef->GetSkinData(CharacterSkinType::Skin2));
    // Poses count from 0, as the first one is a real pose.
    for (int pose = 0; pose < kEnumCount<CharacterPoseType>; ++pose) {
      EXPECT_TRUE(chef->GetAnimPose(static_cast<CharacterPoseType>(pose)));
    }
  }

  for (const auto type : {BoosterType::Overheat, BoosterType::GodSlice, BoosterType::Frozen}) {
    const BoosterDataSO* booster = SOContainer::BoosterMenu().GetBoosterData(type);
    EXPECT_TRUE(booster && booster->icon && booster->iconGrey && booster->iconOnBoard);
  }
  EXPECT_TRUE(SOContainer::CommonSO().GetSpriteCurrency(CurrencyType::SilveCoin));
  EXPECT_TRUE(SOContainer::CommonSO().GetSpriteCurrency(CurrencyType::GoldCoin));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(SettingsTest, TheFirstEntryWinsAndOnlySomeMissesAreLogged) {
  Boot();
  // Size 1 is listed twice to show that the first entry wins. The skin names no type, and the
  // lookups below find it as RecipeSkin_1.
  const auto recipes = Read<RecipeMenuSO>(R"({"skins": [{"spriteIngredients": [
      {"IngredientType": "Ingredient1", "DataSprites": [
          {"SizeID": 1, "Sprite": "icons/star"}, {"SizeID": 1, "Sprite": "icons/heart"}]}]}]})");
  // This chef has an icon of its own, which goes before the one of its skin.
  const auto chefs = Read<CharacterMenuSO>(
      R"({"characters": [{"icon": "icons/crown", "skins": [{"skinIcon": "icons/star"}]}]})");
  using enum RecipeSkinType;
  using enum IngredientType;

  EXPECT_EQ(recipes.GetSpriteIngredient(RecipeSkin_1, Ingredient1, 1).Name(), "icons/star");
  EXPECT_EQ(chefs.characters[0].GetIcon().Name(), "icons/crown");
  // A whole skin that is absent, or a known chef without the skin or pose asked for, is an
  // ordinary case and stays silent.
  EXPECT_FALSE(recipes.GetSpriteIngredient(RecipeSkin_2, Ingredient1, 1));
  EXPECT_FALSE(recipes.GetSpriteDish(RecipeSkin_2, DishType::Dish1));
  EXPECT_FALSE(chefs.GetCharacterSkinData(CharacterType::Celeste, CharacterSkinType::Skin2));
  EXPECT_FALSE(chefs.characters[0].GetAnimPose(CharacterPoseType::UsingSkill));
  EXPECT_THAT(TakeWarnings(), IsEmpty());

  // Takes the warnings after each lookup, so every miss must log exactly one.
  const auto expectLoggedMiss = [this](const auto& found) {
    EXPECT_FALSE(found);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Mismatch data"));
  };
  // Here the skin exists but lacks the ingredient, the size or the dish, or the chef itself is
  // unknown; such gaps are logged.
  expectLoggedMiss(recipes.GetSpriteIngredient(RecipeSkin_1, Ingredient2, 1));
  expectLoggedMiss(recipes.GetSpriteIngredient(RecipeSkin_1, Ingredient1, 2));
  expectLoggedMiss(recipes.GetSpriteDish(RecipeSkin_1, DishType::Dish1));
  expectLoggedMiss(chefs.GetCharacterSkinData(CharacterType::Leon, CharacterSkinType::Skin1));
}

TEST_F(SettingsTest, AComboWithoutPraiseOfItsOwnIsIncredible) {
  ComboEffectSO combo;
  // The second text for 2 is ignored, a text of blanks counts as none, and 5 has no entry, so the
  // last two fall back to the standard praise.
  combo.comboInfos = {{2, "Tasty!"}, {2, "Late"}, {3, " \t"}};
  EXPECT_EQ(combo.GetComboText(2), "Tasty!");
  EXPECT_EQ(combo.GetComboText(3), "Incredible!");
  EXPECT_EQ(combo.GetComboText(5), "Incredible!");
}

TEST_F(SettingsTest, AFlawStopsTheStartAndNamesFileAndMember) {
  // `pointer` is a JSON pointer to the place that is replaced, empty for the whole file. `member`
  // is the path that the error must name, which may be a different place.
  struct Flaw {
    std::string file;
    std::string pointer;
    std::string json;
    std::string member;
  };
  // Some values are wrong only beside others. Renaming the first dish leaves a rank with a dish
  // that no longer exists, so the error names that rank's DishRate. Blocks of 8 cells leave no gap
  // on a board 8 wide. Rank scores are judged as a list, so a wrong one is reported for `ranks` as
  // a whole.
  const Flaw flaws[] = {
      {"gameplay", "", R"({"frameRate": 60})", "frameRate"},
      {"gameplay", "/targetFrameRate", "0", "targetFrameRate"},
      {"boosters", "/boosters/1/icon", R"("boosters/whisk")", "boosters[1].icon"},
      {"chefs", "/characters/1/animPoses/0/poseAsset", R"("leon/Dance")",
       "characters[1].animPoses[0].poseAsset"},
      {"chefs", "/characters/0/skins", "[]", "characters[0].skins"},
      {"chefs", "/characters", "[]", "characters"},
      {"recipes", "/skins/1/costValue", "-1", "skins[1].costValue"},
      {"effects", "/ListComboEffectSO", R"([{"class": "Firework"}])", "ListComboEffectSO[0].class"},
      {"effects", "/ListComboEffectSO", R"([{"class": "ComboEffectSO", "Prefab": ""}])",
       "ListComboEffectSO[0].Prefab"},
      {"effects", "/ListOrderDishEffectSO",
       R"([{"class": "OrderCompleteEffectSO", "EffectTime": 0.5}])",
       "ListOrderDishEffectSO[0].EffectTime"},
      {"tutorials", "/Tutorials", "[{}]", "Tutorials[0].Steps"},
      {"tutorials", "/Tutorials", R"([{"Steps": [{"StepType": "Story"}]}])",
       "Tutorials[0].Steps[0].StorySpot"},
      {"level", "/boardSize/y", "2", "boardSize"},
      {"level", "/ranks", "[]", "ranks"},
      {"level", "/ranks/0/score", "1", "ranks"},
      {"level", "/ranks/2/score", "1", "ranks"},
      {"level", "/startGame", "null", "startGame.IngredientSizeRate"},
      {"level", "/ranks/1/minMaxSize", R"({"x": 8, "y": 8})", "ranks[1].minMaxSize"},
      {"level", "/ranks/1/IngredientRate/LstRate", R"([{"IngredientType": "None", "Rate": 1}])",
       "ranks[1].IngredientRate"},
      {"level", "/ranks/1/IngredientSizeRate/LstSizeRate/0/SizeID", "5",
       "ranks[1].IngredientSizeRate.LstSizeRate[0].SizeID"},
      {"level", "/ranks/1/RowTurnData/rowCondition_1", "0", "ranks[1].RowTurnData"},
      {"level", "/ranks/1/DishRate", "null", "ranks[1].DishRate"},
      {"level", "/ranks/1/DishRate/minMaxQuantity/y", "4", "ranks[1].DishRate.minMaxQuantity"},
      {"level", "/ranks/1/DishRate/timePerDish", "0", "ranks[1].DishRate.timePerDish"},
      {"level", "/ranks/1/DishRate/LstRate/0/Rate", "-1", "ranks[1].DishRate.LstRate"},
      {"level", "/dishs/0/DishType", R"("Dish2")", "ranks[0].DishRate"},
      {"level", "/dishs/0/IngredientMixs", "[]", "dishs[0].IngredientMixs"},
      {"products", "/ListProducts/0/purchaseAmountType", R"("Unlimited")",
       "ListProducts[0].purchaseAmountType"},
      {"products", "/ListProducts/0/purchaseType", R"("ExchangeCurrency")",
       "ListProducts[0].purchaseType"},
      {"products", "/ListProducts/0/ListPackSO", "[]", "ListProducts[0].ListPackSO"},
      {"products", "/ListProducts/1/expositionLimit", "0", "ListProducts[1].expositionLimit"},
      {"products", "/ListProducts/2/price", "0.5", "ListProducts[2].price"},
  };
  for (const Flaw& flaw : flaws) {
    const std::string path = fmt::format("settings/{}.json", flaw.file);
    // Removes the previous row's edit, so that the read below gets the shipped text and each flaw
    // stands alone.
    device.content.files.clear();
    boost::json::value edited = ParseJson(device.content.Read(path).value_or(""));
    // Replaces the value in place. The lookup throws if the path does not exist, so a new row must
    // point at something the shipped file contains.
    edited.at_pointer(flaw.pointer) = ParseJson(flaw.json);
    device.content.files[path] = boost::json::serialize(edited);

    // The colon after the member is part of the match: "ranks: " does not accept an error about
    // "ranks[1]".
    EXPECT_THAT([this] { Boot(); },
                ThrowsMessage<FatalError>(HasSubstr(fmt::format("{}: {}: ", path, flaw.member))));
  }
}

TEST_F(SettingsTest, TextThatIsNotJsonIsNamedWithTheLineAndColumnWhereItGoesWrong) {
  // Lines and columns count from 1. A byte order mark is rejected at once. A forgotten comma is
  // noticed at the next member, after two spaces, hence column 3. "\r\n" ends one line, not two.
  // Text that breaks off is reported just past its end: the last line has 24 characters, so column
  // 25.
  const std::pair<std::string, std::string> texts[] = {
      {"\xEF\xBB\xBF{\"targetFrameRate\": 60}", "line 1, column 1: syntax error"},
      {"{\n  \"targetFrameRate\": 60\n  \"multiTouchEnabled\": true}", "line 3, column 3: "},
      {"{\"targetFrameRate\": 60,\r\n \"a\xFF\": 1}", "line 2, column 4: "},
      {"{\"targetFrameRate\": 60,\n\"multiTouchEnabled\": tru", "line 2, column 25: incomplete"},
      {"", "line 1, column 1: "},
  };
  for (const auto& [text, place] : texts) {
    SCOPED_TRACE(text);
    device.content.files.clear();
    device.content.files["settings/gameplay.json"] = text;
    EXPECT_THAT(
        [this] { Boot(); },
        ThrowsMessage<FatalError>(HasSubstr("settings/gameplay.json: not valid JSON at " + place)));
  }
}

TEST_F(SettingsTest, AFlawInOutsideTextIsOneShortLineWithItsCause) {
  // Bounds the whole message, including the path of the file.
  constexpr std::size_t kLongestLine = 300;
  struct Flaw {
    std::string file;
    std::string pointer;
    /// Added to that object; none for a value in place of the one at `pointer`.
    std::string member;
    boost::json::value value;
    std::string cause;
  };
  // Names and values come from the file, so an error that quoted one in full would be ten million
  // characters long.
  constexpr std::size_t kHugeText = 10'000'000;
  const std::string huge(kHugeText, 'x');
  // Covers a huge member name, a name with a line break that would split the message, and a huge
  // value.
  const Flaw flaws[] = {
      {"tutorials", "/Tutorials/0", huge, 1, "unknown member"},
      {"tutorials", "/Tutorials/0/Steps/0", "two\nlines", 1, "unknown member"},
      {"boosters", "/boosters/1/icon", "", boost::json::string(huge), "is missing"},
  };
  for (const Flaw& flaw : flaws) {
    SCOPED_TRACE(flaw.cause);
    const std::string path = fmt::format("settings/{}.json", flaw.file);
    device.content.files.clear();
    boost::json::value edited = ParseJson(device.content.Read(path).value_or(""));
    if (flaw.member.empty()) {
      // Swaps the value itself, here for an icon name that leads to no image.
      edited.at_pointer(flaw.pointer) = flaw.value;
    } else {
      // Adds a member that the settings do not know, leaving the rest of the object as it was.
      edited.at_pointer(flaw.pointer).as_object()[flaw.member] = flaw.value;
    }
    device.content.files[path] = boost::json::serialize(edited);

    // All four conditions hold for the same message, so shortening it must not cost the file's
    // path or the cause.
    EXPECT_THAT([this] { Boot(); },
                ThrowsMessage<FatalError>(AllOf(StartsWith(path + ": "), HasSubstr(flaw.cause),
                                                Not(HasSubstr("\n")), SizeIs(Lt(kLongestLine)))));
  }
}

}  // namespace
}  // namespace sous
