/*
 * Cuts a line into words from the left. Words are views into the caller's line, which must outlive
 * them. Take trims what remains after each word, so rest has no blanks at its ends and an empty
 * rest means that nothing is left.
 */
#include "pilot/arguments.h"

#include <algorithm>

#include "game/common/calendar.h"

namespace sous {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view WithoutBlanks(std::string_view text) {
  // For blanks alone the search gives npos, which is clamped to the size; below, npos + 1 wraps to
  // 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

DateTime ParseTime(std::string_view text) {
  if (const auto time = ParseIsoText(text)) return *time;
  throw std::invalid_argument("a time must be written like 2027-03-01T10:00:00Z");
}

Arguments::Arguments(std::string_view line) : rest(WithoutBlanks(line)) {}

std::string_view Arguments::Word(std::string_view what) {
  return Take(rest.find_first_of(kBlanks), what);
}

std::string_view Arguments::Rest(std::string_view what) { return Take(rest.size(), what); }

void Arguments::End() const {
  if (!IsEmpty()) throw std::invalid_argument(fmt::format("\"{}\" is too much", rest));
}

std::string_view Arguments::Take(std::size_t length, std::string_view what) {
  if (IsEmpty()) throw std::invalid_argument(fmt::format("{} is missing", what));
  const std::string_view taken = rest.substr(0, length);
  rest = WithoutBlanks(rest.substr(taken.size()));
  return taken;
}

}  // namespace sous
