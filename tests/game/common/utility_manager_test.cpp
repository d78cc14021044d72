#include "game/common/utility_manager.h"

#include "engine/ui/layout_group.h"
#include "support/app_test.h"

namespace sous {
namespace {

using Utilities = AppTest;

TEST_F(Utilities, NamesAreCutByCharactersAndSplitAtCapitals) {
  EXPECT_EQ(UtilityManager::ShortName("123456789012345678"), "123456789012345678");
  EXPECT_EQ(UtilityManager::ShortName("1234567890123456789"), "123456789012...");
  EXPECT_EQ(UtilityManager::ShortName("Crème brûlée à thé"), "Crème brûlée à thé");
  EXPECT_EQ(UtilityManager::ShortName("Crème brûlée au café"), "Crème brûlée...");
  EXPECT_EQ(UtilityManager::SplitNameByType("ClaimRewardX2"), "Claim Reward X2");
}

TEST_F(Utilities, NumbersAreReadFromTheStartOrFromAllDigits) {
  const std::tuple<const char*, int, int> cases[] = {
      {"15 coins", 15, 15}, {"  7", 7, 7},  {"-3x", -3, 3},
      {"x15", 0, 15},       {"1 2", 0, 12}, {"Dish", 0, -1},
      {"Dish1_2", 0, 12},   {"", 0, -1},    {"99999999999", 0, -1},
  };
  for (const auto& [text, leading, digits] : cases) {
    EXPECT_EQ(UtilityManager::ParseIntFromString(text), leading) << text;
    EXPECT_EQ(UtilityManager::ParseIntFromEnum(text), digits) << text;
  }
}

TEST_F(Utilities, TablesConvertWhateverTheirLineEnds) {
  const char* cook = R"([{"name":"Cook","id":"1"}])";
  const std::pair<const char*, const char*> cases[] = {
      {"name,id\nCook,1", cook},
      {"name,id\r\nCook,1\r\n", cook},
      {"\nname,id\n\r\n  \nCook,1\n\n", cook},
      {"\xEF\xBB\xBFname,id\nCook,1,extra", cook},
      {"a,b\n\"x,\n,y", R"([{"a":"\"x","b":""},{"a":"","b":"y"}])"},
      {"name,id\r\n", "[]"},
      {"", "[]"},
  };
  for (const auto& [table, json] : cases) {
    device.content.files["table.txt"] = table;
    EXPECT_EQ(UtilityManager::ConvertCsvFileToJsonObject("table.txt"), json);
    EXPECT_EQ(UtilityManager::ConvertCsvFileToJsonObject(TextAsset{table}), json);
  }

  for (const char* table : {"a,b\n1", "a,a\n1,2"}) {
    EXPECT_THROW(UtilityManager::ConvertCsvFileToJsonObject(TextAsset{table}), CsvError);
  }
  EXPECT_THROW(UtilityManager::ConvertCsvFileToJsonObject("absent.txt"), CsvError);
}

TEST_F(Utilities, InsetsAreSetOneAxisAtATime) {
  Node& rect = Scene().AddChild("Parent").SetSize({100, 100}).AddChild("Rect").Stretch();
  const auto offsets = [&] { return Rect{rect.OffsetMin(), rect.OffsetMax()}; };
  UtilityManager::SetPadding(rect, 1, 2, 3, 4);
  EXPECT_EQ(offsets(), (Rect{{1, 4}, {-3, -2}}));
  UtilityManager::SetHorizontalSize(rect, 10, 30);
  EXPECT_EQ(offsets(), (Rect{{10, 4}, {-30, -2}}));
  UtilityManager::SetVerticleSize(rect, 20, 40);
  EXPECT_EQ(offsets(), (Rect{{10, 40}, {-30, -20}}));
}

TEST_F(Utilities, UpdateCanvasLaysOutAtOnceAndOutlivesItsNodes) {
  Node& row = Scene().AddChild("Row");
  row.Add<LayoutGroup>(LayoutGroup::Rules{.fitWidth = true});
  row.AddChild("Item").SetSize({30, 10});
  UtilityManager::UpdateCanvas({nullptr, row, row});
  EXPECT_EQ(row.Size().x, 30);
  row.Destroy();
  Frames(3);
}

}  // namespace
}  // namespace sous
