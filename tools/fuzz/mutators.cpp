/*
 * Mutates JSON by its values: a text is parsed, a few values are changed according to their type,
 * and the object is serialized again. MutateBytes leaves its changes to libFuzzer's own mutator
 * and serves strings and the occasional damaged member. The other choices come from a Dice made
 * from the given seed.
 */
#include "fuzz/mutators.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace sous {
namespace {

namespace json = boost::json;

constexpr int kMostChanges = 12;
constexpr int kFreshStartRate = 4;
constexpr int kSyntaxDamageRate = 12;
constexpr int kWrongTypeRate = 60;
constexpr int kLargestSmallNumber = 13;
constexpr std::size_t kRoomToGrow = 32;

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr auto kAwkwardNumbers =
    std::to_array<std::int64_t>({-kIntMax - 1, -kIntMax, -1000, -1, 0, 31, 32, 256, 9999, 1'000'000,
                                 kIntMax / 2 + 1, kIntMax - 1, kIntMax});
constexpr std::array kAwkwardTexts{"", "<size=99999>", "{0}{", "0001-01-01T00:00:00",
                                   "9999-12-31T23:59:59"};

// Lists the value itself before what is in it, so that containers can be picked as well as their
// contents: [1, 2] gives three values, the array, 1 and 2.
void CollectValues(json::value& value, std::vector<json::value*>& values) {
  values.push_back(&value);
  if (json::array* array = value.if_array()) {
    for (json::value& element : *array) CollectValues(element, values);
  } else if (json::object* object = value.if_object()) {
    for (auto& member : *object) CollectValues(member.value(), values);
  }
}

void MutateArray(json::array& array, Dice& dice) {
  if (array.empty()) return;
  const auto place = array.begin() + dice.Range(0, static_cast<int>(array.size()));
  if (dice.OneIn(2)) {
    array.insert(place, dice.Pick(array));
  } else {
    // Takes out one element or cuts off the rest: from place 2 of 5 elements, either 4 or 2 are
    // left.
    array.erase(place, dice.OneIn(2) ? place + 1 : array.end());
  }
}

void MutateValue(json::value& value, Dice& dice) {
  // Comes before the checks of type, so it can hit any value. A null, an empty array or an empty
  // object changes only here.
  if (dice.OneIn(kWrongTypeRate)) {
    value = dice.Pick(json::array{nullptr, 1e300, -0.5, "text", json::array(), json::object()});
  } else if (value.is_number()) {
    value = AwkwardNumber(dice);
  } else if (value.is_bool()) {
    value = !value.get_bool();
  } else if (value.is_string()) {
    value = dice.OneIn(2) ? dice.Pick(kAwkwardTexts) : MutateBytes(TextOf(value));
  } else if (value.is_array()) {
    MutateArray(value.get_array(), dice);
  } else if (json::object* object = value.if_object(); object && !object->empty()) {
    object->erase(dice.Pick(*object).key());
  }
}

}  // namespace

json::object AsObject(std::string_view text) {
  json::error_code error;
  // With an error code to fill, a failed parse gives null instead of throwing. Invalid UTF-8 is
  // let through because MutateBytes can leave it inside a string.
  const json::value value = json::parse(text, error, {}, {.allow_invalid_utf8 = true});
  return value.is_object() ? value.get_object() : json::object();
}

std::size_t WriteInput(std::string_view text, std::span<std::uint8_t> buffer) {
  // An object that is cut short no longer parses, and AsObject will read it as empty.
  text = text.substr(0, buffer.size());
  std::ranges::copy(text, buffer.begin());
  return text.size();
}

std::int64_t AwkwardNumber(Dice& dice) {
  return dice.OneIn(2) ? dice.RangeInclusive(0, kLargestSmallNumber) : dice.Pick(kAwkwardNumbers);
}

std::string MutateBytes(std::string text) {
  const std::size_t size = text.size();
  // Room for the mutation to grow the text: 10 bytes are offered as 42. The second resize then
  // cuts the text to the size that libFuzzer gives back.
  text.resize(size + kRoomToGrow);
  text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
  return text;
}

std::string MutateJson(std::string_view text, const json::object& real, unsigned seed) {
  Dice dice(seed);
  json::object object = AsObject(text);
  if (object.empty() || dice.OneIn(kFreshStartRate)) object = real;
  for (int left = dice.RangeInclusive(1, kMostChanges); left > 0; --left) {
    // Collected anew, since a change moves its neighbours.
    std::vector<json::value*> values;
    for (auto& member : object) CollectValues(member.value(), values);
    // The outer object is not among the values, so no change here removes one of its members, and
    // a list that had something to pick from does not run dry.
    MutateValue(*dice.Pick(values), dice);
  }
  if (dice.OneIn(kSyntaxDamageRate)) {
    // The member becomes a string, so the outer object still parses and the damage reaches whoever
    // parses that member's text.
    json::value& member = object[dice.Pick(object).key()];
    member = MutateBytes(TextOf(member));
  }
  return json::serialize(object);
}

std::string TextOf(const json::value& value) {
  return value.is_string() ? std::string(value.get_string()) : json::serialize(value);
}

}  // namespace sous
