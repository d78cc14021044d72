/*
 * Checks rich text from its parsing to the glyphs drawn. Parsing yields one entry per visible
 * character or sprite, with its look already resolved, and the label lays these out within the box
 * of its node. Line breaks and shrinking are judged from the layout, which is up to date whenever
 * it is asked for.
 */
#include "engine/ui/text.h"

#include <set>

#include "engine/engine_test.h"

namespace sous {
namespace {

constexpr TextStyle kBody{.font = "body", .size = 40};

class TextLabelTest : public EngineTest {
 public:
  TextLabelTest() { AppState<InlineSprites>().byName["coin"] = Sprite("ui/badge"); }

  static Text& AddText(const TextStyle& style, std::string text, Vec2 box) {
    return AddCanvas().AddChild("Label").SetSize(box).Add<Text>(style, std::move(text));
  }

  // Relies on the characters of a line sharing exactly one y, as they do when the text has a
  // single size.
  static std::size_t LineCount(Text& text) {
    std::set<float> baselines;
    for (const auto& placed : text.GetLayout().placed) baselines.insert(placed.position.y);
    return baselines.size();
  }
};

TEST_F(TextLabelTest, TagsNestAndHoldUntilTheyAreClosed) {
  // The closing tags overlap on purpose: </color> comes before </b>, and each closes its own kind.
  // After it the outer red applies again, which is why "c" is red.
  const auto text =
      ParseRichText(R"(<color=red>a<color=#00ff00><b>b</color></b><size=9><i>c</i></size></color>)"
                    R"(<sprite name="coin">)");
  ASSERT_EQ(text.size(), 4);
  const auto look = [](const RichCharacter& c) {
    return std::tuple(c.color, c.size, c.bold, c.italic);
  };
  EXPECT_EQ(look(text[0]), look({.color = Color{1, 0, 0}}));
  EXPECT_EQ(look(text[1]), look({.color = Color{0, 1, 0}, .bold = true}));
  EXPECT_EQ(look(text[2]), look({.color = Color{1, 0, 0}, .size = 9, .italic = true}));
  EXPECT_EQ(look(text[3]), look({}));
  EXPECT_EQ(text[3].sprite.Name(), "ui/badge");
}

TEST_F(TextLabelTest, WhatIsNoTagOrNoUtf8DoesNoHarm) {
  // Tags with bad values or unknown names stay visible as typed, while closing tags with nothing
  // to close vanish. The broken bytes give one mark for 0xff and one for the cut-off pair after
  // it.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"1 < 2 <b>></b> <", U"1 < 2 > <"},
      {"<color=#12><size=big><>", U"<color=#12><size=big><>"},
      {"<size=nan><size=inf><size=-4>", U"<size=nan><size=inf><size=-4>"},
      {"<sprite name=\"none\">", U"<sprite name=\"none\">"},
      {"</color></size>caf\u00e9", U"caf\u00e9"},
      {"a\xff\xe2\x82", U"a??"}};
  for (const auto& [source, expected] : cases) {
    std::u32string shown;
    for (const RichCharacter& rich : ParseRichText(source)) shown += rich.character;
    EXPECT_EQ(shown, expected) << source;
  }
}

TEST_F(TextLabelTest, WrapsBetweenWordsAndFollowsItsBox) {
  Text& text = AddText(kBody.Wrapped(), "soup of the day\nand bread", {1000, 400});
  EXPECT_EQ(LineCount(text), 2);
  // One unit less than the longest line needs forces a single extra break. At width 1 each of the
  // six words has its own line, as words are not split.
  text.GetNode().SetSize({text.GetLayout().extent.x - 1, 400});
  EXPECT_EQ(LineCount(text), 3);
  text.GetNode().SetSize({1, 400});
  EXPECT_EQ(LineCount(text), 6);
}

TEST_F(TextLabelTest, ShrinksToFitButNotBelowItsLeastSize) {
  TextStyle style = kBody.Aligned(TextAlign::Left);
  style.minSize = 20;
  Text& text = AddText(style, "1,000,000", {1000, 10});
  const auto first = [&] { return text.GetLayout().placed.front(); };
  // The box is only 10 high, but height does not make the text shrink; width alone does.
  EXPECT_EQ(first().size, 40);
  EXPECT_EQ(first().position.x, -500);

  const float width = text.GetLayout().extent.x * 0.75f;
  text.GetNode().SetSize({width, 10});
  EXPECT_LE(text.GetLayout().extent.x, width);
  // Three quarters of the width calls for a size of about 30, so above 27 the text has not shrunk
  // much more than it had to.
  EXPECT_GT(first().size, 27);
  text.GetNode().SetSize({1, 10});
  // At the least size the text may overflow its box.
  EXPECT_EQ(first().size, 20);
}

TEST_F(TextLabelTest, ItsNodeFollowsItEvenWhenItWasMeasuredFirst) {
  Text& text = AddText(kBody, "9", {0, 50});
  text.SetFit(Text::Fit::Width);
  Frames();
  text.SetText("<sprite name=\"coin\"> 9999");
  // Asking for the layout here, before the frame, must not use up the change that the node has yet
  // to follow.
  const float width = text.GetLayout().extent.x;
  Frames();
  EXPECT_THAT(text.GetNode().Size(), IsNear(width, 50));
}

TEST_F(TextLabelTest, DrawsAllOutlinesUnderAllLetters) {
  TextStyle style = kBody;
  style.outline = 0.1f;
  AddText(style, "a <color=red>b", {400, 100});
  std::vector<Color> colors;
  for (const DrawGlyph& glyph : Drawn<DrawGlyph>()) colors.push_back(glyph.color);
  // The space draws nothing, so two outlines come first and then two letters. Drawn letter by
  // letter, the outline of "b" could cover "a".
  EXPECT_THAT(colors, testing::ElementsAre(kBlack, kBlack, kWhite, Color{1, 0, 0}));
}

}  // namespace
}  // namespace sous
