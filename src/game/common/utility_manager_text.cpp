/*
 * Turns names and loosely formatted text into display strings and numbers, and makes random
 * identifiers. One parser reads only a leading run of digits, spaces and minus signs, while the
 * other gathers digits from anywhere in the text. They fall back to 0 and -1 in turn.
 */
#include <algorithm>
#include <cstddef>
#include <iterator>

#include <boost/algorithm/string/trim.hpp>

#include "game/common/guid.h"
#include "game/common/parse_number.h"
#include "game/common/utility_manager.h"

namespace sous {
namespace {

constexpr std::size_t kLongestWholeName = 18;
constexpr std::size_t kShortNameLength = 12;

bool ContinuesUtf8Character(char byte) { return (static_cast<unsigned>(byte) & 0xc0U) == 0x80U; }

}  // namespace

std::string UtilityManager::GetUniqueID() { return GuidText(RandomGuid()); }

std::string UtilityManager::ShortName(std::string_view name) {
  std::vector<std::size_t> characterStarts;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (!ContinuesUtf8Character(name[i])) characterStarts.push_back(i);
  }
  // Lengths count characters, not bytes, so the cut never splits a UTF-8 sequence. A name of 18
  // characters stays whole; one of 19 becomes its first 12 and "...".
  if (characterStarts.size() <= kLongestWholeName) return std::string(name);
  return std::string(name.substr(0, characterStarts[kShortNameLength])) + "...";
}

std::string UtilityManager::SplitNameByType(std::string_view name) {
  std::string words;
  for (const char letter : name) {
    if (!words.empty() && letter >= 'A' && letter <= 'Z') words += ' ';
    words += letter;
  }
  return words;
}

int UtilityManager::ParseIntFromString(std::string_view text) {
  // "12 coins" leaves "12 ", which is trimmed to "12".
  const std::string run(text.substr(0, text.find_first_not_of(" -0123456789")));
  return ParseNumber<int>(boost::trim_copy(run)).value_or(0);
}

int UtilityManager::ParseIntFromEnum(std::string_view text) {
  // The digits carry no sign, so -1 cannot be a parsed value.
  return ParseNumber<int>(GetIntFromString(text)).value_or(-1);
}

std::string UtilityManager::GetIntFromString(std::string_view text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits),
                       [](char character) { return character >= '0' && character <= '9'; });
  return digits;
}

}  // namespace sous
