/*
 * Turns a comma-separated table into the text of a JSON array. The path overload reads the file
 * and hands its text to the other one, which cuts it into lines, takes the first as column names
 * and has ReadRow make an object of each further line. Cells stay texts and are not trimmed, and
 * quotes have no special meaning.
 */
#include <algorithm>
#include <cstddef>
#include <set>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/core.h>

#include "engine/core/outside_text.h"
#include "engine/device/device.h"
#include "game/common/utility_manager.h"

namespace sous {
namespace {

/// Spreadsheets put this in front of the text they export.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> Split(std::string_view text, const char* separators) {
  std::vector<std::string> pieces;
  boost::split(pieces, text, boost::is_any_of(separators));
  return pieces;
}

std::vector<std::string> FilledLines(std::string_view text) {
  // Left in place, the mark would become part of the first column's name.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Either character ends a line, so a CRLF pair leaves an empty piece between its halves, which
  // the filter below removes.
  std::vector<std::string> lines = Split(text, "\r\n");
  std::erase_if(lines, [](const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
  });
  return lines;
}

boost::json::object ReadRow(const std::vector<std::string>& columns, const std::string& line) {
  const std::vector<std::string> cells = Split(line, ",");
  if (cells.size() < columns.size()) {
    throw CsvError(fmt::format("too few cells in {}", OutsideText(line, kLongestOutsideLine)));
  }
  boost::json::object row;
  // Cells beyond the last column are dropped: columns `a,b` with the line `1,2,3` keep only 1 and
  // 2.
  for (std::size_t i = 0; i < columns.size(); ++i) row[columns[i]] = cells[i];
  return row;
}

}  // namespace

std::string UtilityManager::ConvertCsvFileToJsonObject(TextAsset table) {
  const std::vector<std::string> lines = FilledLines(table.text);
  if (lines.empty()) return "[]";

  const std::vector<std::string> columns = Split(lines.front(), ",");
  // A set drops repeats, so a smaller size means a repeated name, whose later cell would overwrite
  // the earlier one in each row.
  if (std::set(columns.begin(), columns.end()).size() < columns.size()) {
    throw CsvError(fmt::format("a column is named twice in {}",
                               OutsideText(lines.front(), kLongestOutsideLine)));
  }
  boost::json::array rows;
  for (const auto& line : lines | std::views::drop(1)) rows.push_back(ReadRow(columns, line));
  return boost::json::serialize(rows);
}

std::string UtilityManager::ConvertCsvFileToJsonObject(std::string_view path) {
  const auto text = CurrentDevice().content.Read(path);
  if (!text) throw CsvError(fmt::format("{} is missing or unreadable", OutsideText(path)));
  // `text` owns the characters that TextAsset only views, so it must live until the conversion
  // returns.
  return ConvertCsvFileToJsonObject(TextAsset{*text});
}

}  // namespace sous
