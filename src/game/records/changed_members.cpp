/*
 * Walks two JSON values side by side and collects the paths where they differ. `Compare` calls
 * itself for members and elements, extending the path as it goes down, and leaves single values to
 * `IsSame`.
 */
#include "game/records/changed_members.h"

#include <algorithm>

#include <fmt/core.h>

namespace sous {
namespace {

using boost::json::value;

std::string Joined(const std::string& path, std::string_view member) {
  return path.empty() ? std::string(member) : fmt::format("{}.{}", path, member);
}

/// Floats are written with the digits of a double, which a text written by hand lacks.
bool IsSame(const value& stored, const value& kept) {
  // Two integers skip the rounding: 16777217 and 16777216 differ here, though they are equal as
  // floats.
  if (stored.is_number() && kept.is_number() && (stored.is_double() || kept.is_double())) {
    return static_cast<float>(stored.to_number<double>()) ==
           static_cast<float>(kept.to_number<double>());
  }
  return stored == kept;
}

void Compare(const value& stored, const value& kept, const std::string& path,
             std::vector<std::string>& changed) {
  if (stored.is_object() && kept.is_object()) {
    for (const auto& [key, member] : stored.get_object()) {
      const value* counterpart = kept.get_object().if_contains(key);
      if (counterpart && !member.is_null())
        Compare(member, *counterpart, Joined(path, key), changed);
    }
  } else if (stored.is_array() && kept.is_array()) {
    const auto& elements = stored.get_array();
    const auto& keptElements = kept.get_array();
    const std::size_t common = std::min(elements.size(), keptElements.size());
    // The extra pass at `common` names the first element that only one list has: [1,2,3] against
    // [1,2] gives "[2]".
    for (std::size_t index = 0; index <= common; ++index) {
      const std::string element = fmt::format("{}[{}]", path, index);
      if (index == common) {
        if (elements.size() != keptElements.size()) changed.push_back(element);
        return;
      }
      // Growth of the list is the sign of a difference below. An element that is an object may add
      // several paths before the walk stops.
      const std::size_t before = changed.size();
      Compare(elements[index], keptElements[index], element, changed);
      if (changed.size() != before) return;
    }
  } else if (!IsSame(stored, kept)) {
    changed.push_back(path);
  }
}

}  // namespace

std::vector<std::string> ChangedMembers(const value& stored, const value& kept) {
  std::vector<std::string> changed;
  // The root has an empty path, so a difference in the root itself is reported as an empty string.
  Compare(stored, kept, {}, changed);
  return changed;
}

}  // namespace sous
