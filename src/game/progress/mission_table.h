#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/records/quest.h"

namespace sous {

inline constexpr std::string_view kMissionTableName = "missions.txt";

/// Its text quotes the line at fault, where there is one.
class MissionTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads comma-separated lines under a header that names the columns, in any order. Other columns
/// are ignored, and a missing one leaves its member empty. One bad line fails the whole table.
std::vector<MissionData> ParseMissionTable(std::string_view text);

/// The same for the table's file or, without one, for the built-in text of that name. A reward
/// that gives nothing for its word, or whose amount cannot be paid as written, is named in the
/// log, with its line.
std::vector<MissionData> ReadMissionTable(std::string_view builtInName);

}  // namespace sous
