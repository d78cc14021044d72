/*
 * Prints one Markdown table row per measured figure and judges the figure against its target by
 * the bound that the row itself carries.
 */
#include "bench/table.h"

#include <cmath>
#include <cstdio>

#include <fmt/core.h>

namespace sous {
namespace {

constexpr std::string_view kLine = "| {:<44} | {:<17} | {:<23} | {:<3} | {} |\n";

std::string_view WordsFor(Row::Bound bound) {
  if (bound == Row::Bound::AtLeast) return "at least";
  return bound == Row::Bound::AtMost ? "at most" : "under";
}

bool IsMet(const Row& row) {
  if (row.bound == Row::Bound::AtLeast) return row.figure >= row.target;
  return row.bound == Row::Bound::AtMost ? row.figure <= row.target : row.figure < row.target;
}

}  // namespace

void PrintHeading() {
  fmt::print(kLine, "What", "Figure", "Target", "Met", "Detail");
  fmt::print("|---|---|---|---|---|\n");
}

void Print(const Row& row) {
  // Two decimals below ten and none from there on: 9.5 is printed as 9.50 and 12.3 as 12. IsMet
  // compares the unrounded figure.
  const int decimals = std::abs(row.figure) < 10 ? 2 : 0;
  fmt::print(kLine, row.what, fmt::format("{:.{}f}{}", row.figure, decimals, row.unit),
             fmt::format("{} {}{}", WordsFor(row.bound), row.target, row.unit),
             IsMet(row) ? "yes" : "NO", row.detail);
  std::fflush(stdout);
}

}  // namespace sous
