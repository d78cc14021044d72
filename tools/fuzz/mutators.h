#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "soak/dice.h"

// Changing bytes at random nearly always breaks the syntax, and the game behind the parser would
// never be reached. So most changes here keep the form and put awkward values into it.

namespace sous {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
/// Empty when the text is no JSON object.
boost::json::object AsObject(std::string_view text);
/// Gives the size written. What does not fit is cut off.
std::size_t WriteInput(std::string_view text, std::span<std::uint8_t> buffer);

/// Zero, a limit of its type, or just beside one.
std::int64_t AwkwardNumber(Dice& dice);
/// With libFuzzer's own mutations.
std::string MutateBytes(std::string text);

/// Changes a few values somewhere in a JSON object, or now and then starts again from the `real`
/// one. A member may also turn into a string that holds its JSON with some bytes changed.
std::string MutateJson(std::string_view text, const boost::json::object& real, unsigned seed);
/// A string as it stands, and anything else as its JSON.
std::string TextOf(const boost::json::value& value);

}  // namespace sous
