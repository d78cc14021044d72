/*
 * Parses JSON text and reads its plain values into C++ ones. The templates in the header walk
 * objects and lists and call the `ReadJson` overloads here for the leaves. An overload sets its
 * target only once the value has passed and otherwise ends in `Fail`, so a default survives when
 * `TryRead` swallows the error of a save. Readers form a chain through `parent`, which `Path`
 * climbs to name the place of a flaw.
 */
#include "engine/core/json_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <boost/describe/class.hpp>
#include <boost/json/parser.hpp>
#include <fmt/core.h>

#include "engine/core/outside_text.h"

namespace sous {
namespace {

template <class T>
struct Pair {
  T x;
  T y;
  BOOST_DESCRIBE_CLASS(Pair, (), (x, y), (), ())
};

// Starts from the target's own values, so that a member the JSON lacks stays: (1, 2) read from
// `{"x": 5}` becomes (5, 2). `Pair` is a described class, so `Read` goes through its members
// instead of coming back to the vector overload.
template <class Vector>
void ReadPair(const JsonReader& reader, Vector& target) {
  Pair<typename Vector::value_type> pair{target.x, target.y};
  reader.Read(pair);
  target = {pair.x, pair.y};
}

/// In a save, the end of the range of `T` that a number lies beyond: a count that has run over
/// is as full as it can be. None for a number within the range, and under other rules.
template <class T>
std::optional<T> LimitBeyond(const JsonReader& reader) {
  // Reading as `double` first keeps the size of a number that `T` cannot hold: 3000000000 read for
  // an `int` gives 2147483647.
  boost::json::error_code error;
  const double number = reader.Value().to_number<double>(error);
  if (error || reader.Rules() != JsonRules::Stored) return std::nullopt;
  if (number > static_cast<double>(std::numeric_limits<T>::max())) {
    return std::numeric_limits<T>::max();
  }
  // `lowest` and not `min`, which for a `float` is the smallest positive normal number.
  if (number < static_cast<double>(std::numeric_limits<T>::lowest())) {
    return std::numeric_limits<T>::lowest();
  }
  return std::nullopt;
}

/// Where the text that was read ends, counted from 1 as a compiler counts: the column in bytes.
std::string PlaceOf(std::string_view read) {
  const std::size_t lineStart = read.rfind('\n') + 1;  // 0 on the first line
  return fmt::format("line {}, column {}", std::ranges::count(read, '\n') + 1,
                     read.size() - lineStart + 1);
}

}  // namespace

boost::json::value ParseJson(std::string_view text) {
  boost::json::parser parser;
  boost::json::error_code error;
  // On an error this is the count of bytes consumed, which marks the place to report.
  const std::size_t read = parser.write(text.data(), text.size(), error);
  if (error) {
    throw JsonError(
        fmt::format("not valid JSON at {}: {}", PlaceOf(text.substr(0, read)), error.message()));
  }
  return parser.release();
}

void JsonReader::Fail(std::string_view problem) const {
  throw JsonError(parent ? fmt::format("{}: {}", Path(), problem) : std::string(problem));
}

// The temporary child borrows this object's own value, as only its key matters for the path and
// the member may be absent.
void JsonReader::Require(bool sound, std::string_view member, std::string_view problem) const {
  if (!sound) JsonReader(*this, value, member, 0).Fail(problem);
}

JsonReader JsonReader::Member(std::string_view key) const {
  const auto* member = Object().find(key);
  if (member == Object().end()) Fail(fmt::format("the member {} is missing", key));
  // Keeps the document's copy of the key, because the caller's view may end before the reader
  // does.
  return {*this, member->value(), member->key(), 0};
}

JsonReader JsonReader::Element(std::size_t position) const {
  return {*this, Array().at(position), {}, position};
}

const boost::json::object& JsonReader::Object() const {
  if (!value.is_object()) Fail("expected an object");
  return value.get_object();
}

const boost::json::array& JsonReader::Array() const {
  if (!value.is_array()) Fail("expected a list");
  return value.get_array();
}

// Climbs to the root, whose own path is empty: the member `name` of the third entry in `stages`
// gives `stages[2].name`, and the first entry of a root list gives `[0]`.
std::string JsonReader::Path() const {
  if (!parent) return {};
  if (parent->value.is_array()) return fmt::format("{}[{}]", parent->Path(), index);
  // A key may be one that the reader does not know.
  const std::string member = OutsideText(key);
  return parent->parent ? fmt::format("{}.{}", parent->Path(), member) : member;
}

void ReadJson(const JsonReader& reader, bool& target) {
  if (!reader.Value().is_bool()) reader.Fail("expected true or false");
  target = reader.Value().get_bool();
}

// `to_number` takes 3.0 as 3 but refuses 3.5, which lies within the range, so no limit applies and
// the read fails.
void ReadJson(const JsonReader& reader, int& target) {
  boost::json::error_code error;
  const int number = reader.Value().to_number<int>(error);
  if (!error) {
    target = number;
  } else if (const auto limit = LimitBeyond<int>(reader)) {
    target = *limit;
  } else {
    reader.Fail("expected a whole number of 32 bits");
  }
}

void ReadJson(const JsonReader& reader, float& target) {
  boost::json::error_code error;
  const double number = reader.Value().to_number<double>(error);
  // Has to come before the range check below, which would fail a save's 1e39 instead of lowering
  // it to the largest `float`.
  if (const auto limit = LimitBeyond<float>(reader)) {
    target = *limit;
    return;
  }
  if (error || std::abs(number) > std::numeric_limits<float>::max()) {
    reader.Fail("expected a number");
  }
  target = static_cast<float>(number);
}

void ReadJson(const JsonReader& reader, std::string& target) {
  if (!reader.Value().is_string()) reader.Fail("expected a text");
  target = reader.Value().get_string();
}

void ReadJson(const JsonReader& reader, Vec2& target) { ReadPair(reader, target); }

// Each coordinate follows the rules for `int`, limits included.
void ReadJson(const JsonReader& reader, Vec2i& target) { ReadPair(reader, target); }

}  // namespace sous
