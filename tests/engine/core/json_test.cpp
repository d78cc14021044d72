/*
 * Checks how described structs are written as JSON and read back under three sets of rules. Spice,
 * Stew and Poster serve as samples, and their default values matter, for they show which members a
 * reader left alone. Stored reading keeps what it can, while Asset and Remote reading report a
 * flaw with its path. Assets are loaded from the fake device's files, where a failure is fatal.
 */
#include <deque>
#include <limits>

#include <boost/describe/class.hpp>

#include "engine/core/json_asset.h"
#include "engine/core/json_writer.h"
#include "engine/draw/sprite.h"
#include "engine/engine_test.h"

namespace sous {
namespace {

using JsonTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Saves hold the position in this list, so Mild is 0 and Hot is 1, whereas assets give the name.
BOOST_DEFINE_ENUM_CLASS(Heat, Mild, Hot)

struct Spice {
  Heat heat = Heat::Mild;
  int pinches = 1;
};
BOOST_DESCRIBE_STRUCT(Spice, (), (heat, pinches))

struct Stew {
  std::string name = "stew";
  float salt = 0.5f;
  bool lid = false;
  Vec2i shelf{1, 2};
  std::optional<Spice> garnish;
  std::deque<Spice> spices;
};
// The order here is the order in the text.
BOOST_DESCRIBE_STRUCT(Stew, (), (name, salt, lid, shelf, garnish, spices))

struct Poster {
  Sprite picture;
};
BOOST_DESCRIBE_STRUCT(Poster, (), (picture))

TEST_F(JsonTest, WritesMembersInOrderAndReadsThemBack) {
  const Stew stew{"\"Pho\"\n\u00e9", 2, true, {-3, 4}, std::nullopt, {{Heat::Hot, 7}}};
  const std::string text = ToJson(stew);
  // The empty garnish is written as a default Spice, so the text does not tell the two apart.
  EXPECT_EQ(text, R"({"name":"\"Pho\"\né","salt":2E0,"lid":true,"shelf":{"x":-3,"y":4},)"
                  R"("garnish":{"heat":0,"pinches":1},"spices":[{"heat":1,"pinches":7}]})");
  EXPECT_EQ(ToJson(FromJson<Stew>(text, JsonRules::Stored)), text);
}

TEST_F(JsonTest, FloatsSurviveExactlyAndOneThatIsNoNumberCostsOnlyItself) {
  using Limits = std::numeric_limits<float>;
  const auto saved = [](float salt) {
    return FromJson<Stew>(ToJson(Stew{.salt = salt}), JsonRules::Stored).salt;
  };
  for (const float salt : {0.1f, -1e-20f, 123456.79f, 3e38f}) EXPECT_EQ(saved(salt), salt);
  // Neither value can be written as a JSON number, so the member falls back to its default of 0.5
  // and the rest of the object can still be read.
  for (const float salt : {Limits::infinity(), Limits::quiet_NaN()}) EXPECT_EQ(saved(salt), 0.5f);
}

TEST_F(JsonTest, ASaveKeepsWhatFitsAndTheDefaultsOfTheRest) {
  // Null and a text in place of a number leave the default, and the unknown member is passed over.
  // List entries that are no objects, here 3 and null, are dropped, so four of six spices remain.
  // The unknown heat 9 is kept as it is.
  const auto stew = FromJson<Stew>(
      R"({"name":null,"salt":1e300,"lid":true,"new":1,"shelf":{"x":"far","y":9},
          "spices":[3,{"heat":9,"pinches":4000000000},null,{"pinches":2E0},{"pinches":-1e30},
                    {"pinches":0.5}]})",
      JsonRules::Stored);
  // A number beyond its type goes as far as the type does.
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // Compared as text, since Stew has no comparison of its own.
  EXPECT_EQ(ToJson(stew), ToJson(Stew{.salt = std::numeric_limits<float>::max(),
                                      .lid = true,
                                      .shelf = {1, 9},
                                      .spices = {{static_cast<Heat>(9), kMost},
                                                 {Heat::Mild, 2},
                                                 {Heat::Mild, kLeast},
                                                 {Heat::Mild, 1}}}));
}

TEST_F(JsonTest, AFlawIsReportedWithItsPath) {
  // Asset rules refuse unknown members and want enums by name. Remote rules let "new" pass and
  // take enums as numbers, but only known ones. Stored rules throw here only when the whole text
  // is unusable. The 100,000 brackets must end in an error too, not in an exhausted stack.
  const struct {
    JsonRules rules;
    std::string text;
    const char* report;
  } cases[] = {
      {JsonRules::Asset, R"({"spices":[{},{"heat":"Cold"}]})", "spices[1].heat: unknown enum"},
      {JsonRules::Asset, R"({"garnish":{"heat":1}})", "garnish.heat: expected a text"},
      {JsonRules::Asset, R"({"shelf":{"z":1}})", "shelf.z: unknown member"},
      {JsonRules::Remote, R"({"new":1,"garnish":{"heat":2}})", "garnish.heat: unknown enum"},
      {JsonRules::Remote, R"({"garnish":{"pinches":1.5}})", "pinches: expected a whole number"},
      {JsonRules::Remote, R"({"spices":{}})", "spices: expected a list"},
      {JsonRules::Stored, "[]", "expected an object"},
      {JsonRules::Stored, R"({"name":"cut)", "not valid JSON"},
      {JsonRules::Stored, std::string(100'000, '['), "not valid JSON"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { FromJson<Stew>(each.text, each.rules); },
                ThrowsMessage<JsonError>(HasSubstr(each.report)));
  }
}

TEST_F(JsonTest, AnAssetThatIsMissingOrNamesNothingIsFatal) {
  const auto load = [] { return LoadJsonAsset<Poster>("poster.json"); };
  EXPECT_THAT(load, ThrowsMessage<FatalError>(HasSubstr("poster.json: the file is missing")));
  // The same path failed a moment ago, so a failed load must not be remembered.
  device.content.files["poster.json"] = R"({"picture":"ui/none"})";
  EXPECT_THAT(load,
              ThrowsMessage<FatalError>(HasSubstr("poster.json: picture: the picture ui/none")));
  device.content.files["poster.json"] = R"({"picture":"ui/badge"})";
  EXPECT_EQ(load().picture.Name(), "ui/badge");
}

}  // namespace
}  // namespace sous
